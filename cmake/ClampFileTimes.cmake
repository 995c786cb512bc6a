# Run by CPack once it has installed the files it packs (CPACK_PRE_BUILD_SCRIPTS):
# where SOURCE_DATE_EPOCH is set, every file there gets no later time than
# it, so that the packages of one commit carry the same times whenever they
# are made. CPack's own archives clamp their times themselves; the NSIS
# installer keeps the files' times as they are.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
execute_process(
    COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -newermt @$ENV{SOURCE_DATE_EPOCH}
            -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
