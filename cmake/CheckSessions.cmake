# The servers that some checks run in, as CTest fixtures: "x11" (Xvfb),
# "wayland" (weston) and "wine" (a Wine prefix on the X display), started by
# tests/checks/session.sh into session/ of the build folder.
set(ZIFFERWERK_SESSION_SCRIPT ${PROJECT_SOURCE_DIR}/tests/checks/session.sh)
set(ZIFFERWERK_SESSION_FOLDER ${PROJECT_BINARY_DIR}/session)
# Put before a test's command: runs it with the variables of every server
# that has been started.
set(ZIFFERWERK_IN_SESSION ${ZIFFERWERK_SESSION_SCRIPT} run ${ZIFFERWERK_SESSION_FOLDER})

# Defines the fixture of the server once, and gives its start and stop the
# label of each check that needs it, so that a run of that label alone
# starts it.
function(zifferwerk_session_fixture server label)
    set(start session_${server}_start)
    set(stop session_${server}_stop)
    get_property(defined GLOBAL PROPERTY zifferwerk_session_${server})
    if(NOT defined)
        set_property(GLOBAL PROPERTY zifferwerk_session_${server} ON)
        add_test(NAME ${start}
                 COMMAND ${ZIFFERWERK_SESSION_SCRIPT} start ${server} ${ZIFFERWERK_SESSION_FOLDER})
        add_test(NAME ${stop}
                 COMMAND ${ZIFFERWERK_SESSION_SCRIPT} stop ${server} ${ZIFFERWERK_SESSION_FOLDER})
        set_tests_properties(${start} PROPERTIES FIXTURES_SETUP ${server} TIMEOUT 120)
        set_tests_properties(${stop} PROPERTIES FIXTURES_CLEANUP ${server} TIMEOUT 30)
        if(server STREQUAL "wine")
            set_tests_properties(${start} PROPERTIES FIXTURES_REQUIRED x11)
        endif()
    endif()
    set_property(TEST ${start} ${stop} APPEND PROPERTY LABELS ${label})
    if(server STREQUAL "wine")
        zifferwerk_session_fixture(x11 ${label})
    endif()
endfunction()
