# The files that programs built from the calculation write, for a build for
# another system, whose programs cannot run here: the help page (help/;
# ZIFFERWERK_HELP_PAGE, made by the target zifferwerk_help_page) and the
# transcript of the window suites (tests/transcript/; ZIFFERWERK_TRANSCRIPT,
# by zifferwerk_transcript_file), made by a build of host/ for this machine.
include(ExternalProject)
set(host_build ${PROJECT_BINARY_DIR}/host-tools)
set(ZIFFERWERK_HELP_PAGE ${host_build}/help/hilfe.html)
set(ZIFFERWERK_TRANSCRIPT ${host_build}/transcript/transcript.json)
ExternalProject_Add(zifferwerk_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/host
    BINARY_DIR ${host_build}
    CMAKE_ARGS -D CMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    # Its own build decides what changed.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${ZIFFERWERK_HELP_PAGE} ${ZIFFERWERK_TRANSCRIPT})
add_custom_target(zifferwerk_help_page DEPENDS zifferwerk_host_tools)
add_custom_target(zifferwerk_transcript_file DEPENDS zifferwerk_host_tools)
