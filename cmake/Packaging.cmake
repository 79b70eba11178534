# The Debian package of the game (scripts/package.sh builds it with the "package" preset). Who
# maintains it and where it lives are settings in cmake/ReleaseSettings.cmake.
#
# Its dependencies are the shared libraries dpkg-shlibdeps finds in the program, plus the font the
# game draws every text with, which the package links to rather than carries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumewing)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Plumewing developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade hunting game: cast nets over flocks of birds")
# Lines of at most 80 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "Flocks of birds cross a painted sky; pick one of five cannons and a bet, tap
the sky to fire, and nets open where the shots meet the birds. Caught birds
turn into gold, gold buys cannons and props, and levels open new hunting
grounds. In English, Chinese, French, Russian, Japanese, Korean, Spanish,
Brazilian Portuguese, German, Italian and Indonesian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PLUME_MAINTAINER})
if(PLUME_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PLUME_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
# The install makes its folders under the packager's umask (077 would leave them to root alone);
# the package's folders are set to 755 before they are packed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFolderModes.cmake)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CPACK_STRIP_FILES ON)
endif()
include(CPack)
