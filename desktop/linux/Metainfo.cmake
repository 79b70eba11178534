# Writes the AppStream metainfo from plumewing.metainfo.xml.in. The home page and the screenshots
# are optional settings (cmake/ReleaseSettings.cmake): their tags are written only for a value that
# is set, so the metainfo never names an address nobody runs. The tests also run this file as a
# script, to check the form with both set:
#   cmake -DTEMPLATE=in -DOUTPUT=out -DAPP_ID=id -DVERSION=v [-DHOMEPAGE=url] [-DSCREENSHOT_BASE=url] -P Metainfo.cmake

# The pictures of docs/screenshots a software centre shows, the first one as the default.
set(PLUME_METAINFO_PICTURES "menu-en.png|The main menu" "field-en.png|Hunting on the field"
    "store-en.png|The store")

function(plume_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(plume_write_metainfo template output app_id version homepage screenshot_base)
  set(PLUME_APP_ID "${app_id}")
  set(PROJECT_VERSION "${version}")
  set(PLUME_METAINFO_HOMEPAGE "")
  if(homepage)
    plume_xml_text(homepage "${homepage}")
    set(PLUME_METAINFO_HOMEPAGE "  <url type=\"homepage\">${homepage}</url>")
  endif()
  set(PLUME_METAINFO_SCREENSHOTS "")
  if(screenshot_base)
    plume_xml_text(screenshot_base "${screenshot_base}")
    set(kind " type=\"default\"")
    set(shots "  <screenshots>\n")
    foreach(picture IN LISTS PLUME_METAINFO_PICTURES)
      string(REPLACE "|" ";" picture "${picture}")
      list(GET picture 0 file)
      list(GET picture 1 caption)
      string(APPEND shots "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
             "      <image>${screenshot_base}/${file}</image>\n    </screenshot>\n")
      set(kind "")
    endforeach()
    string(APPEND shots "  </screenshots>")
    set(PLUME_METAINFO_SCREENSHOTS "${shots}")
  endif()
  file(READ "${template}" text)
  string(CONFIGURE "${text}" text @ONLY)
  # An optional tag that is left out leaves no empty line behind.
  string(REGEX REPLACE "\n[ ]*\n" "\n" text "${text}")
  # Rewritten only when it changes, so an unchanged metainfo does not repackage the build.
  set(old "")
  if(EXISTS "${output}")
    file(READ "${output}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${output}" "${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  plume_write_metainfo("${TEMPLATE}" "${OUTPUT}" "${APP_ID}" "${VERSION}" "${HOMEPAGE}" "${SCREENSHOT_BASE}")
endif()
