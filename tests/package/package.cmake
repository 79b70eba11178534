# The game as a Linux desktop installs it:
#   deb_installs_and_runs   the Debian package of this build passes lintian, and unpacked into a
#                           temporary root with dpkg -x runs from there headless and finds its
#                           assets and font.
#   desktop_metadata_valid  the launcher and the AppStream metainfo pass their validators, with and
#                           without a home page set, and the metainfo's screenshots are the pictures
#                           under docs/screenshots.
#   manual_lists_options    the manual page renders with man -l and names every option of --help,
#                           the save's place and the exit codes.
if(TARGET plumewing)
  add_test(NAME deb_installs_and_runs
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/deb_installs_and_runs.sh ${PROJECT_BINARY_DIR}/CPackConfig.cmake)
  set_tests_properties(deb_installs_and_runs PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  add_test(NAME desktop_metadata_valid
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/desktop_metadata_valid.sh ${PLUME_DESKTOP_FILE} ${PLUME_METAINFO}
            ${PLUME_METAINFO_WRITER} ${PLUME_METAINFO_TEMPLATE} ${PLUME_APP_ID}
            ${PROJECT_SOURCE_DIR}/docs/screenshots ${PROJECT_VERSION})
  add_test(NAME manual_lists_options
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/manual_lists_options.sh $<TARGET_FILE:plumewing> ${PLUME_MANUAL})
  set_tests_properties(manual_lists_options PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
