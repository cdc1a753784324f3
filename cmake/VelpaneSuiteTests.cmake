# Registers one CTest test per GoogleTest suite of a test program, instead of one per test.
# Read by CTest when it starts (a TEST_INCLUDE_FILES script, see tests/CMakeLists.txt), with
# VELPANE_SUITE_EXE, VELPANE_SUITE_AREA and VELPANE_SUITE_DIR set by the file that includes it.
#
# Each test then runs a whole suite in one process: a sanitizer build spends about half a
# second of CPU starting and ending every process (shadow memory, the leak check at exit),
# more than most of its tests take. The normal build keeps one process per test, so every
# test still passes on its own as well.
if(NOT EXISTS "${VELPANE_SUITE_EXE}")
  add_test(${VELPANE_SUITE_AREA}_NOT_BUILT "${VELPANE_SUITE_EXE}")
  return()
endif()
execute_process(COMMAND "${VELPANE_SUITE_EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${VELPANE_SUITE_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  # A program that cannot list its tests fails as a test, where it is seen.
  add_test(${VELPANE_SUITE_AREA}_LISTING_FAILED "${VELPANE_SUITE_EXE}" --gtest_list_tests)
  return()
endif()
# Suite lines start in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = ...");
# test lines are indented. Only the suite lines are matched, so that the parameter comments
# (which may hold any character) are never split into a CMake list.
string(REGEX MATCHALL "(^|\n)[^ \n][^\n]*" suites "${listing}")
foreach(line IN LISTS suites)
  string(STRIP "${line}" line)
  if(NOT line MATCHES "^([^ ]+)\\.")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  set(name "${VELPANE_SUITE_AREA}:${suite}")
  add_test("${name}" "${VELPANE_SUITE_EXE}" "--gtest_filter=${suite}.*")
  set_tests_properties("${name}" PROPERTIES LABELS "${VELPANE_SUITE_AREA}"
                       WORKING_DIRECTORY "${VELPANE_SUITE_DIR}")
endforeach()
