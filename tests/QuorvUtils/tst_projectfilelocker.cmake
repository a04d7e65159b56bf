# The lock test runs a second process that takes or tries the same lock.
add_executable(projectfilelocker_holder "${CMAKE_CURRENT_SOURCE_DIR}/projectfilelocker_holder.cpp")
target_compile_options(projectfilelocker_holder PRIVATE ${VERDANTO_WARNINGS})
verdanto_link(projectfilelocker_holder QuorvUtils)
set_target_properties(projectfilelocker_holder PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
add_dependencies(${TEST_TARGET} projectfilelocker_holder)
target_compile_definitions(${TEST_TARGET} PRIVATE
  LOCK_HOLDER_EXECUTABLE="$<TARGET_FILE:projectfilelocker_holder>")
