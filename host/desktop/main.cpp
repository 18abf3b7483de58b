#include <alsa/asoundlib.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/services/Audio.h"
#include "host/desktop/RunningGame.h"
#include "host/desktop/Window.h"

namespace {

// Without a sound card the sound library would print a page of its own errors; the one line below says it all.
void QuietSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

}  // namespace

int main(int argc, char** argv) {
    desktop::LaunchOptions options{.dataFolder = desktop::DefaultDataFolder()};
    CLI::App program("Gavo: open-face Chinese poker.", "gavo");
    desktop::AddLaunchOptions(program, options);
    desktop::ParseOrExit(program, argc, argv);

    try {
        desktop::Window window(desktop::Window::Kind::OnScreen);
        snd_lib_error_set_handler(QuietSoundLibrary);
        if (!engine::audio::openDevice()) std::fputs("gavo: no sound device; playing silently\n", stderr);
        const desktop::RunningGame game(options);
        window.RunGame();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "gavo: %s\n", error.what());
        return 1;
    }
}
