# A desktop app: a library of its sources (the test links the same code), the
# program (main.cpp beside them) on top of it, and its test when tests are built.
#
#   game_app(LIBRARY sim_lib PROGRAM dungeon-sim SOURCES HeadlessGame.cpp ... LINKS game_core
#            TEST sim_balance_test TEST_SOURCES BalanceTest.cpp TEST_LABELS slow)
function(game_app)
  cmake_parse_arguments(APP "" "LIBRARY;PROGRAM;TEST" "SOURCES;LINKS;TEST_SOURCES;TEST_LABELS" ${ARGN})
  add_library(${APP_LIBRARY} STATIC ${APP_SOURCES})
  target_include_directories(${APP_LIBRARY} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${APP_LIBRARY} PUBLIC ${APP_LINKS})
  game_warnings(${APP_LIBRARY})

  add_executable(${APP_PROGRAM} main.cpp)
  target_link_libraries(${APP_PROGRAM} PRIVATE ${APP_LIBRARY})
  game_warnings(${APP_PROGRAM})

  if(GAME_TESTS AND APP_TEST)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${APP_TEST} ${APP_TEST_SOURCES})
    target_link_libraries(${APP_TEST} PRIVATE ${APP_LIBRARY} GTest::gtest GTest::gtest_main)
    game_warnings(${APP_TEST})
    gtest_discover_tests(${APP_TEST} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${APP_TEST_LABELS}")
  endif()
endfunction()
