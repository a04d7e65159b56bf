# The test reaches the console's form widgets.
set_property(TARGET ${TEST_TARGET} PROPERTY AUTOUIC_SEARCH_PATHS "${CMAKE_SOURCE_DIR}/QuorvUtils/src")
