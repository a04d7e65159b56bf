# The French catalogue is read from the data folder of the build.
add_dependencies(${TEST_TARGET} verdanto_languages)
