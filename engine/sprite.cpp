// sprite.cpp: a node that draws one picture.
#include "engine/sprite.h"

#include "engine/assets.h"  // Assets::texture: decoded once, cached by name, logs when missing
#include "engine/engine.h"  // Engine::current()
#include "engine/draw_context.h"  // Texture, DrawContext::drawQuad

namespace engine {

// Keeps one shared texture and draws it over the node's content rectangle: setPicture() fetches it
// and sizes the node to match, and draw() reads size, tint and opacity back from the node.
Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(const std::string& picture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setPicture(picture);
    return sprite;
}

bool Sprite::setPicture(const std::string& picture) {
    // Kept even when loading fails, so pictureName() still tells which picture was asked for.
    picture_ = picture;
    texture_ = Engine::current().assets().texture(picture);
    if (!texture_) {
        setContentSize({0, 0});
        return false;
    }
    setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
    return true;
}

void Sprite::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    if (!texture_) return;
    const Color3 tint = color();
    const Size s = contentSize();
    // The whole texture (0..1) fills the content size, so a size changed after setPicture()
    // stretches the picture.
    ctx.drawQuad(texture_.get(), nodeToWorld, {0, 0, s.width, s.height}, {0, 0, 1, 1},
                 {tint.r, tint.g, tint.b, opacity()});
}

}  // namespace engine
