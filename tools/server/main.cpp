/*
 * Reads the command line into the server's options and then steps the server about a hundred times
 * a second until a signal asks it to stop. The work is done in one loop on the main thread, and a
 * startup failure ends as a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/base/Clock.h"
#include "tools/server/Server.h"

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kStepInterval{10};

// A signal handler may do very little, so it sets this flag and the loop in Serve does the
// stopping.
volatile std::sig_atomic_t g_stopping = 0;

fs::path DefaultDataFolder() {
    // A variable that is set but empty counts as missing.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "gavo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/gavo";
}

fs::path PackBesideProgram() {
    std::error_code unknown;
    // A program at /opt/gavo/bin/gavo-server finds /opt/gavo/package/Resources.vqd. If the link
    // cannot be read, the path is relative to the working folder.
    return fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "package/Resources.vqd";
}

void Serve(server::Options options) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { g_stopping = 1; });
    options.wallSeconds = engine::clock::wallSeconds();
    server::Server server(std::move(options));
    std::printf("gavo-server: game on 127.0.0.1:%d, web on 127.0.0.1:%d\n", server.GamePort(), server.WebPort());
    // Output to a pipe is buffered in blocks, so without this a parent process would wait for the
    // port numbers.
    std::fflush(stdout);
    // Leaving the loop returns normally, so the server's destructor still runs.
    while (!g_stopping) {
        server.Step(engine::clock::steadySeconds(), engine::clock::wallSeconds());
        std::this_thread::sleep_for(kStepInterval);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    server::Options options{.dataFolder = DefaultDataFolder(),
                            .pack = PackBesideProgram(),
                            .seed = std::random_device()(),
                            .gamePort = 7460,
                            .forTests = false};
    CLI::App app("Gavo's local game server. It listens on 127.0.0.1 only.", "gavo-server");
    app.add_option("--data-dir", options.dataFolder, "The folder of the accounts file");
    app.add_option("--port", options.gamePort, "The game port; 0 picks a free one")->capture_default_str();
    const CLI::Option* webPort =
        app.add_option("--web-port", options.webPort, "The HTTP port; by default the game port + 1");
    app.add_option("--seed", options.seed, "Makes the cards repeat");
    app.add_option("--house-players", options.housePlayers, "How many join a player at a new table")
        ->check(CLI::Range(0, kSeatCount - 1))
        ->capture_default_str();
    app.add_option("--pack", options.pack, "The game's resource pack");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // This is for --help and its like. Wrong arguments throw another type, which the handler
        // at the end of main reports.
        return app.exit(help);
    }
    // Game port 7460 gives web port 7461. With game port 0 there is no number to count from yet,
    // so the default stays.
    if (!*webPort && options.gamePort != 0) options.webPort = options.gamePort + 1;

    Serve(std::move(options));
    return EXIT_SUCCESS;
} catch (const std::exception& problem) {
    std::fprintf(stderr, "gavo-server: %s\n", problem.what());
    return EXIT_FAILURE;
}
