#pragma once

#include <fstream>

#include "host/desktop/LaunchOptions.h"
#include "host/desktop/bridge/DesktopBridge.h"

namespace desktop {

/// The game from its launch to its shut-down, with everything that the desktop gives it. One at a time.
class RunningGame {
public:
    /// Throws std::runtime_error, with one line for the user, when the font, the pack or the folder cannot be had.
    explicit RunningGame(const LaunchOptions& options);
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame();

private:
    void OpenLog(const std::filesystem::path& file);

    std::ofstream log_;
    DesktopBridge bridge_;
};

}  // namespace desktop
