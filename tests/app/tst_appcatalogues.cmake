# The test reads the committed catalogues and runs the refresh script of the source tree.
target_compile_definitions(${TEST_TARGET} PRIVATE VERDANTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# It also reads the English catalogue compiled into the build's data folder.
add_dependencies(${TEST_TARGET} verdanto_languages)
target_compile_definitions(${TEST_TARGET} PRIVATE
  LANGUAGES_DIR="${VERDANTO_BUILD_DATA_DIR}/languages")
