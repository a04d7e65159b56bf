# A second process holds a project lock against the manager.
add_dependencies(${TEST_TARGET} projectfilelocker_holder)
target_compile_definitions(${TEST_TARGET} PRIVATE
  LOCK_HOLDER_EXECUTABLE="$<TARGET_FILE:projectfilelocker_holder>")
