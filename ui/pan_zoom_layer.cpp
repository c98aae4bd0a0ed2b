// pan_zoom_layer.cpp: PanZoomLayer: clamping, one-finger pan with glide, two-finger pinch.
#include "ui/pan_zoom_layer.h"

#include <algorithm>  // std::min
#include <cfloat>     // FLT_EPSILON: the glide's rest threshold
#include <cmath>      // std::fabs, isnan of the pinch ratio

#include "engine/director.h"  // visibleSize for SetPanBoundsRect
#include "engine/engine.h"    // Engine::current()
#include "engine/log.h"       // debug lines of the pinch

using engine::Engine;
using engine::Rect;
using engine::TouchList;
using engine::Vec2;

namespace {

/// Red with alpha 0: nothing of the fill is seen.
constexpr engine::Color4 kFill{255, 0, 0, 0};
constexpr float kRadiansToDegrees = 57.29578f;
/// Three fingers (or more) end the gesture: all held touches are dropped.
constexpr size_t kDropTouchCount = 3;
/// Glide strength gained per unit length of the delta sum on each pan move.
constexpr double kGlideGain = 4.0;
/// While one finger is down the glide factor decays by dt * 40 * 0.95 each frame.
constexpr double kHeldDecayPerSecond = 40.0 * 0.95;
/// Below this the glide stops.
constexpr double kGlideStop = 0.004;
/// Frame steps are measured in 60ths of a second, at most 0.99.
constexpr double kGlideFramesPerSecond = 60.0;
constexpr double kGlideMaxStep = 0.99;
constexpr double kGlideFriction = 0.025;
/// How far a glide carries the delta sum, in content sizes.
constexpr float kGlideReach = 2.5f;

}  // namespace

PanZoomLayer::PanZoomLayer() = default;

PanZoomLayer::~PanZoomLayer() {
    dropTouches();
}

