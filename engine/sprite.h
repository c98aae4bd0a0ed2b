// sprite.h: a node that draws one picture file.
// The content size is the picture's real pixel size; changing the picture by file name
// updates it. A missing or undecodable picture logs one line naming the file and leaves an
// empty sprite (content size 0 x 0) that draws nothing: never a crash.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class Texture;

class Sprite : public Node {
  public:
    Sprite();
    ~Sprite() override;
    /// A sprite of the picture (file name relative to the assets root), anchor at its centre.
    static std::unique_ptr<Sprite> create(const std::string& picture);
    /// Shows another picture; the content size becomes the new picture's size.
    /// Returns false (and logs) when the picture cannot be loaded; the sprite is then empty.
    bool setPicture(const std::string& picture);
    std::string pictureName() const override { return picture_; }

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    const char* typeName() const override { return "sprite"; }

  protected:
    const std::shared_ptr<Texture>& texture() const { return texture_; }

  private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
