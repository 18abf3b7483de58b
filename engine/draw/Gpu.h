#pragma once

#include "engine/draw/Renderer.h"

/// The OpenGL ES 2 side of drawing. The host's context must be current.
namespace engine::gpu {

/// Draws the collected frame into the window.
void present(const Renderer& frame, Size window, const Rect& viewport);

/// Draws it into an off-screen target, over black or over nothing, and reads the pixels back.
Image capture(const Renderer& frame, Size target, bool transparent);

/// Frees the programs and buffers, if any were made.
void release();

}  // namespace engine::gpu
