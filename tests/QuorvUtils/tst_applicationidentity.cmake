# The application's icon lives in the application's bundle; the test brings its own.
target_sources(${TEST_TARGET} PRIVATE "${CMAKE_SOURCE_DIR}/tests/data/applicationidentity/identity.qrc")
