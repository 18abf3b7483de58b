#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "GavoUtil/BuildSwitches.h"

namespace CLI {
class App;
}

namespace desktop {

struct LaunchOptions {
    /// The game's writable directory.
    std::filesystem::path dataFolder;
    /// The address of server 101; an empty host leaves it to the server list.
    std::string serverHost;
    uint16_t serverPort = 0;
    /// Serves the updates, the web pages and the test payment; empty leaves it to the deployment settings.
    std::string webSite;
    /// The account that the channel login answers with.
    std::string account = "player";
    /// Whether the login button opens the account-and-password panel instead.
    bool loginByPassword = false;
    /// Takes the place of the desktop's file chooser.
    std::function<std::string()> choosePhoto;
    /// The variant of the game. Each launch sets it afresh, so that none inherits an earlier one's in the process.
    BuildSwitches switches;
};

/// Adds the options that `gavo` and `gavo-drive` share.
void AddLaunchOptions(CLI::App& program, LaunchOptions& options);

/// Parses the command line. Answers --help, or a bad option with one line, by ending the process.
void ParseOrExit(CLI::App& program, int argc, char** argv);

/// The player's XDG data folder for the game.
std::filesystem::path DefaultDataFolder();

/// The folder with the resource pack, found from where the running program is.
std::filesystem::path PackageFolder();

}  // namespace desktop
