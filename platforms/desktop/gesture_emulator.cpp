// gesture_emulator.cpp: the drag, Ctrl+drag mirror and wheel pinch state machine.
#include "platforms/desktop/gesture_emulator.h"

#include <algorithm>
#include <cmath>

namespace desktop {

// Turns mouse presses, moves and wheel steps into touch calls on the sink, driven by mode_. A
// press picks plain drag or mirror waiting, moves feed the fingers that are down, and the release
// lifts them and returns to None. Ctrl counts only at the press, and a second press during a
// gesture is ignored. press_ stays fixed for the whole gesture because the mirrored finger is
// computed from it.
void GestureEmulator::mouseDown(engine::Vec2 p, bool ctrl) {
    if (mode_ != Mode::None) return;
    press_ = p;
    if (ctrl) {
        mode_ = Mode::MirrorWaiting;
    } else {
        mode_ = Mode::Drag;
        sink_.touchDown(kMouseTouch, p);
    }
}

void GestureEmulator::mouseMove(engine::Vec2 p) {
    switch (mode_) {
        case Mode::None:
            break;
        case Mode::Drag:
            sink_.touchMove(kMouseTouch, p);
            break;
        case Mode::MirrorWaiting:
            // With the press at (100, 100), a move to (106, 100) is exactly 6 pixels away and
            // starts the pinch: touch 0 goes down there and touch 1 at (94, 100).
            if (p.distance(press_) >= kMirrorStartPixels) {
                mode_ = Mode::Mirror;
                sink_.touchDown(kMouseTouch, p);
                sink_.touchDown(kMirrorTouch, mirrorOf(p));
            }
            break;
        case Mode::Mirror:
            sink_.touchMove(kMouseTouch, p);
            sink_.touchMove(kMirrorTouch, mirrorOf(p));
            break;
    }
}

void GestureEmulator::mouseUp(engine::Vec2 p) {
    switch (mode_) {
        case Mode::None:
            return;
        case Mode::Drag:
            sink_.touchUp(kMouseTouch, p);
            break;
        case Mode::MirrorWaiting:
            break;  // a Ctrl+click without a drag touches nothing
        case Mode::Mirror:
            sink_.touchUp(kMouseTouch, p);
            sink_.touchUp(kMirrorTouch, mirrorOf(p));
            break;
    }
    mode_ = Mode::None;
}

void GestureEmulator::wheel(engine::Vec2 cursor, float notches) {
    // The wheel acts only between drags, and a NaN or infinite count is dropped here because it
    // would spoil the finger positions.
    if (mode_ != Mode::None || notches == 0 || !std::isfinite(notches)) return;
    notches = std::clamp(notches, -kWheelMaxNotches, kWheelMaxNotches);
    const float endFactor = std::pow(kWheelNotchFactor, notches);
    auto place = [&](float halfSpan, bool down) {
        const engine::Vec2 a = cursor - engine::Vec2{halfSpan, 0};
        const engine::Vec2 b = cursor + engine::Vec2{halfSpan, 0};
        if (down) {
            sink_.touchDown(kWheelTouchA, a);
            sink_.touchDown(kWheelTouchB, b);
        } else {
            sink_.touchMove(kWheelTouchA, a);
            sink_.touchMove(kWheelTouchB, b);
        }
    };
    place(kWheelHalfSpan, true);
    float half = kWheelHalfSpan;
    // Each move multiplies the span by the same ratio, ending at endFactor. Four notches up give
    // half spans of 75, 93.75, about 117.2 and about 146.5 pixels, starting from 60.
    for (int k = 1; k <= kWheelMoves; ++k) {
        half = kWheelHalfSpan * std::pow(endFactor, static_cast<float>(k) / kWheelMoves);
        place(half, false);
    }
    // half still holds the last move's value, so the fingers lift where they last were, without a
    // jump.
    sink_.touchUp(kWheelTouchA, cursor - engine::Vec2{half, 0});
    sink_.touchUp(kWheelTouchB, cursor + engine::Vec2{half, 0});
}

}  // namespace desktop
