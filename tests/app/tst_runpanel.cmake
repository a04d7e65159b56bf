# Whether the panel's lines can be read is judged with the desktop's font, on an X server, in
# English and in French (the compiled catalogue of the data folder).
add_dependencies(${TEST_TARGET} verdanto_languages)
verdanto_test_on_xvfb(${TEST_TARGET} FUNCTIONS everyLineCanBeReadWhole)
