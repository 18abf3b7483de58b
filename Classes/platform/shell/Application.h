#pragma once

#include <string>

#include "engine/Engine.h"

/// The game's spine: it creates and destroys the process-wide objects in their fixed orders.
class GavoApplication final : public engine::Application {
public:
    GavoApplication();
    ~GavoApplication() override;

    /// False when the resource pack cannot be opened: nothing else has started then.
    bool didFinishLaunching() override;
    void didEnterBackground() override { Sleep("进入后台"); }
    void willEnterForeground() override { Wake("从后台返回"); }

    // The same two moments, for a platform that reports them as a change of focus.
    void willResignActive() { Sleep("将切回到后台"); }
    void didBecomeActive() { Wake("已经切换到active状态"); }

private:
    static void Sleep(const char* event);
    static void Wake(const char* event);
};

/// Why didFinishLaunching refused, in one line for the player: the copy of the resource pack cannot be used.
std::string WhyNotLaunched();

/// Tells the current game state that the player, or the link, is back.
void OnWakeupCall(bool linkRestored = false);
