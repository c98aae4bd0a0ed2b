// layer.cpp: scenes, layers and colour layers.
#include "engine/layer.h"

#include "engine/director.h"      // Director::designSize, kDefaultDesignSize
#include "engine/engine.h"        // Engine::current()
#include "engine/draw_context.h"  // DrawContext::drawQuad

namespace engine {

namespace {

// The design size a full-window container takes (the default one without an engine).
Size designSizeNow() {
    return Engine::exists() ? Engine::current().director().designSize() : kDefaultDesignSize;
}

}  // namespace

Scene::Scene() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    setContentSize(designSizeNow());
}

std::unique_ptr<Scene> Scene::create() {
    return std::make_unique<Scene>();
}

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    setContentSize(designSizeNow());
}

std::unique_ptr<Layer> Layer::create() {
    auto layer = std::make_unique<Layer>();
    layer->init();
    return layer;
}

bool Layer::init() {
    setContentSize(designSizeNow());
    return true;
}

ColorLayer::ColorLayer() = default;

std::unique_ptr<ColorLayer> ColorLayer::create(Color4 colour) {
    auto layer = std::make_unique<ColorLayer>();
    layer->initWithColor(colour);
    return layer;
}

bool ColorLayer::initWithColor(Color4 colour) {
    // The layer's own step, not the virtual one: a subclass's init() calls this.
    Layer::init();
    fill_ = colour;
    return true;
}

void ColorLayer::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    const Color3 tint = color();
    const Color4 c{static_cast<uint8_t>(fill_.r * tint.r / 255),
                   static_cast<uint8_t>(fill_.g * tint.g / 255),
                   static_cast<uint8_t>(fill_.b * tint.b / 255),
                   static_cast<uint8_t>(fill_.a * opacity() / 255)};
    if (c.a == 0) return;
    const Size s = contentSize();
    ctx.drawQuad(nullptr, nodeToWorld, {0, 0, s.width, s.height}, {0, 0, 1, 1}, c);
}

}  // namespace engine
