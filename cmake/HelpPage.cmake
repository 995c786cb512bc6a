# The help page (help/): ZIFFERWERK_HELP_PAGE, made by the target
# zifferwerk_help_page. A build for another system makes it with a build of
# help/host/ for this one.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(host_build ${PROJECT_BINARY_DIR}/help-host)
    set(ZIFFERWERK_HELP_PAGE ${host_build}/help/hilfe.html)
    ExternalProject_Add(zifferwerk_help_page
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/help/host
        BINARY_DIR ${host_build}
        CMAKE_ARGS -D CMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        # Its own build decides what changed.
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${ZIFFERWERK_HELP_PAGE})
else()
    add_subdirectory(help)
endif()
