#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// The program, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

// For the host. A frame is update() and then, when there is a window to show it, draw().

/// Takes the application and launches it.
bool start(std::unique_ptr<Application> application);
bool isStarted();
/// Ends the scene, destroys the application and frees everything; start() may follow again.
void shutDown();

/// Runs the posted work, the actions and the timers, and frees what was only kept until the frame's end.
void update(float seconds);
/// Draws the scene into the current GL context's window.
void draw();

void enterBackground();
void enterForeground();

/// The size of the drawing surface in pixels; the design size at first.
void setWindowSize(int width, int height);
Size windowSize();
/// Maps design points to window pixels, both counted from the lower left.
Transform designToWindow();

// For the game.

void runScene(Node* scene);
Node* scene();
/// A node of the host's, drawn over the scene.
Node* overlay();

/// While the animation is stopped, update() and draw() do nothing.
void stopAnimation();
void startAnimation();
bool isAnimating();

/// Asks the host to end the program after this frame.
void requestQuit();
bool isQuitRequested();

struct FrameStatistics {
    int drawCalls = 0;
    int quads = 0;
};
/// Of the frame that was drawn last.
FrameStatistics frameStatistics();
/// Shows them, with the frame rate, in the lower-left corner.
void showFrameStatistics(bool shown);

}  // namespace engine
