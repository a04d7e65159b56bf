# Records shaped like the application's, and a log collector, shared by the serialisation tests
# and benchmark. The library is linked whole, as the in-house libraries are, so registration
# from static initialisers is exercised the way the application relies on it.
if(NOT TARGET serializable_test_common)
  file(GLOB serializable_test_common_sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/tests/Serializable/common/*.cpp"
    "${CMAKE_SOURCE_DIR}/tests/Serializable/common/*.h")
  add_library(serializable_test_common STATIC ${serializable_test_common_sources})
  target_include_directories(serializable_test_common
    PUBLIC "${CMAKE_SOURCE_DIR}/tests/Serializable/common")
  target_compile_options(serializable_test_common PRIVATE ${VERDANTO_WARNINGS})
  # Headers only: each executable links Serializable whole itself, and CMake refuses the same
  # library once whole and once plain.
  target_include_directories(serializable_test_common PUBLIC
    $<TARGET_PROPERTY:Serializable,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:QuorvUtils,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(serializable_test_common PUBLIC Qt5::Core Qt5::Gui Qt5::Xml)
endif()
