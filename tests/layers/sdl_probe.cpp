// A game file that reaches for SDL directly: it must not compile (tests/layers/CMakeLists.txt).
#include <SDL.h>

int gameLayerSdlProbe() {
    return SDL_GetTicks() > 0 ? 1 : 0;
}
