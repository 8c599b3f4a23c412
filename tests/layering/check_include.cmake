# Builds one include probe and checks the outcome: -DTARGET=<probe> -DBUILD=<build folder>
# -DEXPECT=fail|pass, and for a failure -DHEADER=<the header that must be missing>.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "pass" AND NOT result EQUAL 0)
  message(FATAL_ERROR "${TARGET} should compile:\n${output}")
endif()
if(EXPECT STREQUAL "fail")
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled, but its include climbs a layer")
  endif()
  # gcc says "terminal/display.h: No such file", clang "'terminal/display.h' file not found".
  string(FIND "${output}" "${HEADER}: No such file" gcc_missing)
  string(FIND "${output}" "'${HEADER}' file not found" clang_missing)
  if(gcc_missing EQUAL -1 AND clang_missing EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed for another reason than ${HEADER}:\n${output}")
  endif()
endif()
