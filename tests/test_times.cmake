# SPDX-License-Identifier: GPL-3.0-or-later
# How long each test may run. A test runs for at most about twice the time it
# took in the Release build on an idle two-core machine, and never less than
# PELMORA_SHORTEST_LIMIT seconds (a test of a few milliseconds must still
# survive a busy machine); a sanitizer build multiplies the limit by
# PELMORA_SANITIZER_SLOWDOWN. A test that runs out of time fails under its own
# name rather than holding the suite.
set(PELMORA_SHORTEST_LIMIT 60)
if(PELMORA_SANITIZE OR PELMORA_TSAN)
    set(PELMORA_SANITIZER_SLOWDOWN 4)
else()
    set(PELMORA_SANITIZER_SLOWDOWN 1)
endif()

# Seconds measured for the tests that take longer than half the shortest
# limit; every other test gets the shortest limit.
set(PELMORA_TEST_SECONDS
    screen_reader_lesson_test 40
)

# Gives every test of the calling folder its limit; called at the end of the
# folder (cmake_language(DEFER)), when all its tests are known.
function(pelmora_limit_tests)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        set(seconds 0)
        list(FIND PELMORA_TEST_SECONDS ${test} at)
        if(at GREATER_EQUAL 0)
            math(EXPR at "${at} + 1")
            list(GET PELMORA_TEST_SECONDS ${at} seconds)
        endif()
        math(EXPR limit "2 * ${seconds}")
        if(limit LESS PELMORA_SHORTEST_LIMIT)
            set(limit ${PELMORA_SHORTEST_LIMIT})
        endif()
        math(EXPR limit "${limit} * ${PELMORA_SANITIZER_SLOWDOWN}")
        set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
    endforeach()
endfunction()
