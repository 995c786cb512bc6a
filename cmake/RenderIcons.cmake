# The target render_icons draws the program's icons from res/zifferwerk.svg
# into res/: the PNG sizes in res/icons/ (the window's icon, the desktop's
# icon theme, and the browser edition's app icons, 192 and 512) and the
# Windows icon res/zifferwerk.ico, whose 32 x 32 image is res/zifferwerk.png,
# drawn by hand in 16 colours. Run it after changing the picture ("scripts/
# install icons" first), and commit what it writes.
find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert)
find_program(ICOTOOL_EXECUTABLE icotool)
if(NOT RSVG_CONVERT_EXECUTABLE OR NOT ICOTOOL_EXECUTABLE)
    return()
endif()

set(res ${PROJECT_SOURCE_DIR}/res)
set(drawings)
foreach(size IN LISTS ZIFFERWERK_ICON_SIZES ITEMS 192 512)
    list(APPEND drawings COMMAND ${RSVG_CONVERT_EXECUTABLE} --width ${size} --height ${size}
         ${res}/zifferwerk.svg --output ${res}/icons/zifferwerk-${size}.png)
endforeach()
add_custom_target(render_icons
    ${drawings}
    COMMAND ${ICOTOOL_EXECUTABLE} --create --output ${res}/zifferwerk.ico
            ${res}/icons/zifferwerk-16.png ${res}/icons/zifferwerk-24.png ${res}/zifferwerk.png
            ${res}/icons/zifferwerk-48.png ${res}/icons/zifferwerk-64.png
            --raw=${res}/icons/zifferwerk-256.png
    COMMAND ${ICOTOOL_EXECUTABLE} --list ${res}/zifferwerk.ico
    VERBATIM)
