# The window's layout with one control moved (NAME to LEFT, TOP), written to
# OUTPUT and checked as configure checks it: the check must refuse it.
#   cmake -D LAYOUT=... -D NAME=... -D LEFT=... -D TOP=... -D OUTPUT=... -P layout-refused.cmake
file(READ ${LAYOUT} layout_text)
string(JSON layout_text SET "${layout_text}" controls ${NAME} left ${LEFT})
string(JSON layout_text SET "${layout_text}" controls ${NAME} top ${TOP})
file(WRITE ${OUTPUT} "${layout_text}")
execute_process(COMMAND ${CMAKE_COMMAND} -D LAYOUT=${OUTPUT}
                        -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckWindowLayout.cmake
                RESULT_VARIABLE status ERROR_VARIABLE refusal)
if(status EQUAL 0)
    message(FATAL_ERROR "the layout with ${NAME} at ${LEFT}, ${TOP} was accepted")
endif()
message(STATUS "refused: ${refusal}")
