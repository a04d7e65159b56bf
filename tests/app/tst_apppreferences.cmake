# The sheet list is read in English, from the compiled catalogue of the data folder; whether
# its texts fit is judged with the desktop's font, on an X server.
add_dependencies(${TEST_TARGET} verdanto_languages)
verdanto_test_on_xvfb(${TEST_TARGET} FUNCTIONS englishSheetListTextsFitTheirRowsOnX)
