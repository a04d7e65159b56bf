# Build helpers shared by every folder of the project.

set(VERDANTO_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# verdanto_add_library(NAME DIRS <folder>... [INCLUDES <folder>...] [EXCLUDE <regex>...]
#                      [SOURCES <files>...] [LIBS <targets>...])
# A static library made of every source below the folders; each folder is also a
# public include folder. The in-house libraries are linked whole (see verdanto_link) so that objects which only register themselves
# from a static initialiser are not dropped by the linker.
function(verdanto_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;INCLUDES;EXCLUDE;SOURCES;LIBS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui" "${dir}/*.qrc")
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  list(APPEND sources ${ARG_SOURCES})
  set(has_cpp OFF)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(has_cpp ON)
    endif()
  endforeach()
  if(NOT has_cpp)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${name} has no sources yet.\nnamespace { [[maybe_unused]] int ${name}_empty = 0; }\n")
    list(APPEND sources "${stub}")
  endif()
  # moc and uic only run again when one of their known inputs changes; a listing of the
  # globbed files, rewritten when the list changes, makes a new file count as a change.
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.h")
  list(JOIN sources "\n// " content)
  set(content "// Sources of ${name}:\n// ${content}\n")
  set(previous "")
  if(EXISTS "${listing}")
    file(READ "${listing}" previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE "${listing}" "${content}")
  endif()
  list(APPEND sources "${listing}")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${ARG_DIRS} ${ARG_INCLUDES})
  target_compile_options(${name} PRIVATE ${VERDANTO_WARNINGS})
  target_compile_definitions(${name} PUBLIC QT_DEPRECATED_WARNINGS)
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${ARG_DIRS}")
  if(ARG_LIBS)
    verdanto_link(${name} ${ARG_LIBS})
  endif()
endfunction()

# verdanto_link(TARGET libs...): in-house libraries go in whole, Qt and system ones as usual.
function(verdanto_link target)
  foreach(lib IN LISTS ARGN)
    if(lib IN_LIST VERDANTO_INHOUSE_LIBS)
      target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      target_link_libraries(${target} PUBLIC ${lib})
    endif()
  endforeach()
endfunction()

set(VERDANTO_INHOUSE_LIBS QuorvUtilsCore QuorvUtils Serializable VerdantoCatalog GUIUtils VerdantoCore
  VazazIzevazazez VerdantoApp)
# The in-house libraries that need no Qt Widgets: their tests get the support code without the
# toolkit's (tests/support), so that a test shows what the library itself links.
set(VERDANTO_WIDGET_FREE_LIBS QuorvUtilsCore Serializable VerdantoCatalog)

# verdanto_add_test(NAME SOURCES <files>... [LIBS <targets>...])
# One Qt Test executable registered with CTest. Every test runs through
# tests/support/run-test.sh, which gives it a fresh HOME and XDG folders and the
# offscreen platform, so no test touches the real user's settings or display.
function(verdanto_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VERDANTO_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    TEST_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set(support verdanto_test_support)
  foreach(lib IN LISTS ARG_LIBS)
    if(NOT lib IN_LIST VERDANTO_WIDGET_FREE_LIBS)
      set(support verdanto_test_support_widgets)
    endif()
  endforeach()
  verdanto_link(${name} ${ARG_LIBS} Qt5::Test)
  if(support STREQUAL "verdanto_test_support_widgets")
    # Whole: it installs, from a start-up routine, the guard that fails a test left waiting on
    # a modal window that nothing answers.
    target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${support}>")
  else()
    target_link_libraries(${name} PUBLIC ${support})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  add_test(NAME ${name}
    COMMAND "${CMAKE_SOURCE_DIR}/tests/support/run-test.sh" "$<TARGET_FILE:${name}>")
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# verdanto_add_tests_in_folder(LIBS <targets>...)
# Every tst_<area>.cpp of the calling folder becomes the test tst_<area>, linked with
# LIBS. A tst_<area>.cmake beside it, when present, is included afterwards with
# TEST_TARGET set, for what one test needs beyond that (extra sources, libraries,
# properties).
function(verdanto_add_tests_in_folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  foreach(src IN LISTS tests)
    get_filename_component(name "${src}" NAME_WE)
    verdanto_add_test(${name} SOURCES "${src}" LIBS ${ARG_LIBS})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cmake")
      set(TEST_TARGET ${name})
      include("${CMAKE_CURRENT_SOURCE_DIR}/${name}.cmake")
    endif()
  endforeach()
endfunction()

# verdanto_add_test_helper(TEST <test> NAME <helper> DEFINE <macro> LIBS <targets>...)
# A second program that the test starts (from <helper>.cpp beside the test), built with it;
# the test finds it through the macro, which holds its path.
function(verdanto_add_test_helper)
  cmake_parse_arguments(ARG "" "TEST;NAME;DEFINE" "LIBS" ${ARGN})
  add_executable(${ARG_NAME} "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_NAME}.cpp")
  target_compile_options(${ARG_NAME} PRIVATE ${VERDANTO_WARNINGS})
  verdanto_link(${ARG_NAME} ${ARG_LIBS})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  add_dependencies(${ARG_TEST} ${ARG_NAME})
  target_compile_definitions(${ARG_TEST} PRIVATE ${ARG_DEFINE}="$<TARGET_FILE:${ARG_NAME}>")
endfunction()

# verdanto_test_uses_keyring(TEST): the test runs inside its own session bus with an unlocked
# keyring (see tests/support/run-test.sh); every other test has no session bus at all.
function(verdanto_test_uses_keyring name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "VERDANTO_TEST_KEYRING=1")
endfunction()

# verdanto_test_on_xvfb(TEST FUNCTIONS <test function>...): a second test, <TEST>_xvfb, runs
# the given functions of the test executable on an X server of its own (xvfb-run), for what
# the offscreen platform cannot do (reading the screen back). xvfb-run is looked up when the
# test runs, never here: configuring the application needs no test tool.
function(verdanto_test_on_xvfb name)
  cmake_parse_arguments(ARG "" "" "FUNCTIONS" ${ARGN})
  add_test(NAME ${name}_xvfb
    COMMAND "${CMAKE_SOURCE_DIR}/tests/support/run-test.sh" --xvfb "$<TARGET_FILE:${name}>"
      ${ARG_FUNCTIONS})
  set_tests_properties(${name}_xvfb PROPERTIES TIMEOUT 120)
endfunction()

# verdanto_add_link_check(NAME <test> EXECUTABLE <target> FORBIDDEN <library>...)
# A test that fails when the executable loads one of the libraries (named without "lib" and
# ".so", as Qt5Widgets), directly or through another one, as ldd lists them.
function(verdanto_add_link_check)
  cmake_parse_arguments(ARG "" "NAME;EXECUTABLE" "FORBIDDEN" ${ARGN})
  list(JOIN ARG_FORBIDDEN "," forbidden)
  add_test(NAME ${ARG_NAME}
    COMMAND "${CMAKE_COMMAND}" "-DEXECUTABLE=$<TARGET_FILE:${ARG_EXECUTABLE}>"
      "-DFORBIDDEN=${forbidden}" -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckLoadedLibraries.cmake")
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 60)
endfunction()
