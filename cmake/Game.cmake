# The game itself: every source under app/ play/ ui/ menus/ host/ in one static library.
file(GLOB FROSTLARK_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/play/*.cpp ${CMAKE_SOURCE_DIR}/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/menus/*.cpp ${CMAKE_SOURCE_DIR}/host/*.cpp)
if(FROSTLARK_GAME_SOURCES AND TARGET frostlark_engine)
  add_library(frostlark_game STATIC ${FROSTLARK_GAME_SOURCES})
  target_include_directories(frostlark_game PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(frostlark_game PUBLIC frostlark_engine)
  frostlark_warnings(frostlark_game)
endif()
