# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DNM=<nm> -DLIBRARY=<shared library> -DEXPECTED=<list of names> -P check_exports.cmake
# Fails unless `nm -D --defined-only` lists exactly the expected names, all as code: a shared library
# of the suite exports its C functions and nothing else.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
    OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}: ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(names)
set(notCode)
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) ([^ ]+)$")
        list(APPEND names ${CMAKE_MATCH_2})
        if(NOT CMAKE_MATCH_1 STREQUAL "T")
            list(APPEND notCode "${CMAKE_MATCH_2} (${CMAKE_MATCH_1})")
        endif()
    endif()
endforeach()
set(expected ${EXPECTED})
list(SORT names)
list(SORT expected)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "${LIBRARY} exports\n  ${names}\ninstead of\n  ${expected}")
endif()
if(notCode)
    message(FATAL_ERROR "exports that are not functions: ${notCode}")
endif()
