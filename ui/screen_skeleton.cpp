// screen_skeleton.cpp: the screens' listeners, the tap bounce and the fade to the next
// screen.
#include "ui/screen_skeleton.h"

#include <utility>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"

namespace screen {

void addListeners(engine::Node* screen, bool swallowTouches, Handlers handlers) {
    engine::EventDispatcher& events = engine::Engine::current().events();

    engine::TouchListener touch;
    touch.swallow = swallowTouches;
    touch.onBegan = std::move(handlers.began);
    touch.onMoved = std::move(handlers.moved);
    touch.onEnded = std::move(handlers.ended);
    events.addTouchListener(screen, std::move(touch));

    engine::KeyListener keys;
    keys.onReleased = std::move(handlers.keyReleased);
    events.addKeyListener(screen, std::move(keys));

    // The screen that was left may have switched input off for its fade.
    events.setEnabled(true);
}

void replaceWithFade(std::unique_ptr<engine::Scene> next) {
    engine::Engine::current().director().replaceScene(std::move(next), kFadeSeconds);
}

engine::ActionPtr bounce(float low, float high) {
    constexpr float kHalfSeconds = 0.1f;
    return engine::act::seq(engine::act::scaleTo(kHalfSeconds, low),
                            engine::act::scaleTo(kHalfSeconds, high));
}

}  // namespace screen
