# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the runner with ARGS (a ;-list) from WORKDIR, optionally feeding
# INPUT to its standard input, and compares its standard output, standard
# error and exit code with the EXPECTED file, where the project's version
# reads as @VERSION@.
cmake_minimum_required(VERSION 3.25)
set(input_args)
if(INPUT)
    set(input_args INPUT_FILE ${INPUT})
endif()
execute_process(
    COMMAND ${RUNNER} ${ARGS}
    WORKING_DIRECTORY ${WORKDIR}
    ${input_args}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE code
)
# Times differ from run to run: with MASK_TIMES set, they read as "T".
if(MASK_TIMES)
    string(REGEX REPLACE "time=\"[0-9.]+\"" "time=\"T\"" out "${out}")
    string(REGEX REPLACE "\"execution_time\": [0-9]+" "\"execution_time\": T" out "${out}")
endif()
set(actual "${out}--- stderr\n${err}--- exit ${code}\n")
file(READ ${EXPECTED} expected)
# The version is the project's, whatever it is.
string(REPLACE "@VERSION@" "${VERSION}" expected "${expected}")
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "Output differs from ${EXPECTED}.\n=== expected\n${expected}=== actual\n${actual}")
endif()
