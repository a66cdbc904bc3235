# vantaro_library(NAME SOURCES files... [LIBS deps...])
# A static library of the given sources, with src/ as its include root.
function(vantaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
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
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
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
