# Country flags of the language and country choosers, one picture per lower-case two-letter
# code under ":/vazazizevazazez/flags-normal/" and ":/vazazizevazazez/flags-mini/".
# The pictures are Debian's famfamfam-flag-png (16 x 11, public domain); the few flags that no
# package has are our own SVG in res/flags/ (QPixmap reads them by content under a ".png" name).
# The bundle is generated in the build folder, so configuring writes nothing into the sources.
set(VERDANTO_FLAGS_DIR "/usr/share/flags/countries/16x11"
  CACHE PATH "Folder of the 16 x 11 PNG flags of famfamfam-flag-png")
file(GLOB package_flags "${VERDANTO_FLAGS_DIR}/??.png")
if(NOT package_flags)
  message(FATAL_ERROR "No flags in '${VERDANTO_FLAGS_DIR}': install famfamfam-flag-png")
endif()
file(GLOB own_flags CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/flags/??.svg")

set(flag_codes "")
foreach(f IN LISTS package_flags own_flags)
  get_filename_component(code "${f}" NAME_WE)
  string(TOLOWER "${code}" code)
  # Our own picture wins over the package's one for the same code.
  set(flag_file_${code} "${f}")
  list(APPEND flag_codes "${code}")
endforeach()
list(REMOVE_DUPLICATES flag_codes)
list(SORT flag_codes)

set(qrc_content "<!DOCTYPE RCC>\n<!-- Generated at configure time. Flags: Debian package famfamfam-flag-png\n     (${VERDANTO_FLAGS_DIR}, public domain); our own SVG from VazazIzevazazez/res/flags/. -->\n<RCC version=\"1.0\">\n")
foreach(size normal mini)
  string(APPEND qrc_content "<qresource prefix=\"/vazazizevazazez/flags-${size}\">\n")
  foreach(code IN LISTS flag_codes)
    string(APPEND qrc_content "  <file alias=\"${code}.png\">${flag_file_${code}}</file>\n")
  endforeach()
  string(APPEND qrc_content "</qresource>\n")
endforeach()
string(APPEND qrc_content "</RCC>\n")

# Rewritten only when it changes, so a new configure does not rebuild the bundle.
set(flags_qrc "${CMAKE_CURRENT_BINARY_DIR}/vazazizevazazez_flags.qrc")
set(previous "")
if(EXISTS "${flags_qrc}")
  file(READ "${flags_qrc}" previous)
endif()
if(NOT previous STREQUAL qrc_content)
  file(WRITE "${flags_qrc}" "${qrc_content}")
endif()
target_sources(VazazIzevazazez PRIVATE "${flags_qrc}")
