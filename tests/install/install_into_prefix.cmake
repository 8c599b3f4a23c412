# Installs the program built in BUILD into the prefix PREFIX, as `cmake --install --prefix`
# does for a user staging it; the prefix differs from the one the build was configured for.
# Run with cmake -P.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  COMMAND_ERROR_IS_FATAL ANY)
