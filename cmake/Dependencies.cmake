# Every outside library, program and file the build uses, in one place, each with the
# Debian package that provides it (the lists in scripts/packages/, installed by
# scripts/bootstrap). Everything is REQUIRED: a missing package stops the configure with its
# name instead of leaving a part out. The emscripten build brings its own libraries as
# imported targets of the same names (platforms/web/web_deps.cmake) and needs nothing here.
if(EMSCRIPTEN)
  # python3: platforms/web/make_site.py packs the site's asset packs.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  return()
endif()

# --- base.txt: the engine, the platforms and the game --------------------------------------
# libsdl2-dev, libsdl2-image-dev, libsdl2-ttf-dev, libsdl2-mixer-dev. Debian's SDL2_image
# version file is broken: never ask for a version here.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# libtinyxml2-dev: property lists (particle files).
find_package(tinyxml2 REQUIRED CONFIG)
# zlib1g-dev: the checksum of the PNG check before a picture is taken.
find_package(ZLIB REQUIRED)
# libjpeg-dev (libjpeg-turbo): scene pictures decoded straight into RGBA.
find_package(JPEG REQUIRED)
# Pictures are decoded side by side on a few threads.
find_package(Threads REQUIRED)
# platforms.txt, nlohmann-json3-dev: the runner's dumps and the tests that read them.
find_package(nlohmann_json 3 REQUIRED)

# --- tests: googletest, libgtest-dev (base.txt); assets-ui.txt for the asset checks ---------
if(FROSTLARK_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

find_package(PkgConfig REQUIRED)  # pkg-config (base.txt)
if(FROSTLARK_TESTS)
  # libpng-dev, libmpg123-dev, libtinyxml2-dev, libfreetype-dev: reading the generated assets.
  pkg_check_modules(FROSTLARK_UI_TEST REQUIRED IMPORTED_TARGET libpng libmpg123 tinyxml2)
endif()

# --- asset generators (tools/), only when the build generates the asset tree ---------------
if(FROSTLARK_ASSETS)
  # assets-scenes.txt: libcairo2-dev, libfontconfig-dev, libfreetype-dev, libpng-dev,
  # libjpeg-dev, libfftw3-dev, librsvg2-dev, nlohmann-json3-dev; the flat vector art set the
  # objects and decoys are drawn from comes from npm (tools/scenes/art, which scripts/bootstrap
  # installs from its lock file).
  pkg_check_modules(FROSTLARK_SCENES_LIBS REQUIRED IMPORTED_TARGET
                    cairo fontconfig freetype2 libpng libjpeg fftw3 librsvg-2.0 nlohmann_json)
  set(FROSTLARK_ART_SET
      "${PROJECT_SOURCE_DIR}/tools/scenes/art/node_modules/@iconify-json/fluent-emoji-flat"
      CACHE PATH "Folder of the vector art set the object and decoy pictures are drawn from")
  if(NOT EXISTS "${FROSTLARK_ART_SET}/icons.json")
    message(FATAL_ERROR "FROSTLARK_ART_SET (${FROSTLARK_ART_SET}) has no icons.json: "
                        "run scripts/bootstrap, which installs tools/scenes/art")
  endif()
  # assets-ui.txt: libcairo2-dev, libharfbuzz-dev (the subsetter), libmp3lame-dev.
  pkg_check_modules(FROSTLARK_UI_CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft)
  pkg_check_modules(FROSTLARK_UI_HB_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
  find_path(FROSTLARK_UI_LAME_INCLUDE lame/lame.h REQUIRED)
  find_library(FROSTLARK_UI_LAME_LIBRARY mp3lame REQUIRED)
  # The three free fonts shipped under the names the game loads, with their licences:
  # fonts-mplus, fonts-quicksand, fonts-liberation2.
  find_file(FROSTLARK_UI_FONT_DISPLAY Mplus2-Black.otf PATHS /usr/share/fonts/opentype/mplus
            NO_DEFAULT_PATH REQUIRED)
  find_file(FROSTLARK_UI_FONT_ROUNDED Quicksand-Bold.ttf
            PATHS /usr/share/fonts/truetype/quicksand NO_DEFAULT_PATH REQUIRED)
  find_file(FROSTLARK_UI_FONT_PLAIN LiberationSans-Regular.ttf
            PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
            NO_DEFAULT_PATH REQUIRED)
  set(FROSTLARK_UI_LICENCE_DISPLAY /usr/share/doc/fonts-mplus/copyright)
  set(FROSTLARK_UI_LICENCE_ROUNDED /usr/share/doc/fonts-quicksand/copyright)
  set(FROSTLARK_UI_LICENCE_PLAIN /usr/share/doc/fonts-liberation2/copyright)
endif()

# libfreetype-dev: the interface generator and the font checks of the tests.
if(FROSTLARK_ASSETS OR FROSTLARK_TESTS)
  find_package(Freetype REQUIRED)
endif()
