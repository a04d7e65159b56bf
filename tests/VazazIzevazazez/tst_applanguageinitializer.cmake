# The dialog lists the interface languages of the build's data folder.
add_dependencies(${TEST_TARGET} verdanto_languages)
