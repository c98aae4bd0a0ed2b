// label.h: a TrueType text label.
// Content size comes from real font metrics: without fixed dimensions it is the widest line
// by the number of lines times the line height (outline included); with fixed dimensions it
// is those dimensions, text word-wrapped inside and aligned as set. "\n" breaks lines.
// Font sizes are in points, one point = one design unit. A missing font logs one line
// naming the file and leaves an empty label (size 0 x 0).
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node {
  public:
    Label();
    ~Label() override;
    /// A label of text in fontFile at pointSize; dimensions (0, 0) = as large as the text.
    /// Default alignment: left, top. Anchor at the centre.
    static std::unique_ptr<Label> createWithTTF(const std::string& text,
                                                const std::string& fontFile, float pointSize,
                                                Size dimensions = {}, HAlign h = HAlign::Left,
                                                VAlign v = VAlign::Top);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    /// Colour of the glyphs (alpha multiplies the node's opacity).
    void setTextColor(Color4 c);
    Color4 textColor() const { return textColor_; }
    /// An outline of width units around the glyphs.
    void enableOutline(Color4 c, int width);
    /// A copy of the text drawn behind it, offset by offset units (x right, y up).
    void enableShadow(Color4 c, Size offset);
    void enableBold();
    HAlign horizontalAlignment() const { return halign_; }
    VAlign verticalAlignment() const { return valign_; }

    const std::string& fontFile() const { return font_; }
    float pointSize() const { return pointSize_; }
    /// Fixed dimensions (0, 0 = none) with word wrap inside.
    Size dimensions() const { return dimensions_; }
    bool isBold() const;
    /// Outline width in design units (0: none) and its colour.
    int outlineWidth() const;
    Color4 outlineColor() const;
    /// The picture of the text as last drawn (null before its first draw).
    const Texture* texture() const;

    bool hasText() const override { return true; }
    std::string text() const override { return text_; }
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    const char* typeName() const override { return "label"; }

  private:
    void relayout();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string text_;
    std::string font_;
    float pointSize_ = 12;
    Size dimensions_;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    Color4 textColor_{255, 255, 255, 255};
};

}  // namespace engine
