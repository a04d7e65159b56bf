# The test starts the real executable.
add_dependencies(${TEST_TARGET} verdanto)
target_compile_definitions(${TEST_TARGET} PRIVATE VERDANTO_EXECUTABLE="$<TARGET_FILE:verdanto>")
