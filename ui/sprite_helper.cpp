// sprite_helper.cpp: the members of SpriteHelper and the global SH.
#include "ui/sprite_helper.h"

#include <string>

#include "state/asset_names.h"
#include "state/globals.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite.h"

// Builds sprites, labels and sparkles for a parent node and plays one-shot effects, reached
// through the single global SH. Each builder creates a node, sets it up, then moves it into the
// parent, so the returned pointer is for further changes and not for deleting. Sound depends on
// the global EFFECTFLAG, read at the moment of each call.
SpriteHelper SH;

SpriteHelper::~SpriteHelper() = default;

engine::Sprite* SpriteHelper::GetSprite(engine::Node* parent, float scale,
                                        const std::string& picture, engine::Vec2 position) {
    return GetSprite(parent, scale, picture, position, 0);
}

engine::Sprite* SpriteHelper::GetSprite(engine::Node* parent, float scale,
                                        const std::string& picture, engine::Vec2 position, int z) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setScale(scale);
    sprite->setPosition(position);
    return parent->addChild(std::move(sprite), z);
}

engine::Vec2 SpriteHelper::GetMid(const engine::Node* node) const {
    const engine::Size size = node->contentSize();
    return {size.width / 2, size.height / 2};
}

const char* SpriteHelper::fontFile(int fontSelector) {
    switch (fontSelector) {
        case kFontCooper:
            return asset_names::kFontCooper;
        case kFontRounded:
            return asset_names::kFontRounded;
        // An unknown selector falls back to Arial, so a label always gets a font name.
        default:
            return asset_names::kFontArial;
    }
}

engine::Label* SpriteHelper::GetLabel(engine::Node* parent, const std::string& text,
                                      engine::Color4 colour, engine::Vec2 position, int fontSize,
                                      int fontSelector) {
    // The empty Size sets no fixed box, so the label takes its size from its text.
    auto label =
        engine::Label::createWithTTF(text, fontFile(fontSelector), static_cast<float>(fontSize),
                                     engine::Size{}, engine::HAlign::Left, engine::VAlign::Top);
    label->setTextColor(colour);
    label->setPosition(position);
    return parent->addChild(std::move(label), 0);
}

// Sets the scale outright and does not multiply it, so a scale given earlier is lost when the node
// is too big. A content width of 300 with limit 200 gives 200 / 300, about 0.67; a width of 150
// changes nothing. An axis other than the two constants is ignored.
void SpriteHelper::SetFontScale(engine::Node* node, int limit, int axis) {
    const engine::Size size = node->contentSize();
    const auto fit = static_cast<float>(limit);
    if (axis == kAxisWidth) {
        if (size.width > fit) node->setScale(fit / size.width);
    } else if (axis == kAxisHeight) {
        if (size.height > fit) node->setScale(fit / size.height);
    }
}

void SpriteHelper::PlaySimpleEffect(const std::string& sound) {
    if (EFFECTFLAG != 1) return;
    engine::Engine::current().audio().play(sound, false, 1.0f);
}

engine::ParticleEmitter* SpriteHelper::PlayParticleComp(engine::Node* parent, engine::Vec2 position,
                                                        bool withSound) {
    constexpr int kExplosionSounds = 6;
    auto sparkle = engine::ParticleEmitter::create("CompToolPar1.plist");
    sparkle->setPosition(position);
    // The pointer is taken from addChild because sparkle is empty once moved.
    engine::ParticleEmitter* shown = parent->addChild(std::move(sparkle), kSparkleZOrder);
    // Only the sound is conditional; the sparkle is shown either way.
    if (withSound && EFFECTFLAG == 1) {
        engine::Engine& e = engine::Engine::current();
        // The number picks the file: 4 plays ExpSnd_4.mp3, with tool_particle.mp3 started right
        // after it.
        const int which = e.random().uniformInt(1, kExplosionSounds);
        e.audio().play("ExpSnd_" + std::to_string(which) + ".mp3", false, 1.0f);
        e.audio().play("tool_particle.mp3", false, 1.0f);
    }
    return shown;
}
