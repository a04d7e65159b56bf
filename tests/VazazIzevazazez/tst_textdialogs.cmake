target_sources(${TEST_TARGET} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/textdialogs.qrc")
