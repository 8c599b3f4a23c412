# Configures the source tree SOURCE in the scratch build folder SCRATCH three times: without
# GoogleTest (no tests), then with it (the tests come in although the first configure found
# none), then with the tests turned off by the user (they stay off). Run with cmake -P.
file(REMOVE_RECURSE ${SCRATCH})

function(configure)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configure ${ARGN} failed:\n${output}")
  endif()
  file(READ ${SCRATCH}/CMakeFiles/TargetDirectories.txt targets)
  string(FIND "${targets}" "/alloys_tests.dir" at)
  if(at EQUAL -1)
    set(built OFF PARENT_SCOPE)
  else()
    set(built ON PARENT_SCOPE)
  endif()
endfunction()

function(expect tests)
  configure(${ARGN})
  if(NOT built STREQUAL tests)
    message(FATAL_ERROR "after configure ${ARGN}: tests built ${built}, expected ${tests}")
  endif()
endfunction()

expect(OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
expect(ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF)
expect(OFF -DKELDORA_BUILD_TESTS=OFF)
file(REMOVE_RECURSE ${SCRATCH})
