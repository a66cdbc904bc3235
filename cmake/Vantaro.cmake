# vantaro_include_root(FOLDER OUT_VAR)
# The include root of one layer, src/FOLDER: a directory of the build tree that holds nothing
# but a link named FOLDER to that folder, so that `#include "FOLDER/..."` finds it and nothing
# else. A library sees the layers it links and no others: an include that points up or
# sideways does not compile.
function(vantaro_include_root folder out)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# vantaro_library(NAME SOURCES files... [LIBS deps...])
# A static library of the given sources, in the layer of the src/ folder it is declared in,
# with that layer's include root; what it links brings the roots of the layers below.
function(vantaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${folder}")
  vantaro_include_root(${folder} root)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# vantaro_test(NAME SOURCES files... [LIBS deps...] [LABELS labels...] [TIMEOUT seconds])
# One GoogleTest executable; each case becomes its own CTest test. Tests run on Qt's
# offscreen platform with a private runtime directory.
function(vantaro_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/test_environment.cpp)
  target_compile_definitions(${name} PRIVATE VANTARO_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             VANTARO_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # One variable only: a list here would be split into property names by the test discovery.
  # The rest of the environment comes from test_environment.cpp.
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${props} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# vantaro_no_toolkit_test(TARGET)
# A test that the program TARGET loads no Qt library: the layers below the picture (the
# platform's clock, sound and files, the options, the rules, the computer player, the media)
# must stay free of any toolkit.
function(vantaro_no_toolkit_test target)
  add_test(NAME ${target}.LinksNoToolkit
           COMMAND ${PROJECT_SOURCE_DIR}/cmake/links_no_toolkit.sh $<TARGET_FILE:${target}>)
endfunction()

# vantaro_include_test(LIBRARY SEES headers... HIDES headers...)
# A test that LIBRARY, compiled as it is, finds the headers of SEES (its own layer and those it
# links) and none of HIDES (the layers above it or beside it): an include that points up or
# sideways must not compile.
function(vantaro_include_test library)
  cmake_parse_arguments(ARG "" "" "SEES;HIDES" ${ARGN})
  set(probe ${PROJECT_BINARY_DIR}/include_probes/${library}.cmake)
  file(GENERATE OUTPUT ${probe} CONTENT
       "set(LIBRARY ${library})\nset(COMPILER \"${CMAKE_CXX_COMPILER}\")\n\
set(DIRS \"$<JOIN:$<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>,;>\")\n\
set(SEES \"${ARG_SEES}\")\nset(HIDES \"${ARG_HIDES}\")\n")
  add_test(NAME ${library}.IncludesOnlyBelow
           COMMAND ${CMAKE_COMMAND} -DPROBE=${probe}
                   -P ${PROJECT_SOURCE_DIR}/cmake/include_probe.cmake)
endfunction()
