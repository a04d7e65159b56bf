verdanto_link(${BENCH_TARGET} Serializable)
include("${CMAKE_SOURCE_DIR}/tests/Serializable/common/common.cmake")
target_link_libraries(${BENCH_TARGET} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,serializable_test_common>")
