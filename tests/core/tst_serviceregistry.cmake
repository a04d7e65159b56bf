# The log collector of the serialisation tests, shared rather than copied.
target_sources(${TEST_TARGET} PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/Serializable/common/LogCapture.h"
  "${CMAKE_SOURCE_DIR}/tests/Serializable/common/LogCapture.cpp")
target_include_directories(${TEST_TARGET} PRIVATE "${CMAKE_SOURCE_DIR}/tests/Serializable/common")
