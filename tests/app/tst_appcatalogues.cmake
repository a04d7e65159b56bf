# The test reads the committed catalogues and runs the refresh script of the source tree.
target_compile_definitions(${TEST_TARGET} PRIVATE VERDANTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
