# web_deps.cmake: the WebAssembly libraries built by scripts/web-deps, as the imported targets
# the rest of the build links (SDL2::SDL2, SDL2_image::SDL2_image, SDL2_ttf::SDL2_ttf,
# SDL2_mixer::SDL2_mixer, tinyxml2::tinyxml2, nlohmann_json::nlohmann_json).
# Included right after project() by scripts/web (CMAKE_PROJECT_INCLUDE) with
# FROSTLARK_WEB_PREFIX naming the prefix. The SDL2 include folder goes first on every
# compile line: emcc's own default path holds headers of the older SDL 1.2.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "web_deps.cmake is for the emscripten build only")
endif()
if(NOT FROSTLARK_WEB_PREFIX OR NOT EXISTS "${FROSTLARK_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "FROSTLARK_WEB_PREFIX (${FROSTLARK_WEB_PREFIX}) has no libSDL2.a: "
                      "run scripts/web-deps")
endif()

function(frostlark_web_import target lib)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${FROSTLARK_WEB_PREFIX}/lib/lib${lib}.a"
    INTERFACE_INCLUDE_DIRECTORIES "${FROSTLARK_WEB_PREFIX}/include/SDL2;${FROSTLARK_WEB_PREFIX}/include")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

# -I, not -isystem: ahead of emcc's own system folders.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)

frostlark_web_import(SDL2::SDL2 SDL2)
frostlark_web_import(web_freetype freetype)
frostlark_web_import(SDL2_image::SDL2_image SDL2_image SDL2::SDL2)
frostlark_web_import(SDL2_ttf::SDL2_ttf SDL2_ttf SDL2::SDL2 web_freetype)
frostlark_web_import(SDL2_mixer::SDL2_mixer SDL2_mixer SDL2::SDL2)
frostlark_web_import(tinyxml2::tinyxml2 tinyxml2)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${FROSTLARK_WEB_PREFIX}/include")
