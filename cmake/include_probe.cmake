# cmake -DPROBE=file -P include_probe.cmake
# Preprocesses a one-line source for each header named in PROBE (written by
# vantaro_include_test), with the include directories a library compiles with: each header of
# SEES must be found, and each of HIDES must fail as not found, which is what an include that
# points up or sideways must do.
cmake_minimum_required(VERSION 3.25)
include(${PROBE})
get_filename_component(work ${PROBE} DIRECTORY)
set(flags -std=c++20 -E -o /dev/null)
foreach(dir ${DIRS})
  list(APPEND flags -I${dir})
endforeach()
set(faults "")
set(n 0)
foreach(kind SEES HIDES)
  foreach(header ${${kind}})
    math(EXPR n "${n} + 1")
    set(source ${work}/${LIBRARY}_${n}.cpp)
    file(WRITE ${source} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} ${flags} ${source} RESULT_VARIABLE result
                    ERROR_VARIABLE errors OUTPUT_QUIET)
    # Not found itself (GCC: "x.h: No such file", Clang: "'x.h' file not found"), not one of
    # the headers it includes.
    string(REPLACE "." "\\." pattern "${header}")
    set(missing FALSE)
    if(errors MATCHES "error: ${pattern}: No such file|error: '${pattern}' file not found")
      set(missing TRUE)
    endif()
    if(kind STREQUAL "SEES" AND NOT result EQUAL 0)
      string(APPEND faults "${LIBRARY} should see ${header}, but:\n${errors}\n")
    elseif(kind STREQUAL "HIDES" AND result EQUAL 0)
      string(APPEND faults "${LIBRARY} includes ${header}, which is above it or beside it\n")
    elseif(kind STREQUAL "HIDES" AND NOT missing)
      string(APPEND faults "${LIBRARY}: ${header} failed for another reason than not being "
                           "found:\n${errors}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "${LIBRARY} sees ${SEES} and none of ${HIDES}")
