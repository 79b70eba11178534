# The font the browser build ships: the game's font cut down to the characters of the text tables
# (tools/fontsubset/subset_font.py, with fonttools' pyftsubset). The browser build packs it, and the
# tests check it holds every character the game can show.
find_program(PLUME_PYFTSUBSET pyftsubset)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(plume_add_font_subset target output)
  if(NOT PLUME_PYFTSUBSET)
    message(FATAL_ERROR "pyftsubset is missing: install the Debian package fonttools (scripts/install-deps.sh)")
  endif()
  file(GLOB text_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/ktgameinfo_*.plist)
  add_custom_command(OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/fontsubset/subset_font.py ${PLUME_FONT_SOURCE}
            ${PROJECT_SOURCE_DIR}/assets ${output} ${PLUME_PYFTSUBSET}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/fontsubset/subset_font.py ${text_tables} ${PLUME_FONT_SOURCE}
    COMMENT "Cutting the font down to the characters of the text tables" VERBATIM)
  add_custom_target(${target} DEPENDS ${output})
endfunction()
