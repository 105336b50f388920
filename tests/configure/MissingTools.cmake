# Configures the project as a machine without a tool would: under CI the configure must fail and
# name the tests that tool is for; elsewhere it must pass and list them in left-out.txt.
#   cmake -DSOURCE=<project> -DWORK=<scratch folder> -DGENERATOR=<generator> -P MissingTools.cmake
set(cases
  "no JDK|-DCMAKE_DISABLE_FIND_PACKAGE_Java=ON,-DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON|ads_jni_tests"
  "no fuzzer runtime|-DZC_FUZZ_CXX=${WORK}/no-such-compiler|the fuzz tests")

foreach(row IN LISTS cases)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 machine)
  list(GET row 1 flags)
  list(GET row 2 tests)
  string(REPLACE "," ";" flags "${flags}")
  foreach(ci IN ITEMS --unset=CI CI=true)
    file(REMOVE_RECURSE ${WORK})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${ci}
              ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR} -DZC_BUILD_BENCH=OFF ${flags}
      RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # CMake wraps long messages: compare with the line breaks taken out.
    string(REGEX REPLACE "[ \n]+" " " err "${err}")
    if(ci STREQUAL "CI=true")
      if(result EQUAL 0 OR NOT err MATCHES "${tests}")
        message(FATAL_ERROR "${machine}, CI: the configure must fail naming ${tests}; it gave ${result}:\n${err}")
      endif()
    else()
      file(READ ${WORK}/left-out.txt leftOut)
      if(NOT result EQUAL 0 OR NOT leftOut MATCHES "${tests}")
        message(FATAL_ERROR "${machine}: the configure must pass and list ${tests} as left out; "
                            "it gave ${result}, left-out.txt: '${leftOut}'\n${err}")
      endif()
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK})
