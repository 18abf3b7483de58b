/*
 * Opens an SDL window with an OpenGL ES 2 context and runs the game's frames in it. RunGame passes
 * waiting events to Handle, updates the engine, lets the input method follow the focused text
 * field, then draws, swaps and sleeps until the next frame is due. Mouse positions and the input
 * method's rectangle both go through DesignToMouse. The flags for a minimised window and a running
 * composition are set while events are handled and read by the later steps.
 */
#include "host/desktop/Window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/text/TextField.h"

namespace desktop {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMouseFinger = 0;

// The error text is copied before SDL_Quit can replace it. SDL is shut down here because a Window
// whose constructor throws never reaches its destructor.
[[noreturn]] void Fail(const std::string& what) {
    const std::string line = what + ": " + SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(line);
}

void StartVideo(Window::Kind kind) {
    // Long compositions then arrive as SDL_TEXTEDITING_EXT, whose text Handle has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Window::Kind::OffScreen) {
        // The override beats an SDL_VIDEODRIVER in the environment; the default priority used for
        // a visible window lets that variable win.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch an interrupt signal and turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL would fall back to a window that nobody can see.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

}  // namespace

Window::Window(Kind kind) {
    StartVideo(kind);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const auto width = static_cast<int>(engine::kDesignSize.width);
    const auto height = static_cast<int>(engine::kDesignSize.height);
    window_ = SDL_CreateWindow("Gavo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("cannot start OpenGL ES 2");
    SDL_SetWindowMinimumSize(window_, width / 4, height / 4);
    // A refusal does no harm, since RunGame also keeps the pace by sleeping.
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; FollowKeyboardFocus turns it on when a field has the
    // focus.
    SDL_StopTextInput();
    // No size event has been handled yet, so the engine is told the first size by hand.
    HandleWindowChange(SDL_WINDOWEVENT_SIZE_CHANGED);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::RunGame() {
    double lastFrame = engine::clock::steadySeconds();
    double nextFrame = lastFrame;
    while (!engine::isQuitRequested()) {
        SDL_Event event;
        if (minimised_) {
            // Waiting uses no processor time while nothing is drawn. The clock is moved on after
            // each event, so the first frame afterwards does not take the whole pause as its time
            // step.
            if (SDL_WaitEvent(&event)) Handle(event);
            lastFrame = engine::clock::steadySeconds();
            continue;
        }
        // Input is read right before the frame, so that a dragged card is drawn where the pointer is now.
        while (SDL_PollEvent(&event)) Handle(event);
        const double now = engine::clock::steadySeconds();
        engine::update(static_cast<float>(now - std::exchange(lastFrame, now)));
        FollowKeyboardFocus();
        // The window may have been minimised by the events just read: this frame has been updated
        // but is not drawn.
        if (minimised_) continue;
        engine::draw();
        SDL_GL_SwapWindow(window_);

        // With vertical sync at 60 Hz the swap has used the time up. A late frame is not made up for.
        const double finished = engine::clock::steadySeconds();
        // If the last frame was due at 10.000 s and this one is finished at 10.005, the next is
        // due at 10.0167 and the thread sleeps 11.7 ms. Finished at 10.050, it becomes due at once
        // and later frames count from there.
        nextFrame = std::max(nextFrame + kFrameSeconds, finished);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - finished));
    }
}

// Design points become drawable pixels first, then SDL's window units. On a high-density display a
// window 800 units wide may have 1600 pixels, which makes the scale 0.5. The negative scale and
// the added height turn the engine's upward y into SDL's downward one.
engine::Transform Window::DesignToMouse() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const float scale = static_cast<float>(width) / engine::windowSize().width;
    return engine::Transform{scale, 0, 0, -scale, 0, static_cast<float>(height)} * engine::designToWindow();
}

void Window::Handle(const SDL_Event& event) {
    const auto at = [this](const auto& mouse) {
        return DesignToMouse().inverse().apply(engine::Point(mouse.x, mouse.y));
    };
    // An empty text means that the composition is over, which gives the editing keys back to
    // HandleKey.
    const auto compose = [this](std::string_view text) {
        composing_ = !text.empty();
        engine::keyboard::compose(text);
    };
    switch (event.type) {
        case SDL_QUIT: return engine::requestQuit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_MOUSEMOTION: return engine::input::touchMove(kMouseFinger, at(event.motion));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) engine::input::touchDown(kMouseFinger, at(event.button));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) engine::input::touchUp(kMouseFinger, at(event.button));
            return;
        case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym, event.key.repeat != 0);
        case SDL_TEXTEDITING: return compose(event.edit.text);
        // SDL leaves this text to the receiver, so it is freed once the engine has had it.
        case SDL_TEXTEDITING_EXT: compose(event.editExt.text); return SDL_free(event.editExt.text);
        case SDL_TEXTINPUT: composing_ = false; return engine::keyboard::type(event.text.text);
        default: return;
    }
}

void Window::HandleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int width = 0;
        int height = 0;
        // Drawable pixels, not window units, are what the engine draws in; the two differ on
        // high-density displays.
        SDL_GL_GetDrawableSize(window_, &width, &height);
        engine::setWindowSize(width, height);
    } else if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The button may be released over another window, and that release would never arrive
        // here.
        engine::input::cancelTouches();
    }
    // Every window event reads the state anew, so the engine may be told of the same state several
    // times in a row.
    minimised_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    minimised_ ? engine::enterBackground() : engine::enterForeground();
}

void Window::HandleKey(int key, bool repeated) {
    // While an input method composes, the editing keys are its own.
    if (composing_) return;
    // Stands before the check for repeats, so that holding the key goes on deleting; the keys
    // below act once for each press.
    if (key == SDLK_BACKSPACE) engine::keyboard::deleteBackward();
    if (repeated) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) engine::keyboard::type("\n");
    if (key == SDLK_ESCAPE) engine::input::pressKey(engine::input::Key::Back);
    if (key == SDLK_APPLICATION) engine::input::pressKey(engine::input::Key::Menu);
}

void Window::FollowKeyboardFocus() {
    const engine::TextField* field = engine::keyboard::focus();
    const bool active = SDL_IsTextInputActive();
    if (field && !active) SDL_StartTextInput();
    if (!field && active) SDL_StopTextInput();
    // Losing the field in the middle of a composition must clear the flag, or HandleKey would go
    // on ignoring keys.
    composing_ = composing_ && field;

    const engine::Rect area = field ? DesignToMouse().apply(field->worldBounds()) : engine::Rect();
    // SDL is told only when the area has changed. Without a field the empty area is remembered, so
    // the next field is reported even at the old place.
    if (std::exchange(candidates_at_, area) == area || !field) return;
    // SDL's y is the upper edge. With y running downwards after DesignToMouse, that is the
    // rectangle's bottom().
    const SDL_Rect candidates{static_cast<int>(area.left()), static_cast<int>(area.bottom()),
                              static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    SDL_SetTextInputRect(&candidates);
}

// Later calls find the window made and do nothing; if making it throws, the next call tries again.
void DrawOffScreen() {
    // It is never closed: unloading the GL driver would make its own caches look like leaks.
    static const auto* const window = new Window(Window::Kind::OffScreen);
    static_cast<void>(window);
}

}  // namespace desktop
