# The save-file test runs a second process that is killed in the middle of a save.
add_executable(killed_save "${CMAKE_CURRENT_SOURCE_DIR}/killed_save.cpp")
target_compile_options(killed_save PRIVATE ${VERDANTO_WARNINGS})
verdanto_link(killed_save QuorvUtilsCore)
set_target_properties(killed_save PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
add_dependencies(${TEST_TARGET} killed_save)
target_compile_definitions(${TEST_TARGET} PRIVATE
  KILLED_SAVE_EXECUTABLE="$<TARGET_FILE:killed_save>")
