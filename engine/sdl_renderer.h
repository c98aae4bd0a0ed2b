// sdl_renderer.h: the renderer on SDL_Renderer (the render seam: only its .cpp includes SDL).
// Picture files are read and written by sdl_image_decode.h.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/renderer.h"

struct SDL_Renderer;

namespace engine {

/// Where small pictures share atlas pages: on GPU renderers only (where it saves the driver
/// work: fewer, larger draws), on any renderer, or nowhere (the last two to compare).
enum class AtlasUse { GpuOnly, Always, Never };

/// Draws through an existing SDL_Renderer (window or software surface) with
/// SDL_RenderGeometry. premultiplied: blend premultiplied pictures (GPU renderers);
/// the software renderer uses straight alpha.
std::unique_ptr<Renderer> createSdlRenderer(SDL_Renderer* renderer, bool premultiplied,
                                            AtlasUse atlas = AtlasUse::GpuOnly);

}  // namespace engine
