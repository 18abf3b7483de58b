#pragma once

#include "engine/draw/Image.h"

namespace engine {

class Node;
class Renderer;

/// Walks the scene and gives what a frame would draw, without touching the GPU.
Renderer collectFrame();

/// Draws a node, at its own position, into a transparent off-screen target. Needs the GL context.
Image renderToImage(Node& node, int width, int height);

/// Draws the scene as the window would show it, letter-box included.
Image renderWindowToImage();

}  // namespace engine
