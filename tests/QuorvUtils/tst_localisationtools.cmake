# The test switches between the real languages of the build's data folder, and layers a small
# family of its own (compiled here with lrelease) in a throw-away installation.
set(fixture_dir "${CMAKE_BINARY_DIR}/tests/localisationtools")
set(fixture_qm "")
foreach(name demo_en demo_fr)
  set(ts "${CMAKE_SOURCE_DIR}/tests/data/localisationtools/${name}.ts")
  add_custom_command(OUTPUT "${fixture_dir}/${name}.qm"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${fixture_dir}"
    COMMAND Qt5::lrelease -silent "${ts}" -qm "${fixture_dir}/${name}.qm"
    DEPENDS "${ts}" Qt5::lrelease
    VERBATIM)
  list(APPEND fixture_qm "${fixture_dir}/${name}.qm")
endforeach()
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${fixture_qm})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures verdanto_languages)
target_compile_definitions(${TEST_TARGET} PRIVATE
  LOCALISATION_FIXTURE_DIR="${fixture_dir}"
  LANGUAGES_DIR="${VERDANTO_BUILD_DATA_DIR}/languages")
