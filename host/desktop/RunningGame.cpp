/*
 * Brings the game up on the desktop and takes it down again. The constructor checks the pack and
 * the font first, then opens the log, sets the folders, decides whether the pack must be copied
 * again, passes the launch options on and starts the engine. The destructor undoes the engine and
 * the log sink in that order.
 */
#include "host/desktop/RunningGame.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "GavoUtil/formats/ResourcePack.h"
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

/// A checksum of the whole file; empty when it cannot be read.
std::string Checksum(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> block(1 << 20);
    uLong sum = crc32(0, nullptr, 0);
    // The last read usually comes up short and fails, so gcount() lets its bytes in; the read
    // after it takes nothing and ends the loop. A file of 2.5 MiB goes through as 1 MiB, 1 MiB and
    // 512 KiB.
    while (stream.read(block.data(), std::ssize(block)) || stream.gcount() > 0) {
        sum = crc32(sum, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(stream.gcount()));
    }
    // A file that cannot be opened never reaches its end and gives an empty string, while an empty
    // file gives "0".
    return stream.eof() ? std::to_string(sum) : std::string();
}

/// A rebuilt pack is a new installation, and a copy that differs from the package's pack has been damaged since it
/// was made: either way the game is made to copy the pack again.
void NoticeNewPack(const fs::path& pack, const fs::path& copy) {
    constexpr std::string_view kInstalledPack = "desktop.installedPack";
    constexpr std::string_view kInstalledChecksum = "desktop.installedPackChecksum";
    // Size and modification time show a rebuilt pack without reading it through.
    const std::string stamp = std::to_string(fs::file_size(pack)) + "@" +
                              std::to_string(fs::last_write_time(pack).time_since_epoch().count());
    const std::string checksum = GetZunString(kInstalledChecksum);
    // An empty checksum is also what an unreadable pack leaves behind, so the next launch tries
    // again.
    if (GetZunString(kInstalledPack) != stamp || checksum.empty()) {
        SetZunInt(setting::kPackCopied, 0);
        SetZunString(kInstalledPack, stamp);
        SetZunString(kInstalledChecksum, Checksum(pack));
        return;
    }

    std::error_code missing;
    // The sizes are compared first, which spares reading a copy of another length. A copy that is
    // not there sets the error code, and it is asked for again without a log line.
    if (fs::file_size(copy, missing) == fs::file_size(pack) && Checksum(copy) == checksum) return;
    if (!missing) ZunPrint(CZnLogLvl::Info, "%s differs from the package's pack; it is copied again.", copy.c_str());
    SetZunInt(setting::kPackCopied, 0);
}

}  // namespace

RunningGame::RunningGame(const LaunchOptions& options)
    : bridge_(
          {.account = options.account, .passwordLogin = options.loginByPassword, .choosePhoto = options.choosePhoto}) {
    const fs::path pack = PackageFolder() / kResourcePackName;
    if (!fs::exists(pack)) throw std::runtime_error(pack.string() + " is missing; ./run builds it");
    if (const auto damage = ResourcePack::FindDamage(pack)) {
        throw std::runtime_error(pack.string() + " is damaged (" + *damage + "); ./run builds it again");
    }
    if (!engine::font::isAvailable()) throw std::runtime_error("no Chinese font; install fonts-noto-cjk");
    OpenLog(options.dataFolder / "gavo.log");
    engine::files::setFolders(PackageFolder(), options.dataFolder);
    NoticeNewPack(pack, options.dataFolder / kResourcePackName);

    g_switches = options.switches;
    g_deployment.overrideHost = options.serverHost;
    g_deployment.overridePort = options.serverPort;
    if (!options.webSite.empty()) g_deployment.UseSite(options.webSite);
    if (!engine::start(std::make_unique<GavoApplication>())) {
        // The pack was sound a moment ago, so its copy could not be made or read.
        const std::string why = WhyNotLaunched();
        // A constructor that throws never has its destructor run, so the destructor's two steps
        // are repeated here.
        engine::shutDown();
        engine::log::setSink({});
        throw std::runtime_error(why);
    }
}

RunningGame::~RunningGame() {
    // The sink writes to log_ through this object, so it is taken away before log_ is destroyed,
    // but only after the engine has logged its shut-down.
    engine::shutDown();
    engine::log::setSink({});
}

void RunningGame::OpenLog(const fs::path& file) {
    // A folder that cannot be made shows up as a failure to open the file below.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // Opening empties the file, so it holds the lines of one run.
    log_.open(file);
    if (!log_) throw std::runtime_error("cannot write in " + file.parent_path().string());

    engine::log::setSink([this](engine::log::Level level, std::string_view tag, std::string_view line) {
        // Lines come with or without a line end: "a" and "a\n" are both written as one line.
        if (line.ends_with('\n')) line.remove_suffix(1);
        const std::string entry = std::string(tag) + ": " + std::string(line) + '\n';
        // Flushed line by line, so that a crash does not lose the last ones.
        log_ << entry << std::flush;
        if (level >= engine::log::Level::Warning) std::fputs(entry.c_str(), stderr);
    });
}

}  // namespace desktop
