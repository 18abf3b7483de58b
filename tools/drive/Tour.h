#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"

namespace drive {

/// A walk through a freshly launched game that stops to look at screens.
class Tour : public Driver {
public:
    /// Pictures are saved in `folder`, unless that is empty.
    Tour(std::string name, std::filesystem::path folder, Options options);

    /// Draws the screen, saves it as NAME-VIEW.png, and notes what is wrong with it. The buttons that must work are
    /// those of the top screen, or those of `modal` when that panel is meant to keep touches from the rest.
    void Show(const std::string& view, const engine::Node* modal = nullptr);

    /// Missing resources, characters that the font lacks, and buttons that a touch does not reach.
    const std::vector<std::string>& Faults() const { return faults_; }

private:
    std::string name_;
    std::filesystem::path folder_;
    std::vector<std::string> faults_;
};

/// Registers a walk, from a file in tools/drive/tour:
///
///     const TourStop kMail("mail", [](Tour& tour) { EnterHall(tour); tour.TapPicture("btn_mail"); tour.Show("inbox");
///     });
struct TourStop {
    /// `prepare` runs before the launch, to set build switches or options.
    TourStop(const std::string& name, std::function<void(Tour&)> walk, std::function<void(Options&)> prepare = {});

    static std::vector<std::string> Names();
    /// Walks one stop and gives its faults.
    static std::vector<std::string> Visit(const std::string& name, const std::filesystem::path& folder,
                                          Options options = {});
};

/// Registers, for the script command `open`, a screen that no control leads to.
struct ScreenOpener {
    ScreenOpener(const std::string& className, std::function<void()> open);

    static bool Open(const std::string& className);
};

}  // namespace drive
