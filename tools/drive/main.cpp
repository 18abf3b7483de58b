/*
 * Plays the script from standard input or, when a tour folder is given, visits the tour's stops
 * instead. The exit code is 0 when the script ends without a runtime error, or when no visited
 * stop had a fault. Faults and errors go to standard error, apart from the script's output.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/Script.h"
#include "tools/drive/Tour.h"

namespace {

/// True when no stop had a fault.
bool RunTour(const std::filesystem::path& folder, const std::string& only, uint32_t seed) {
    std::filesystem::create_directories(folder);
    bool flawless = true;
    bool visited = false;
    for (const std::string& name : drive::TourStop::Names()) {
        // An empty prefix begins every name, so without --only the whole tour is walked.
        if (!name.starts_with(only)) continue;
        visited = true;
        // A stop starts from default options and this seed, and not from the launch options of the
        // command line.
        for (const std::string& fault : drive::TourStop::Visit(name, folder, {.seed = seed})) {
            std::cerr << name << ": " << fault << '\n';
            flawless = false;
        }
    }
    // Without this, a mistyped prefix would visit nothing and pass as a flawless tour.
    if (!visited) throw drive::Failure("no stop of the tour begins with \"" + only + "\"");
    return flawless;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string tourFolder;
    std::string only;
    CLI::App program("Runs Gavo off screen, driven by a script.", "gavo-drive");
    program.footer(drive::kScriptHelp);
    desktop::AddLaunchOptions(program, options.launch);
    program.add_option("--seed", options.seed, "Decides every deal and every other chance")->option_text("N");
    program.add_option("--tour", tourFolder, "Save a picture of every screen instead")->option_text("DIR");
    program.add_option("--only", only, "Only the tour's stops whose names begin so")->option_text("NAME");
    desktop::ParseOrExit(program, argc, argv);

    try {
        if (!tourFolder.empty()) return RunTour(tourFolder, only, options.seed) ? 0 : 1;
        drive::Driver driver(options);
        drive::RunScript(driver, std::cin, std::cout);
    } catch (const std::runtime_error& error) {
        std::cerr << "gavo-drive: " << error.what() << '\n';
        return 1;
    }
}
