#pragma once

#include "engine/base/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

/// A window with an OpenGL ES 2 context. It turns the mouse into one finger and Esc into the back key.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Throws std::runtime_error, with one line for the user, when there is no display or no GL.
    explicit Window(Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs the launched game at 60 frames a second until the window is closed or the game quits.
    void RunGame();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandleKey(int key, bool repeated);
    void FollowKeyboardFocus();
    engine::Transform DesignToMouse() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool minimised_ = false;
    bool composing_ = false;
    engine::Rect candidates_at_;
};

/// Makes an off-screen window current, once for the process.
void DrawOffScreen();

}  // namespace desktop
