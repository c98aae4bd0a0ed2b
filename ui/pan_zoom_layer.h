// pan_zoom_layer.h: PanZoomLayer, the transparent layer that carries the play screen's scene
// picture: one finger pans it (with a short glide after a flick), two fingers pinch it about
// their midpoint, its scale stays between a minimum and a maximum and its position inside
// the pan bounds, so the scaled picture always covers its window.
// Uses Engine::current() for the event dispatcher, the director's visible size and the
// debug log (five lines per two-finger move).
//
// Units: positions in the parent's space (design units), scales as plain factors, angles in
// degrees, time in seconds.
#pragma once

#include <memory>
#include <vector>

#include "engine/input.h"  // TouchPtr, TouchList: the held touches
#include "engine/layer.h"  // ColorLayer: the base

class PanZoomLayer : public engine::ColorLayer {
  public:
    /// Glide runs only in frames no longer than this (1/55 s).
    static constexpr float kGlideMaxFrameSeconds = 0.018181818f;
    /// A change of pan direction beyond this many degrees lets the delta sum add up.
    static constexpr float kDirectionChangeDegrees = 30.0f;

    PanZoomLayer();
    ~PanZoomLayer() override;

    /// A new, built layer (colour (255, 0, 0, 0), anchor (0, 0)); null when building fails.
    static std::unique_ptr<PanZoomLayer> create();

    // --- virtual operations, in the order of the framework's table --------------------------
    using Node::setScale;
    /// Clamps s to [minimum, maximum] (minimum first, so the maximum wins when they cross),
    /// applies it as the uniform scale and clamps the position again for the new scale.
    void setScale(float s) override;
    void onEnter() override;
    void onExit() override;
    /// The per-frame glide after a flick; dt in seconds.
    void update(float dt) override;
    bool init() override;
    virtual void onTouchesBegan(const engine::TouchList& touches);
    virtual void onTouchesMoved(const engine::TouchList& touches);
    virtual void onTouchesEnded(const engine::TouchList& touches);
    /// Sets the position, then clamps it to the pan bounds. Hides the framework node's own
    /// setter: code that holds the layer as a plain node (or a timed action) does not clamp.
    virtual void setPosition(engine::Vec2 p);

    // --- bounds and scale limits ----------------------------------------------------------
    /// Stores the pan bounds and sets the minimum scale so the bounds cover the visible area.
    void SetPanBoundsRect(engine::Rect rect);
    engine::Rect panBoundsRect() const { return panBounds_; }
    void SetMinScale(float s) { minScale_ = s; }
    void SetMaxScale(float s) { maxScale_ = s; }
    float GetMinScale() const { return minScale_; }
    float GetMaxScale() const { return maxScale_; }

    /// While held, touches are ignored (a running glide goes on).
    void Holding() { holding_ = true; }
    void UnHolding() { holding_ = false; }
    bool isHolding() const { return holding_; }

    // --- inspection (tests, dumps) ----------------------------------------------------------
    size_t heldTouchCount() const { return touches_.size(); }
    double glideFactor() const { return glideFactor_; }

  private:
    void dropTouches() { touches_.clear(); }

    std::vector<engine::TouchPtr> touches_;  // began on the layer, not dropped; kept alive
    engine::Vec2 deltaSum_;                  // x / content width, y / content height
    engine::Vec2 prevDelta_;                 // last one-finger movement, screen units
    double glideFactor_ = 0;
    engine::Rect panBounds_;  // zero rectangle = no limits
    float maxScale_ = 8.0f;
    float minScale_ = 0.1f;
    bool holding_ = false;
};
