/*
 * Turns the command line into LaunchOptions and works out the default folders. AddLaunchOptions()
 * registers callbacks that write into the options while ParseOrExit() parses, so the options
 * object must outlive the parse. A bad value throws a CLI11 error, which ParseOrExit() turns into
 * one line and exit status 2.
 */
#include "host/desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

namespace desktop {
namespace {

void SetServer(LaunchOptions& options, const std::string& address) {
    const size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    // The whole rest after the last colon must be a port: "host:80x" stops before the end. "host:"
    // and "host:70000" reach the end but leave serverPort untouched, so the test for 0 catches
    // them as long as it started at 0.
    if (colon == std::string::npos || colon == 0 ||
        std::from_chars(address.data() + colon + 1, end, options.serverPort).ptr != end || options.serverPort == 0) {
        throw CLI::ValidationError("--server", "expected HOST:PORT");
    }
    options.serverHost = address.substr(0, colon);
    if (options.serverHost == "localhost") options.serverHost = "127.0.0.1";
}

}  // namespace

void AddLaunchOptions(CLI::App& program, LaunchOptions& options) {
    const auto add = [&program](const char* name, const char* form, const char* help, auto take) {
        return program.add_option_function<std::string>(name, take, help)->option_text(form);
    };
    add("--data-dir", "DIR", "Where settings and hand histories are kept",
        [&options](const std::string& folder) { options.dataFolder = folder; });
    add("--server", "HOST:PORT", "The game server's IPv4 address and port; without it, the local server",
        [&options](const std::string& address) { SetServer(options, address); });
    // The stored site ends in a slash, so paths can be appended directly.
    add("--web", "URL", "The site with the updates, the web pages and the test payment",
        [&options](const std::string& site) { options.webSite = site.ends_with('/') ? site : site + '/'; });
    add("--account", "NAME", "The local account that the login button logs in with",
        [&options](const std::string& name) { options.account = name; });
    // The check admits no value but "account", which is why the callback ignores its argument.
    add("--login", "account", "Have the login button ask for an account and a password",
        [&options](const std::string&) { options.loginByPassword = true; })
        ->check(CLI::IsMember({"account"}));
}

void ParseOrExit(CLI::App& program, int argc, char** argv) {
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success, which --help throws, derives from ParseError, so it must be caught first.
        std::exit(program.exit(request));
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", program.get_name().c_str(), error.what());
        std::exit(2);
    }
}

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. Without HOME as well, the folder is relative to the
    // working directory.
    if (data && *data) return std::filesystem::path(data) / "gavo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/gavo";
}

std::filesystem::path PackageFolder() {
    // Goes up from the program's own folder: "/x/bin/program" gives "/x/package". The link exists
    // on Linux; read_symlink() throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

}  // namespace desktop