std::unique_ptr<PanZoomLayer> PanZoomLayer::create() {
    auto layer = std::make_unique<PanZoomLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool PanZoomLayer::init() {
    if (!ColorLayer::init()) return false;
    setFillColor(kFill);
    setAnchorPoint({0, 0});
    touches_.clear();
    deltaSum_ = {0, 0};
    prevDelta_ = {0, 0};
    glideFactor_ = 0;
    panBounds_ = Rect();
    maxScale_ = 8.0f;
    minScale_ = 0.1f;
    holding_ = false;
    return true;
}

// --- clamping -------------------------------------------------------------------------------

void PanZoomLayer::setPosition(Vec2 p) {
    Node::setPosition(p);
    if (panBounds_.isZero()) return;

    const float s = scale();
    const float cw = contentSize().width;
    const float ch = contentSize().height;
    // Every test reads the point asked for; where both tests of an axis apply the later wins.
    Vec2 clamped = p;
    if (p.x < panBounds_.minX() * s + cw) clamped.x = panBounds_.minX() * s + cw;
    if (p.x > panBounds_.maxX() * s) clamped.x = panBounds_.maxX() * s;
    if (p.y > panBounds_.maxY() * s) clamped.y = panBounds_.maxY() * s;
    if (p.y < panBounds_.minY() * s + ch) clamped.y = panBounds_.minY() * s + ch;
    Node::setPosition(clamped);
}

void PanZoomLayer::setScale(float s) {
    if (s < minScale_) s = minScale_;
    if (s > maxScale_) s = maxScale_;
    Node::setScale(s);
    setPosition(position());
}

void PanZoomLayer::SetPanBoundsRect(Rect rect) {
    panBounds_ = rect;
    const engine::Size visible = Engine::current().director().visibleSize();
    const float byWidth = rect.size.width / visible.width;
    const float byHeight = rect.size.height / visible.height;
    minScale_ = byWidth > byHeight ? byWidth : byHeight;
}

// --- lifecycle ------------------------------------------------------------------------------

void PanZoomLayer::onEnter() {
    ColorLayer::onEnter();
    scheduleUpdate();
    engine::MultiTouchListener listener;
    listener.onBegan = [this](const TouchList& t) { onTouchesBegan(t); };
    listener.onMoved = [this](const TouchList& t) { onTouchesMoved(t); };
    listener.onEnded = [this](const TouchList& t) { onTouchesEnded(t); };
    Engine::current().events().addMultiTouchListener(this, std::move(listener));
}

void PanZoomLayer::onExit() {
    unscheduleAllCallbacks();
    ColorLayer::onExit();  // also removes this node's listeners
    dropTouches();
}

// --- touches --------------------------------------------------------------------------------

void PanZoomLayer::onTouchesBegan(const TouchList& touches) {
    if (holding_) return;
    if (touches_.size() >= kDropTouchCount) {
        dropTouches();
        return;
    }
    for (const engine::TouchPtr& t : touches) touches_.push_back(t);
    glideFactor_ = 0;
    deltaSum_ = {0, 0};
}

void PanZoomLayer::onTouchesMoved(const TouchList& /*touches: the held ones are used*/) {
    if (holding_) return;
    if (touches_.size() >= kDropTouchCount) {
        dropTouches();
        return;
    }

    if (touches_.size() == 1) {
        // Pan: follow the finger and gather what the glide will carry on.
        const engine::Touch& touch = *touches_[0];
        const Vec2 cur = touch.location;
        const Vec2 prev = touch.previousLocation;
        const Vec2 delta = cur - prev;
        setPosition(position() + delta);

        const float prevAngle = prevDelta_.angle() * kRadiansToDegrees;
        const float angle = delta.angle() * kRadiansToDegrees;
        if (std::fabs(prevAngle - angle) <= kDirectionChangeDegrees) deltaSum_ = {0, 0};
        prevDelta_ = delta;
        deltaSum_.x += delta.x / contentSize().width;
        deltaSum_.y += delta.y / contentSize().height;
        glideFactor_ += kGlideGain * deltaSum_.length();
        return;
    }

    if (touches_.size() == 2) {
        // Pinch about the fingers' midpoint; the midpoint's motion pans as well.
        const engine::Touch& first = *touches_[0];
        const engine::Touch& second = *touches_[1];
        engine::Log& log = Engine::current().log();
        log.debug("touch1 %f", static_cast<double>(first.location.x));
        log.debug("touch2 %f", static_cast<double>(second.location.x));

        const Vec2 cur1 = first.location, cur2 = second.location;
        const Vec2 prev1 = first.previousLocation, prev2 = second.previousLocation;
        const Vec2 curMid = (cur1 + cur2) / 2;
        const Vec2 prevMid = (prev1 + prev2) / 2;
        log.debug("curPosLayer %f %f", static_cast<double>(curMid.x),
                  static_cast<double>(curMid.y));
        log.debug("prevPosLayer %f %f", static_cast<double>(prevMid.x),
                  static_cast<double>(prevMid.y));

        // Two fingers on one point that both stay put give 0 / 0: such a step has no ratio
        // and changes nothing. (Fingers that were together and now are not give an infinite
        // ratio, which ends at the maximum scale.)
        const float ratio = cur1.distance(cur2) / prev1.distance(prev2);
        if (std::isnan(ratio)) return;
        const float old = scale();
        const float wanted = old * ratio;
        setScale(wanted);
        log.debug("setScale %f", static_cast<double>(wanted));

        if (scale() != old) {
            const Vec2 p = convertToNodeSpaceAR(curMid);
            const float s = scale();
            setPosition(position() - p * (s - old));
        }
        if (!(prevMid == curMid)) setPosition(position() + (curMid - prevMid));
    }
}

void PanZoomLayer::onTouchesEnded(const TouchList& /*touches: whichever ended, all drop*/) {
    if (holding_) return;
    dropTouches();
}

// --- glide ----------------------------------------------------------------------------------

void PanZoomLayer::update(float dt) {
    if (dt > kGlideMaxFrameSeconds) return;

    if (touches_.size() == 1) {
        glideFactor_ = glideFactor_ * (dt * kHeldDecayPerSecond);
        return;
    }
    if (touches_.size() >= 2) return;

    glideFactor_ = std::fabs(glideFactor_);
    if (glideFactor_ < FLT_EPSILON) return;
    if (glideFactor_ < kGlideStop) {
        glideFactor_ = 0;
        return;
    }
    const double f = std::min(dt * kGlideFramesPerSecond, kGlideMaxStep);
    glideFactor_ = f * (glideFactor_ - kGlideFriction * f * glideFactor_);

    const float glide = static_cast<float>(glideFactor_);
    const Vec2 move{deltaSum_.x * contentSize().width * kGlideReach * glide,
                    deltaSum_.y * contentSize().height * kGlideReach * glide};
    setPosition(position() + move);
}
