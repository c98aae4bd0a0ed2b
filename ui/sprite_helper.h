// sprite_helper.h: SpriteHelper and its one global instance SH: the steps every screen
// repeats while it builds itself: sprites and labels placed on a parent, a node's centre,
// fitting a label to a width, one-shot sound effects that honour EFFECTFLAG, and the
// found-object sparkle. It keeps no state; each member works on its arguments only.
//
// Units: positions in the parent's space (design units), scales as factors, font sizes in
// points (one point = one design unit), colours RGBA 0-255.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/layer.h"

namespace engine {
class Label;
class ParticleEmitter;
class Sprite;
}  // namespace engine

class SpriteHelper : public engine::Layer {
  public:
    /// Font selectors of GetLabel.
    static constexpr int kFontCooper = 1;   // "COOPBL.TTF"
    static constexpr int kFontRounded = 2;  // "ARLRDBD.TTF"
    /// SetFontScale axes.
    static constexpr int kAxisWidth = 1;
    static constexpr int kAxisHeight = 2;
    /// z-order of the sparkle on its parent.
    static constexpr int kSparkleZOrder = 100;

    ~SpriteHelper() override;

    /// A sprite of picture at scale and position, added to parent at z-order 0 (or z).
    engine::Sprite* GetSprite(engine::Node* parent, float scale, const std::string& picture,
                              engine::Vec2 position);
    engine::Sprite* GetSprite(engine::Node* parent, float scale, const std::string& picture,
                              engine::Vec2 position, int z);
    /// (content width / 2, content height / 2): the node's centre in its own space.
    engine::Vec2 GetMid(const engine::Node* node) const;
    /// A label of text, as large as its text, lines aligned left and top, in the font of the
    /// selector (1 "COOPBL.TTF", 2 "ARLRDBD.TTF", other "fonts/arial.ttf"), added at z 0.
    engine::Label* GetLabel(engine::Node* parent, const std::string& text, engine::Color4 colour,
                            engine::Vec2 position, int fontSize, int fontSelector);
    /// Shrinks the node (uniform scale) so its content width (axis 1) or height (axis 2) fits
    /// limit; leaves the scale alone when it already fits.
    void SetFontScale(engine::Node* node, int limit, int axis);
    /// Plays the file once at volume 1.0 when EFFECTFLAG is 1.
    void PlaySimpleEffect(const std::string& sound);
    /// The found-object sparkle ("CompToolPar1.plist") at position on parent (z 100); with
    /// sound (and EFFECTFLAG 1) also one of "ExpSnd_1..6.mp3" and "tool_particle.mp3".
    engine::ParticleEmitter* PlayParticleComp(engine::Node* parent, engine::Vec2 position,
                                              bool withSound);

    /// The font file of a selector.
    static const char* fontFile(int fontSelector);
};

/// The one instance, constructed when the library is loaded.
extern SpriteHelper SH;
