# What a tier of checks needs, asked at configure, so that a missing tool
# stops there with the command that installs it rather than in the middle
# of a check.

# Stops unless every Debian package of the roles named (scripts/packages.txt)
# is installed.
function(zifferwerk_require_roles tier)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/install --check ${ARGN}
                    OUTPUT_VARIABLE missing OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " roles)
        message(FATAL_ERROR "The ${tier} needs packages that are missing (${missing}): "
                            "scripts/install ${roles} installs them.")
    endif()
endfunction()

# Stops unless every program named is found; its variable is
# <NAME>_EXECUTABLE, the name in upper case with "-" as "_".
function(zifferwerk_require_programs tier role)
    foreach(program IN LISTS ARGN)
        string(TOUPPER "${program}_EXECUTABLE" variable)
        string(REPLACE "-" "_" variable "${variable}")
        find_program(${variable} ${program})
        if(NOT ${variable})
            message(FATAL_ERROR "The ${tier} needs the program ${program}, which is missing: "
                                "scripts/install ${role} installs it, "
                                "or configure with -D BUILD_TESTING=OFF to build without checks.")
        endif()
    endforeach()
endfunction()
