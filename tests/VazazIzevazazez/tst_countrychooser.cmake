# One test switches the interface to the build's French translation.
add_dependencies(${TEST_TARGET} verdanto_languages)
