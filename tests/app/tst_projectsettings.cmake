# The settings page is also looked at in French (the compiled catalogue of the data folder),
# and with the desktop's font on an X server.
add_dependencies(${TEST_TARGET} verdanto_languages)
verdanto_test_on_xvfb(${TEST_TARGET} FUNCTIONS longPathInTheErrorLineKeepsThePageWithinTheDialog)
