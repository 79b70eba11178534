# The browser build (build/web, made by scripts/web.sh) in headless Chromium, driven by the node test
# program in this folder (README.md there). Each *.test.mjs file is one test, labelled browser; the
# random player's long run is labelled long. browser_npm installs the program's packages once, first.
# Without a browser build they are skipped, except on CI.
set(PLUME_WEB_BUILD_DIR ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "The browser build the browser tests load")
# With the dev preset's build only (the sanitizers on), as scripts/test.sh runs them: once per run.
if(TARGET plumewing AND PLUME_SANITIZE)
  add_executable(veteran_save ${CMAKE_CURRENT_LIST_DIR}/tools/VeteranSave.cpp)
  target_include_directories(veteran_save PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(veteran_save PRIVATE plumewing_game plume_core plume_warnings)
  set(browser_env "PLUMEWING_WEB_BUILD=${PLUME_WEB_BUILD_DIR};PLUMEWING_PROGRAM=$<TARGET_FILE:plumewing>"
    "PLUMEWING_VETERAN_SAVE=$<TARGET_FILE:veteran_save>" "PLUMEWING_WEB_TEST_OUTPUT=${CMAKE_BINARY_DIR}/browser-test-output")
  add_test(NAME browser_npm COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh --install)
  set_tests_properties(browser_npm PROPERTIES FIXTURES_SETUP browser_npm LABELS browser SKIP_RETURN_CODE 77 TIMEOUT 600
    ENVIRONMENT "${browser_env}")
  file(GLOB browser_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.test.mjs)
  list(FILTER browser_tests EXCLUDE REGEX "monkey")
  foreach(file IN LISTS browser_tests)
    get_filename_component(stem ${file} NAME_WE)
    string(REGEX REPLACE "^[0-9]+-" "" stem ${stem})
    string(REPLACE "-" "_" stem ${stem})
    add_test(NAME browser_${stem} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh ${file})
    # A browser on SwiftShader keeps about two cores busy.
    set_tests_properties(browser_${stem} PROPERTIES LABELS browser FIXTURES_REQUIRED browser_npm SKIP_RETURN_CODE 77
      TIMEOUT 900 PROCESSORS 2 ENVIRONMENT "${browser_env}")
  endforeach()
  # The random player: three seeds of two game minutes, one test each, and its long run: twelve more
  # seeds of five game minutes.
  foreach(seed 1 2 3)
    add_test(NAME browser_monkey_${seed} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh ${CMAKE_CURRENT_LIST_DIR}/07-monkey.test.mjs)
    set_tests_properties(browser_monkey_${seed} PROPERTIES LABELS browser FIXTURES_REQUIRED browser_npm
      SKIP_RETURN_CODE 77 TIMEOUT 900 PROCESSORS 2 ENVIRONMENT "${browser_env};PLUMEWING_WEB_MONKEY_SEEDS=${seed}:1")
  endforeach()
  add_test(NAME browser_monkey_soak COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh ${CMAKE_CURRENT_LIST_DIR}/07-monkey.test.mjs)
  set_tests_properties(browser_monkey_soak PROPERTIES LABELS "long;browser" FIXTURES_REQUIRED browser_npm SKIP_RETURN_CODE 77
    TIMEOUT 5400 PROCESSORS 2 ENVIRONMENT "${browser_env};PLUMEWING_WEB_MONKEY_SEEDS=100:12;PLUMEWING_WEB_MONKEY_SECONDS=300")
endif()
