/*
 * Keeps two registries, of tour stops and of screen openers, which static objects in the tour's
 * files fill before main runs. Visiting a stop lets it adjust the options, builds a Tour from
 * them, runs the walk and returns the faults. These are gathered by Show alone, after it has drawn
 * the screen, so a screen that a walk passes without Show is not checked.
 */
#include "tools/drive/Tour.h"

#include <algorithm>

#include "GavoUtil/text/Format.h"
#include "engine/services/Files.h"
#include "engine/text/Font.h"
#include "stage/Stage.h"
#include "tools/drive/Reach.h"

namespace drive {
namespace {

struct Walk {
    std::function<void(Tour&)> walk;
    std::function<void(Options&)> prepare;
};

// Created on first use, so a static TourStop in another file can register itself whatever the
// order in which files are initialised. Openers does the same.
std::map<std::string, Walk>& Walks() {
    static std::map<std::string, Walk> walks;
    return walks;
}

std::map<std::string, std::function<void()>>& Openers() {
    static std::map<std::string, std::function<void()>> openers;
    return openers;
}

}  // namespace

namespace {

// Applied in the constructor's initialiser list, because the Driver base takes its options before
// the body of Tour's constructor runs.
Options AtTourPace(Options options) {
    options.keepPace = true;
    return options;
}

}  // namespace

Tour::Tour(std::string name, std::filesystem::path folder, Options options)
    : Driver(AtTourPace(std::move(options))), name_(std::move(name)), folder_(std::move(folder)) {}

void Tour::Show(const std::string& view, const engine::Node* modal) {
    if (folder_.empty()) {
        Capture();
    } else {
        Shot(folder_ / (name_ + "-" + view + ".png"));
    }
    const auto note = [this](const std::string& fault) {
        // Files and characters can turn up again at a later view, and are noted once. A button's
        // fault contains the view's name, so the same button is noted again for another view.
        if (std::ranges::count(faults_, fault) == 0) faults_.push_back(fault);
    };
    for (const std::string& file : engine::files::badResources()) note("missing or damaged: " + file);
    for (const char32_t character : engine::font::missingCharacters()) note(Format("no glyph for U+%04X", character));
    for (const engine::Point place : UnreachableButtons(modal ? modal : g_stage->GetTop())) {
        note(Format("%s: a touch does not reach the button at (%.0f, %.0f)", view.c_str(), place.x, place.y));
    }
}

TourStop::TourStop(const std::string& name, std::function<void(Tour&)> walk, std::function<void(Options&)> prepare) {
    // The names are the keys. An exception from a static object's constructor cannot be caught, so
    // a repeated name ends the program at startup.
    if (!Walks().emplace(name, Walk{std::move(walk), std::move(prepare)}).second) {
        throw std::logic_error("two stops of the tour are named " + name);
    }
}

std::vector<std::string> TourStop::Names() {
    std::vector<std::string> names;
    for (const auto& [name, walk] : Walks()) names.push_back(name);
    return names;
}

std::vector<std::string> TourStop::Visit(const std::string& name, const std::filesystem::path& folder,
                                         Options options) {
    const Walk& stop = Walks().at(name);
    if (stop.prepare) stop.prepare(options);

    Tour tour(name, folder, std::move(options));
    try {
        stop.walk(tour);
    } catch (const Failure& failure) {
        // Runs the usual checks on the screen where the walk stopped. It has to come before the
        // faults are copied, and the failure's own message then goes last.
        tour.Show("failure");
        std::vector<std::string> faults = tour.Faults();
        faults.emplace_back(failure.what());
        return faults;
    }
    return tour.Faults();
}

ScreenOpener::ScreenOpener(const std::string& className, std::function<void()> open) {
    // Unlike a stop's name, a class name that is registered twice keeps the later opener.
    Openers()[className] = std::move(open);
}

bool ScreenOpener::Open(const std::string& className) {
    const auto found = Openers().find(className);
    if (found != Openers().end()) found->second();
    return found != Openers().end();
}

}  // namespace drive
