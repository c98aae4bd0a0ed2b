// A game file that reaches for SDL by its folder, as the system's include folder holds it: it
// must not compile (tests/layers/CMakeLists.txt).
#include <SDL2/SDL.h>

int gameLayerSdl2Probe() {
    return SDL_GetTicks() > 0 ? 1 : 0;
}
