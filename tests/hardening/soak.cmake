# Program-level hardening checks on the desktop program of this build (a sanitizer build in CI):
#   soak_3600, soak_600   the whole game plays itself from a first launch for an hour / ten minutes
#                         (menu, tutorial, map selection, hunts; see soak.sh); labelled
#                         long, so not in the default run; CI runs soak_600 by its label soak-ci.
#   start_without_home    no folder for the save: the game starts anyway and says so.
#   monkey_soak           the seeded random player (tests/sdl/MonkeyPlayer) plays 16 seeds of five
#   monkey_soak_veteran   game minutes each from a first launch, and six more from a veteran's
#                         progress (gold for the store, three maps open); labelled long and soak-ci.
if(TARGET plumewing)
  foreach(seconds 3600 600)
    add_test(NAME soak_${seconds} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/soak.sh $<TARGET_FILE:plumewing> ${seconds})
    set_tests_properties(soak_${seconds} PROPERTIES LABELS long SKIP_RETURN_CODE 77 TIMEOUT 3000
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endforeach()
  set_property(TEST soak_600 APPEND PROPERTY LABELS soak-ci)
  add_test(NAME start_without_home COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/start_without_home.sh $<TARGET_FILE:plumewing>)
  set_tests_properties(start_without_home PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
if(TARGET sdl_tests)
  foreach(run IN ITEMS "monkey_soak;100:16;" "monkey_soak_veteran;200:6;PLUMEWING_MONKEY_VETERAN=1")
    list(GET run 0 test)
    list(GET run 1 seeds)
    list(GET run 2 veteran)
    add_test(NAME ${test} COMMAND sdl_tests --gtest_filter=Monkey.ManySeedsFromTheEnvironment)
    set_tests_properties(${test} PROPERTIES LABELS "long;soak-ci" TIMEOUT 1200 ENVIRONMENT
      "PLUMEWING_MONKEY_SEEDS=${seeds};PLUMEWING_MONKEY_SECONDS=300;${veteran};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
