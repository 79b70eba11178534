# Gives the site its build version and its service worker: run with cmake -P after every other file
# of the site is written.
#   -DSITE=folder       the site (index.html, plumewing.js, ...)
#   -DTEMPLATE=sw.js    the service worker with @PLUMEWING_BUILD@ and @PLUMEWING_FILES@ to fill in
# The version is the digest of every file's name and contents, so two builds of the same files have
# the same version and any change gives a new one. Writes SITE/sw.js and SITE/build.json (the
# version, for the page and the tests).
cmake_minimum_required(VERSION 3.20)
foreach(var SITE TEMPLATE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "StampSite.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js build.json)
list(SORT files)
set(digests "")
set(list "\"./\", \"build.json\"")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND list ", \"${file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${TEMPLATE} worker)
string(REPLACE "@PLUMEWING_BUILD@" "${version}" worker "${worker}")
string(REPLACE "@PLUMEWING_FILES@" "[${list}]" worker "${worker}")
file(WRITE ${SITE}/sw.js.tmp "${worker}")
file(RENAME ${SITE}/sw.js.tmp ${SITE}/sw.js)
file(WRITE ${SITE}/build.json "{\"version\": \"${version}\"}\n")
list(LENGTH files count)
message(STATUS "site build ${version}: ${count} files for the offline cache")
