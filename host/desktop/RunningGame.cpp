#include "host/desktop/RunningGame.h"

#include <cstdio>
#include <stdexcept>

#include "GavoUtil/Settings.h"
#include "config/Deployment.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/text/Font.h"
#include "platform/FileLookup.h"
#include "platform/shell/Application.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// A rebuilt pack is a new installation, so the game is made to copy it again.
void NoticeNewPack(const fs::path& pack, const fs::path& copy) {
    constexpr std::string_view kInstalledPack = "desktop.installedPack";
    const std::string stamp = std::to_string(fs::file_size(pack)) + "@" +
                              std::to_string(fs::last_write_time(pack).time_since_epoch().count());
    if (GetZunString(kInstalledPack) == stamp && fs::exists(copy)) return;
    SetZunInt(setting::kPackCopied, 0);
    SetZunString(kInstalledPack, stamp);
}

}  // namespace

RunningGame::RunningGame(const LaunchOptions& options)
    : bridge_(
          {.account = options.account, .passwordLogin = options.loginByPassword, .choosePhoto = options.choosePhoto}) {
    const fs::path pack = PackageFolder() / kResourcePackName;
    if (!fs::exists(pack)) throw std::runtime_error(pack.string() + " is missing; ./run builds it");
    if (!engine::font::isAvailable()) throw std::runtime_error("no Chinese font; install fonts-noto-cjk");
    OpenLog(options.dataFolder / "gavo.log");
    engine::files::setFolders(PackageFolder(), options.dataFolder);
    NoticeNewPack(pack, options.dataFolder / kResourcePackName);

    g_deployment.overrideHost = options.serverHost;
    g_deployment.overridePort = options.serverPort;
    if (!options.webSite.empty()) g_deployment.UseSite(options.webSite);
    engine::start(std::make_unique<GavoApplication>());
}

RunningGame::~RunningGame() {
    engine::shutDown();
    engine::log::setSink({});
}

void RunningGame::OpenLog(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    log_.open(file);
    if (!log_) throw std::runtime_error("cannot write in " + file.parent_path().string());

    engine::log::setSink([this](engine::log::Level level, std::string_view tag, std::string_view line) {
        if (line.ends_with('\n')) line.remove_suffix(1);
        const std::string entry = std::string(tag) + ": " + std::string(line) + '\n';
        log_ << entry << std::flush;
        if (level >= engine::log::Level::Warning) std::fputs(entry.c_str(), stderr);
    });
}

}  // namespace desktop
