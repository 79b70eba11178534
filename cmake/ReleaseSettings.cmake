# Where the game is published and who packages it: every value the package, the launcher's
# metainfo and the package's changelog state about the world outside this repository.
#
# The project has no public home page, picture host or mail address yet. A home page or a picture
# folder left empty is left out of the package and the metainfo, rather than pointing at an address
# nobody runs. Debian requires a maintainer with an address, so the default one ends in .invalid,
# the name reserved for addresses that reach no one. Set these where the game is published, e.g.
#   cmake --preset package -DPLUME_HOMEPAGE=https://... -DPLUME_MAINTAINER="Name <address>"
set(PLUME_APP_ID "org.plumewing.Plumewing" CACHE STRING
    "the game's AppStream id (names the metainfo file; change it only with a new home)")
set(PLUME_HOMEPAGE "" CACHE STRING "the game's home page (empty: none is named)")
set(PLUME_SCREENSHOT_BASE "" CACHE STRING
    "web folder holding the pictures of docs/screenshots for the metainfo (empty: no screenshots)")
set(PLUME_MAINTAINER "The Plumewing developers <developers@plumewing.invalid>" CACHE STRING
    "maintainer of the Debian package and signer of its changelog (name <address>)")
