// gesture_emulator.h: touches from a mouse, so panning and pinching can be tried without a
// touch screen. A plain drag is one finger (touch 0). The wheel pinches about the cursor: two
// fingers (touches 100 and 101) go down symmetrically about it, move apart (wheel up, zoom
// in) or together (wheel down) over a few events, and lift. Ctrl+drag mirrors a second
// finger about the press point: touch 0 follows the mouse, touch 1 sits at
// press + (press - mouse); both go down once the mouse has left the press point by a few
// pixels, so the two never start on the same spot.
// All positions are window pixels (origin top-left).
#pragma once

#include "engine/geometry.h"

namespace desktop {

/// Where emulated touches go (the engine's event dispatcher in the game).
class TouchSink {
  public:
    virtual ~TouchSink() = default;
    virtual void touchDown(int id, engine::Vec2 pixels) = 0;
    virtual void touchMove(int id, engine::Vec2 pixels) = 0;
    virtual void touchUp(int id, engine::Vec2 pixels) = 0;
};

class GestureEmulator {
  public:
    static constexpr int kMouseTouch = 0;
    static constexpr int kMirrorTouch = 1;
    static constexpr int kWheelTouchA = 100;
    static constexpr int kWheelTouchB = 101;
    /// Half the distance between the wheel's two fingers when they go down (pixels).
    static constexpr float kWheelHalfSpan = 60;
    /// Span factor of one wheel notch (fingers this much farther apart when zooming in).
    static constexpr float kWheelNotchFactor = 1.25f;
    /// Move events of one wheel pinch.
    static constexpr int kWheelMoves = 4;
    /// Notches of one wheel event that count (fast wheels are clamped).
    static constexpr float kWheelMaxNotches = 4;
    /// How far (pixels) Ctrl+drag must go before its two fingers go down.
    static constexpr float kMirrorStartPixels = 6;

    explicit GestureEmulator(TouchSink& sink) : sink_(sink) {}

    /// The left button went down at p; ctrl: mirror a second finger.
    void mouseDown(engine::Vec2 p, bool ctrl);
    void mouseMove(engine::Vec2 p);
    void mouseUp(engine::Vec2 p);
    /// notches > 0: wheel up (fingers apart, zoom in); < 0: together. Ignored while dragging.
    void wheel(engine::Vec2 cursor, float notches);
    /// True while a drag's finger(s) are down or waiting to go down.
    bool dragging() const { return mode_ != Mode::None; }

  private:
    enum class Mode { None, Drag, MirrorWaiting, Mirror };
    engine::Vec2 mirrorOf(engine::Vec2 p) const { return press_ + (press_ - p); }

    TouchSink& sink_;
    Mode mode_ = Mode::None;
    engine::Vec2 press_;
};

}  // namespace desktop
