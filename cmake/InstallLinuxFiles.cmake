# What a Linux desktop and Debian expect beside the program: icons, desktop
# entry, AppStream data, manual pages, and the licence and changelog in
# Debian's forms. A distribution that writes its own copyright file and
# changelog leaves those two out.
option(ZIFFERWERK_INSTALL_DEBIAN_DOCUMENTS
       "Install the licence and the changelog in Debian's forms into the documentation folder" ON)

foreach(size IN LISTS ZIFFERWERK_ICON_SIZES)
    install(FILES res/icons/zifferwerk-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZIFFERWERK_APP_ID}.png)
endforeach()
install(FILES res/zifferwerk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZIFFERWERK_APP_ID}.svg)

configure_file(res/linux/zifferwerk.metainfo.xml.in ${ZIFFERWERK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZIFFERWERK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages quote the menu's and the modes' captions from the window's
# layout, as the help page does: ZIFFERWERK_CAPTION_<name>, ZIFFERWERK_MODE_<index>.
file(READ ${ZIFFERWERK_WINDOW_LAYOUT} layout_text)
set(quoted_captions)
foreach(name IN ITEMS Programm1 beenden1 Hilfe1 Hilfe2 About1)
    string(JSON text GET "${layout_text}" captions ${name})
    string(APPEND quoted_captions "set(ZIFFERWERK_CAPTION_${name} \"${text}\")\n")
endforeach()
foreach(index IN ITEMS 0 1)
    string(JSON text GET "${layout_text}" modes ${index})
    string(APPEND quoted_captions "set(ZIFFERWERK_MODE_${index} \"${text}\")\n")
endforeach()

# The desktop entry and the manual pages name the installed folders, which
# are known only when installing: "cmake --install --prefix" may choose
# another prefix. The entry's Path= is the help page's folder, where the
# program looks for it.
install(CODE "
    set(ZIFFERWERK_APP_ID \"${ZIFFERWERK_APP_ID}\")
    set(ZIFFERWERK_WM_CLASS \"${PROJECT_NAME}\")
    set(ZIFFERWERK_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
    set(ZIFFERWERK_BINARY_DIR \"${PROJECT_BINARY_DIR}\")
    set(ZIFFERWERK_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(ZIFFERWERK_INSTALL_DATADIR \"${ZIFFERWERK_INSTALL_HELPDIR}\")
    set(ZIFFERWERK_INSTALL_APPLICATIONSDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
    set(ZIFFERWERK_INSTALL_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
    set(ZIFFERWERK_INSTALL_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
    set(ZIFFERWERK_RELEASE_DATE \"${ZIFFERWERK_RELEASE_DATE}\")
    set(ZIFFERWERK_INSTALL_DEBIAN_DOCUMENTS \"${ZIFFERWERK_INSTALL_DEBIAN_DOCUMENTS}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    ${quoted_captions}
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallPlacedFiles.cmake\")
")

# A stripped program (the package's, "cmake --install --strip") loses the
# compiler's notes as well, as Debian's own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zifferwerk\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
")

# Debian's form of the licence: the machine-readable copyright file, with
# the text of LICENSE as its licence paragraph.
file(READ LICENSE license)
string(FIND "${license}" "Permission is hereby granted" grant)
string(SUBSTRING "${license}" ${grant} -1 license)
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " ZIFFERWERK_LICENSE_TEXT " ${license}")
configure_file(res/linux/copyright.in copyright @ONLY)
if(ZIFFERWERK_INSTALL_DEBIAN_DOCUMENTS)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The changelog, written now and compressed when installing.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog "${ZIFFERWERK_DEBIAN_CHANGELOG}")

# The Debian package.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZIFFERWERK_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A small German-language desktop calculator that lists every step of\nKaprekar's routine until 6174 is reached.")
# Libraries found by dpkg-shlibdeps. Every plugin the window loads (the X11
# platform, its input context, the image formats) is in libqt6gui6, which
# they name; the font is read at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Good to have: the toolkit's own texts in German, native Wayland windows,
# and the desktop's opener of files, to which "Hilfe" hands the page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, xdg-utils")
