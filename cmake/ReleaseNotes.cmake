# Reads NEWS, the one source of release notes, into
#   ZIFFERWERK_APPSTREAM_RELEASES: the <release> elements of the AppStream data;
#   ZIFFERWERK_DEBIAN_CHANGELOG: the text of the Debian changelog;
#   ZIFFERWERK_RELEASE_DATE: the date of the newest release.
# Needs ZIFFERWERK_MAINTAINER ("Name <address>").

# Day of the week of a date, 0 for Sunday (Sakamoto's method).
function(zifferwerk_weekday year month day result)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday
         "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(${result} ${weekday} PARENT_SCOPE)
endfunction()

# "Tue, 15 Dec 2026 12:00:00 +0000" for 2026-12-15, as Debian's changelog
# dates are written.
function(zifferwerk_changelog_date iso result)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso}")
    if(NOT matched)
        message(FATAL_ERROR "NEWS: \"${iso}\" is not a date YYYY-MM-DD")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    zifferwerk_weekday(${year} ${month} ${day} weekday)
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${result} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000"
        PARENT_SCOPE)
endfunction()

function(zifferwerk_escape_xml text result)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS news_lines ENCODING UTF-8)

set(ZIFFERWERK_APPSTREAM_RELEASES "")
set(ZIFFERWERK_RELEASE_DATE "")
set(ZIFFERWERK_DEBIAN_CHANGELOG "")
set(release_version "")
set(xml_notes "")
set(changelog_notes "")

# Closes the release read so far, if any.
macro(zifferwerk_finish_release)
    if(release_version)
        if(NOT changelog_notes)
            message(FATAL_ERROR "NEWS: release ${release_version} has no notes")
        endif()
        string(APPEND ZIFFERWERK_APPSTREAM_RELEASES
               "    <release version=\"${release_version}\" date=\"${release_date}\">\n"
               "      <description>\n        <ul>\n${xml_notes}        </ul>\n"
               "      </description>\n    </release>\n")
        zifferwerk_changelog_date(${release_date} changelog_date)
        string(APPEND ZIFFERWERK_DEBIAN_CHANGELOG
               "zifferwerk (${release_version}) unstable; urgency=medium\n\n${changelog_notes}\n"
               " -- ${ZIFFERWERK_MAINTAINER}  ${changelog_date}\n\n")
    endif()
endmacro()

foreach(line IN LISTS news_lines)
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    elseif(line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) ([0-9-]+)$")
        zifferwerk_finish_release()
        set(release_version ${CMAKE_MATCH_1})
        set(release_date ${CMAKE_MATCH_2})
        if(NOT ZIFFERWERK_RELEASE_DATE)
            set(ZIFFERWERK_RELEASE_DATE ${release_date})
        endif()
        set(xml_notes "")
        set(changelog_notes "")
    elseif(line MATCHES "^- (.+)$" AND release_version)
        set(note "${CMAKE_MATCH_1}")
        string(LENGTH "${note}" note_length)
        if(note_length GREATER 76)
            message(FATAL_ERROR "NEWS: the note \"${note}\" is longer than 76 characters")
        endif()
        zifferwerk_escape_xml("${note}" xml_note)
        string(APPEND xml_notes "          <li>${xml_note}</li>\n")
        string(APPEND changelog_notes "  * ${note}\n")
    else()
        message(FATAL_ERROR "NEWS: cannot read the line \"${line}\"")
    endif()
endforeach()
zifferwerk_finish_release()

if(NOT ZIFFERWERK_DEBIAN_CHANGELOG MATCHES "^zifferwerk \\(${PROJECT_VERSION}\\)")
    message(FATAL_ERROR "NEWS does not start with the notes of version ${PROJECT_VERSION}")
endif()
string(REGEX REPLACE "\n\n$" "\n" ZIFFERWERK_DEBIAN_CHANGELOG "${ZIFFERWERK_DEBIAN_CHANGELOG}")
