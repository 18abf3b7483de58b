#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Image.h"
#include "host/desktop/LaunchOptions.h"
#include "stage/StageTag.h"
#include "tools/drive/Sight.h"

namespace desktop {
class RunningGame;
}
namespace server {
class Server;
struct Account;
}  // namespace server

namespace drive {

struct Options {
    /// Without a data folder a temporary one is used; without a server's address, a local server of the driver's own.
    desktop::LaunchOptions launch;
    uint32_t seed = 1;
    /// The stepped clock's start, in seconds since 1970. 0 is a Monday at 20:00, local time.
    int64_t startTime = 0;
    /// Steps that have become quicker still take the time they once did, so that pictures taken along the way stay
    /// as they were. The tour keeps this pace; tests go on as soon as what they wait for has happened.
    bool keepPace = false;
};

/// Something that a step needed did not come. The message says what was on the screen instead.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game off screen and plays it as a player would; Sight.h tells what it shows. With its own server
/// both run on a stepped clock, and a seed repeats exactly. Points are design points. One driver at a time.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    static constexpr float kPatience = 15;

    explicit Driver(Options options = {});
    ~Driver();

    // Time.

    void Frame();
    void Wait(float seconds);
    /// Runs frames until the condition holds; false when the time is up first.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, float seconds = kPatience);
    /// As Until, but they throw a Failure. A screen counts as there once it is stacked and has finished entering.
    void Await(const std::function<bool()>& condition, float seconds = kPatience);
    void Await(std::string_view text, float seconds = kPatience);
    void Await(StageTag screen, float seconds = kPatience);
    void AwaitPicture(std::string_view name, float seconds = kPatience);
    /// As Await; with Options::keepPace it goes on until `pace` seconds after the call, the time the step once took.
    void AwaitAtPace(const std::function<bool()>& condition, float pace);
    /// Waits only with Options::keepPace: the time that a step once took for nothing that a test needs.
    void Pace(float seconds);

    // Touches and keys. A gesture ends with a short wait, after which the game takes the next one.

    void Tap(engine::Point point);
    void Tap(const engine::Node* node);
    /// Waits for a label with the text, or a picture whose file name contains `name`, and taps the topmost.
    void Tap(std::string_view text);
    void TapPicture(std::string_view name);
    void Drag(engine::Point from, engine::Point to, float seconds = 0.2f);
    /// The pieces of a gesture; each runs one frame.
    void Press(engine::Point point, int finger = 0);
    void Move(engine::Point point, int finger = 0);
    void Release(engine::Point point, int finger = 0);
    /// Types one character after another into the field that has the keyboard; "\n" is Return and "\b" deletes.
    void Type(std::string_view text);
    void Back();

    // What shows.

    /// The stacked screens' tags, top first.
    std::vector<StageTag> Stack() const;
    bool IsOpen(StageTag screen) const;
    engine::Image Capture();
    void Shot(const std::filesystem::path& file);

    // The world around the game.

    /// Shuts the game down and launches it again on the same folder, after any changes to Launch().
    void Restart();
    desktop::LaunchOptions& Launch() { return options_.launch; }
    const std::filesystem::path& DataFolder() const { return options_.launch.dataFolder; }

    /// The driver's own server. It keeps its ports and accounts when it is stopped and started again.
    server::Server& Server();
    void StopServer();
    void StartServer();

    [[noreturn]] void Fail(const std::string& what) const;

private:
    void StartGame();
    void Settle();

    Options options_;
    std::filesystem::path temporaryFolder_;
    uint16_t webPort_ = 0;
    double lastFrame_ = 0;
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<desktop::RunningGame> game_;
};

}  // namespace drive
