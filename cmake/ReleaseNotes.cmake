# Reads NEWS, the one source of release notes, into
#   ZIFFERWERK_APPSTREAM_RELEASES: the <releases> element of the AppStream data;
#   ZIFFERWERK_DEBIAN_CHANGELOG: the text of the Debian changelog;
#   ZIFFERWERK_RELEASE_DATE: the date of the newest release.
# Needs ZIFFERWERK_MAINTAINER ("Name <address>").
#
# NEWS is written in the text format that AppStream's news-to-metainfo reads,
# as GNOME's NEWS files are, newest release first: a line "Version X.Y.Z",
# its underline of "~", "Released: YYYY-MM-DD", then sections such as
# "Features:" or "Bugfixes:" with one note a line, " * " and at most 76
# characters, so that the changelog's lines stay within 80.

find_program(ZIFFERWERK_APPSTREAMCLI appstreamcli REQUIRED)
find_program(ZIFFERWERK_DATE date REQUIRED)
set(news ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})

execute_process(
    COMMAND ${ZIFFERWERK_APPSTREAMCLI} news-to-metainfo --format=text ${news} -
    OUTPUT_VARIABLE ZIFFERWERK_APPSTREAM_RELEASES
    ERROR_VARIABLE appstream_error
    RESULT_VARIABLE appstream_result)
if(NOT appstream_result EQUAL 0)
    message(FATAL_ERROR "NEWS: appstreamcli cannot read it: ${appstream_error}")
endif()

# The Debian changelog: an entry for each release with its notes, dated as
# Debian's changelogs are (RFC 5322, as "date -R" writes it).
set(ZIFFERWERK_DEBIAN_CHANGELOG "")
set(ZIFFERWERK_RELEASE_DATE "")
set(release_version "")

macro(zifferwerk_finish_release)
    if(release_version)
        if(NOT release_date OR NOT changelog_notes)
            message(FATAL_ERROR "NEWS: release ${release_version} has no date or no notes")
        endif()
        execute_process(COMMAND ${ZIFFERWERK_DATE} --rfc-email --utc --date=${release_date}
                        OUTPUT_VARIABLE changelog_date OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND ZIFFERWERK_DEBIAN_CHANGELOG
               "zifferwerk (${release_version}) unstable; urgency=medium\n\n${changelog_notes}\n"
               " -- ${ZIFFERWERK_MAINTAINER}  ${changelog_date}\n\n")
    endif()
endmacro()

file(STRINGS ${news} news_lines ENCODING UTF-8)
foreach(line IN LISTS news_lines)
    if(line MATCHES "^Version ([0-9]+\\.[0-9]+\\.[0-9]+)$")
        zifferwerk_finish_release()
        set(release_version ${CMAKE_MATCH_1})
        set(release_date "")
        set(changelog_notes "")
    elseif(line MATCHES "^Released: ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        set(release_date ${CMAKE_MATCH_1})
        if(NOT ZIFFERWERK_RELEASE_DATE)
            set(ZIFFERWERK_RELEASE_DATE ${release_date})
        endif()
    elseif(line MATCHES "^ \\* (.+)$")
        set(note "${CMAKE_MATCH_1}")
        string(LENGTH "${note}" note_length)
        if(note_length GREATER 76)
            message(FATAL_ERROR "NEWS: the note \"${note}\" is longer than 76 characters")
        endif()
        string(APPEND changelog_notes "  * ${note}\n")
    elseif(NOT line MATCHES "^(~+|[A-Z][a-z]+:|)$")
        # A note wrapped onto a second line, say, which the changelog would lose.
        message(FATAL_ERROR "NEWS: cannot read the line \"${line}\"")
    endif()
endforeach()
zifferwerk_finish_release()

if(NOT ZIFFERWERK_DEBIAN_CHANGELOG MATCHES "^zifferwerk \\(${PROJECT_VERSION}\\)")
    message(FATAL_ERROR "NEWS does not start with the notes of version ${PROJECT_VERSION}")
endif()
string(REGEX REPLACE "\n\n$" "\n" ZIFFERWERK_DEBIAN_CHANGELOG "${ZIFFERWERK_DEBIAN_CHANGELOG}")
