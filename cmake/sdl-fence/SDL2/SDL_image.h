// A stand-in found before the real SDL2/SDL_image.h by the game's own files: the game reaches SDL
// only through the engine (see frostlark_game_layer in CMakeLists.txt).
#error "SDL2/SDL_image.h: the game does not include SDL; the engine's headers have what it needs"
