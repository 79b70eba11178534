# Run at install time (assets/CMakeLists.txt): installs fonts/font_fzcyt.ttf as a link to the
# system's font. The link is relative when it stays within one top-level folder (/usr), as Debian
# asks (it then holds under any root the package is unpacked to), and absolute otherwise.
# Needs PLUME_FONT_SOURCE, PLUME_FONT_LINK_DIR (under the prefix, or absolute) and PLUME_FONT_STAGE
# (a build folder to make the link in).
if(IS_ABSOLUTE "${PLUME_FONT_LINK_DIR}")
  set(link_dir "${PLUME_FONT_LINK_DIR}")
else()
  set(link_dir "${CMAKE_INSTALL_PREFIX}/${PLUME_FONT_LINK_DIR}")
endif()
string(REGEX MATCH "^/[^/]+" link_top "${link_dir}")
string(REGEX MATCH "^/[^/]+" font_top "${PLUME_FONT_SOURCE}")
set(target "${PLUME_FONT_SOURCE}")
if(link_top STREQUAL font_top)
  file(RELATIVE_PATH target "${link_dir}" "${PLUME_FONT_SOURCE}")
endif()
file(REMOVE "${PLUME_FONT_STAGE}/font_fzcyt.ttf")
file(MAKE_DIRECTORY "${PLUME_FONT_STAGE}")
file(CREATE_LINK "${target}" "${PLUME_FONT_STAGE}/font_fzcyt.ttf" SYMBOLIC)
file(INSTALL DESTINATION "${link_dir}" TYPE FILE FILES "${PLUME_FONT_STAGE}/font_fzcyt.ttf")
