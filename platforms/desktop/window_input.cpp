// window_input.cpp: SDL window events to touches, keys and the application's lifecycle.
#include "platforms/desktop/window_input.h"

#include <SDL.h>

#include <utility>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "platforms/desktop/desktop_platform.h"

namespace desktop {

// Takes SDL events one at a time through handle and passes them on as engine touches, back key
// events and application lifecycle calls. The object is its own gesture emulator's sink: mouse
// events go into gestures_, which calls back into the touch methods here, while real fingers call
// those methods directly. Closing the window only sets a flag for the loop to read. Mouse
// positions are scaled by the platform to renderer pixels, the same space the finger positions end
// up in.
WindowInput::WindowInput(engine::Engine& engine, engine::Application& app,
                         DesktopPlatform& platform, KeyUpHandler onKeyUp)
    : engine_(engine),
      app_(app),
      platform_(platform),
      onKeyUp_(std::move(onKeyUp)),
      gestures_(*this) {}

// Mouse, emulated and real fingers all reach the engine through these three methods, kept apart
// only by their ids.
void WindowInput::touchDown(int id, engine::Vec2 pixels) {
    engine_.events().touchDown(id, pixels);
}
void WindowInput::touchMove(int id, engine::Vec2 pixels) {
    engine_.events().touchMove(id, pixels);
}
void WindowInput::touchUp(int id, engine::Vec2 pixels) {
    engine_.events().touchUp(id, pixels);
}

void WindowInput::enterBackground() {
    // Minimising and SDL's application events can both report the same change, so the flag lets
    // just the first one through. It is set before the application is called.
    if (background_) return;
    background_ = true;
    app_.didEnterBackground();
}

void WindowInput::enterForeground() {
    if (!background_) return;
    background_ = false;
    app_.willEnterForeground();
}

void WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
            break;
        case SDL_KEYDOWN:
            // Key repeats are left out, so holding Escape sends one keyDown until it is released.
            if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                !e.key.repeat)
                engine_.events().keyDown(engine::kKeyBack);
            break;
        case SDL_KEYUP:
            // The handler sees the back key as well, and runs before the engine gets its keyUp.
            if (onKeyUp_) onKeyUp_(e.key.keysym.sym);
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                engine_.events().keyUp(engine::kKeyBack);
            break;
        // The mouse; SDL's mouse events made from real fingers are left to the finger events.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                gestures_.mouseDown(platform_.pointsToPixels(e.button.x, e.button.y),
                                    (SDL_GetModState() & KMOD_CTRL) != 0);
            break;
        case SDL_MOUSEMOTION:
            // Moves are sent whether or not a button is held; the emulator ignores them while no
            // gesture is running.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                gestures_.mouseMove(platform_.pointsToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                gestures_.mouseUp(platform_.pointsToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int x = 0, y = 0;
            // The pinch is centred on the current mouse position, which SDL gives in window
            // points, so it is scaled like the other mouse positions.
            SDL_GetMouseState(&x, &y);
            float notches = e.wheel.preciseY;
            // A flipped direction means the system reversed the wheel values, so negating them
            // makes positive mean wheel up again.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            gestures_.wheel(platform_.pointsToPixels(static_cast<float>(x), static_cast<float>(y)),
                            notches);
            break;
        }
        // Real fingers: positions are 0..1 of the window.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const engine::Size px = platform_.frameSize();
            // With a 2048 pixel wide output, a finger at x = 0.5 lands on pixel 1024.
            const engine::Vec2 at{e.tfinger.x * px.width, e.tfinger.y * px.height};
            const int id = fingers_.idFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // A negative id means there is no touch to report for this finger, so the event is
            // dropped.
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                touchDown(id, at);
            } else if (e.type == SDL_FINGERMOTION) {
                touchMove(id, at);
            } else {
                touchUp(id, at);
                // The id is given back only after touchUp has used it.
                fingers_.release(e.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace desktop
