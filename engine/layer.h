// layer.h: scenes, layers and colour layers, the containers a screen is built from.
// A scene is the root of a tree the director runs; a layer fills the
// window (content size = the design size, e.g. 1024 x 768); a colour layer also fills
// its content rect with one colour (alpha from the colour times the node's opacity).
//
// Layers and scenes use ignoreAnchorForPosition with the anchor at their centre: position
// names their lower-left corner, and scale/rotation pivot about the centre, so a layer
// scaled to (0.75, 1.0) shrinks about the middle of the screen.
#pragma once

#include <memory>

#include "engine/node.h"

namespace engine {

class Scene : public Node {
  public:
    Scene();
    static std::unique_ptr<Scene> create();
    const char* typeName() const override { return "scene"; }
};

class Layer : public Node {
  public:
    Layer();
    static std::unique_ptr<Layer> create();
    /// The framework's own initialisation step of a layer; a screen's building step calls
    /// it first. Sets the content size to the design size. Always succeeds.
    virtual bool init();
    const char* typeName() const override { return "layer"; }
};

class ColorLayer : public Layer {
  public:
    ColorLayer();
    static std::unique_ptr<ColorLayer> create(Color4 colour);
    /// Initialises as a layer filled with colour (alpha 0 = invisible fill).
    bool initWithColor(Color4 colour);
    Color4 fillColor() const { return fill_; }
    void setFillColor(Color4 c) { fill_ = c; }
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    const char* typeName() const override { return "colorlayer"; }

  private:
    Color4 fill_{0, 0, 0, 0};
};

}  // namespace engine
