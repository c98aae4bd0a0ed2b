// render.h: the drawing seam in one include: pictures (texture.h), the renderer interface a
// backend implements (renderer.h) and the draw context nodes draw through (draw_context.h).
#pragma once

#include "engine/draw_context.h"
#include "engine/renderer.h"
#include "engine/texture.h"
