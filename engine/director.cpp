// director.cpp: the running scene, fade transitions, the overlay, retired nodes, the frame
// loop's switches and the window <-> design conversion (exact fit).
#include "engine/director.h"

#include <algorithm>  // clamp of the fade's progress
#include <cmath>      // lround of the fade's alpha
#include <vector>

#include "engine/assets.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/draw_context.h"
#include "engine/time_slack.h"  // kTimeSlackSeconds, where a fade ends

namespace engine {

// A non-null outgoing is what marks a transition. Both scenes are then running, and fadeSeconds is
// above zero, which draw() relies on when it divides by it.
struct Director::Impl {
    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> outgoing;  // the scene being faded out (during a transition)
    double fadeSeconds = 0;
    double fadeElapsed = 0;
    std::unique_ptr<Node> overlay;
    std::vector<std::unique_ptr<Node>> retired;
    bool sceneRetired = false;  // a scene waits in retired: purge textures after it goes

    // Takes the scene by value, so the caller's pointer is already null when onExit() runs and
    // code called from there cannot retire the same scene twice. Destruction waits for
    // collectGarbage() or releaseAll().
    void retireScene(std::unique_ptr<Scene> scene) {
        if (!scene) return;
        if (scene->isRunning()) scene->onExit();
        sceneRetired = true;
        retired.push_back(std::move(scene));
    }
    // Only the old scene has to leave here, because the incoming one entered when the fade began.
    void finishTransition() {
        if (!outgoing) return;
        fadeSeconds = fadeElapsed = 0;
        retireScene(std::move(outgoing));
    }
};

Director::Director(Platform& platform, Assets& assets)
    : impl_(std::make_unique<Impl>()), platform_(platform), assets_(assets) {}

Director::~Director() {
    releaseAll();
}

// Can run twice: after an explicit call, the destructor's call finds every pointer null and the
// list empty.
void Director::releaseAll() {
    if (!impl_) return;
    Impl& m = *impl_;
    if (m.overlay) {
        if (m.overlay->isRunning()) m.overlay->onExit();
        m.retired.push_back(std::move(m.overlay));
    }
    m.finishTransition();
    m.retireScene(std::move(m.running));
    m.sceneRetired = false;  // no purge during teardown: the assets go with the engine
    while (!m.retired.empty()) {
        // The batch is moved out first because a destructor may call retire(), which would
        // otherwise grow the vector while its elements are being destroyed.
        auto batch = std::move(m.retired);
        m.retired.clear();
        batch.clear();
    }
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (impl_->running || impl_->outgoing) {
        replaceScene(std::move(scene), 0);
        return;
    }
    if (!scene) return;
    impl_->running = std::move(scene);
    impl_->running->onEnter();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    Impl& m = *impl_;
    // This must come before outgoing is assigned again; overwriting it would destroy the old scene
    // on the spot, without its onExit().
    m.finishTransition();
    if (fadeSeconds <= 0 || !m.running) {
        // Without a fade the old scene exits before the new one enters; with a fade the new one
        // enters while the old one is still running.
        m.retireScene(std::move(m.running));
        m.running = std::move(scene);
        m.running->onEnter();
        return;
    }
    m.outgoing = std::move(m.running);
    m.running = std::move(scene);
    m.fadeSeconds = fadeSeconds;
    m.fadeElapsed = 0;
    m.running->onEnter();
}

Scene* Director::runningScene() const {
    return impl_->running.get();
}

bool Director::isInTransition() const {
    return impl_->outgoing != nullptr;
}

// Engine::frame() still updates audio and collects garbage while stopped, but a fade stands still
// because tick() is not called.
void Director::stopAnimation() {
    animating_ = false;
}
void Director::startAnimation() {
    animating_ = true;
}
void Director::end() {
    ended_ = true;
}

void Director::setAnimationInterval(double seconds) {
    interval_ = seconds;
    platform_.setFrameInterval(seconds);
}

bool Director::ensureWindow(const std::string& title) {
    if (platform_.hasWindow()) return true;
    return platform_.createWindow(title);
}

Size Director::frameSize() const {
    return platform_.frameSize();
}

// A size with a zero or negative side is ignored and the previous one stays, so design_ remains
// usable as a divisor.
void Director::setDesignResolution(Size design, ResolutionPolicy) {
    if (design.width > 0 && design.height > 0) design_ = design;
}

// Flips y as well as scaling: with a 1024x768 design in a 2048x1536 frame, pixel (512, 384)
// becomes (256, 576). A frame without area returns the input unchanged.
Vec2 Director::windowToDesign(Vec2 pixels) const {
    const Size frame = frameSize();
    if (frame.width <= 0 || frame.height <= 0) return pixels;
    return {pixels.x * design_.width / frame.width,
            (frame.height - pixels.y) * design_.height / frame.height};
}

Vec2 Director::designToWindow(Vec2 design) const {
    const Size frame = frameSize();
    if (design_.width <= 0 || design_.height <= 0) return design;
    return {design.x * frame.width / design_.width,
            frame.height - design.y * frame.height / design_.height};
}

void Director::openURL(const std::string& url) {
    platform_.openURL(url);
}

void Director::tick(double dt) {
    Impl& m = *impl_;
    if (!m.outgoing) return;
    m.fadeElapsed += dt;
    // The slack lets a fade end on the intended frame when the summed dt falls a rounding error
    // short of fadeSeconds.
    if (m.fadeElapsed + kTimeSlackSeconds >= m.fadeSeconds) m.finishTransition();
}

void Director::draw(DrawContext& ctx) {
    Impl& m = *impl_;
    const Affine identity = Affine::identity();
    if (m.outgoing) {
        // First half: the old scene darkens; second half: the new one comes out of black.
        const double t = std::clamp(m.fadeElapsed / m.fadeSeconds, 0.0, 1.0);
        Scene* shown = t < 0.5 ? m.outgoing.get() : m.running.get();
        // Darkness peaks at t = 0.5, so the switch of scenes happens under full black. In a 1 s
        // fade, 0.25 s and 0.75 s both give 0.5, an alpha of 128.
        const double dark = t < 0.5 ? t * 2 : (1 - t) * 2;
        shown->visit(ctx, identity, true);
        const auto alpha = static_cast<uint8_t>(std::clamp(std::lround(dark * 255), 0L, 255L));
        if (alpha > 0) {
            const Color4 black{0, 0, 0, alpha};
            const float w = design_.width, h = design_.height;
            // Two triangles cover the whole design area, in design units that the context maps to
            // pixels.
            const std::vector<Vertex> quad{{{0, 0}, black, {0, 0}}, {{w, 0}, black, {1, 0}},
                                           {{w, h}, black, {1, 1}}, {{0, 0}, black, {0, 0}},
                                           {{w, h}, black, {1, 1}}, {{0, h}, black, {0, 1}}};
            ctx.drawTriangles(nullptr, quad, Blend::Normal);
        }
    } else if (m.running) {
        m.running->visit(ctx, identity, true);
    }
    // Drawn after the black quad, so a fade does not darken the overlay.
    if (m.overlay) m.overlay->visit(ctx, identity, true);
}

void Director::collectGarbage() {
    Impl& m = *impl_;
    bool purge = false;
    // Destroying a node may retire more (a destructor removing others): until none is left.
    while (!m.retired.empty()) {
        // Read and cleared before the batch is destroyed, so a scene retired by one of its
        // destructors is counted on the next pass.
        purge = purge || m.sceneRetired;
        m.sceneRetired = false;
        auto batch = std::move(m.retired);
        m.retired.clear();
        batch.clear();
    }
    // Runs once, after the last batch, when the destroyed scenes no longer hold on to their
    // assets.
    if (purge) assets_.purgeUnused();
}

// The node exits at once but its memory stays until the frame's end, so a node can be removed from
// within its own callback.
void Director::retire(std::unique_ptr<Node> node) {
    if (!node) return;
    if (node->isRunning()) node->onExit();
    impl_->retired.push_back(std::move(node));
}

void Director::setOverlay(std::unique_ptr<Node> overlay) {
    Impl& m = *impl_;
    if (m.overlay) retire(std::move(m.overlay));
    m.overlay = std::move(overlay);
    if (m.overlay) m.overlay->onEnter();
}

Node* Director::overlay() const {
    return impl_->overlay.get();
}

}  // namespace engine
