/*
 * Plays the game without a visible window: it feeds in touches and keys, runs frames and waits for
 * what should appear. Unless a server host is given, it also runs its own server and a stepped
 * clock, so time moves only when a frame is run. The input methods and waits go through `Frame`,
 * which moves the clock, the server and the game on together. A wait or search that finds nothing
 * ends in `Fail`, which throws with a report of the screens and texts on show.
 */
#include "tools/drive/Driver.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Clock.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Snapshot.h"
#include "engine/input/Input.h"
#include "engine/services/Http.h"
#include "engine/text/TextField.h"
#include "host/desktop/RunningGame.h"
#include "host/desktop/Window.h"
#include "platform/FileLookup.h"
#include "stage/Stage.h"
#include "tools/server/Server.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

/// Longer than the root layer's pause between touches, and than a dialog's pop-in.
constexpr float kSettleSeconds = 0.25f;

// `mktime` reads the fields as local time, so it is evening in whatever time zone the machine
// uses. The -1 leaves it to the library to find out whether summer time applies.
int64_t MondayEvening() {
    std::tm time{.tm_hour = 20, .tm_mday = 5, .tm_mon = 0, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return std::mktime(&time);
}

// `mkdtemp` writes the name it chose over the X's in `pattern`, so the string returned is the
// folder's real path.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gavo-drive-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder");
    return pattern;
}

/// Other threads take real time, of which a stepped frame would leave them none.
void LetOtherThreadsFinish() {
    // The limit is measured in real time, because the engine's clock stands still here. A request
    // that hangs costs a frame at most about 250 ms.
    const auto limit = std::chrono::steady_clock::now() + 250ms;
    while ((engine::http::isBusy() || engine::BackgroundWork::isUnderWay()) &&
           std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(200us);
    }
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
    desktop::DrawOffScreen();
    if (DataFolder().empty()) options_.launch.dataFolder = temporaryFolder_ = MakeTemporaryFolder();
    if (options_.launch.serverHost.empty()) {
        // The clock must be stepped before the server starts, since the server is given the time.
        // A start time of 0 stands for the Monday evening. With a server host from outside, real
        // time stays in force.
        engine::clock::useSteppedTime(options_.startTime ? options_.startTime : MondayEvening());
        StartServer();
        if (options_.launch.webSite.empty())
            options_.launch.webSite = "http://127.0.0.1:" + std::to_string(webPort_) + "/";
    }
    StartGame();
}

Driver::~Driver() {
    // The game goes before the server it talks to, and the folder last, when neither uses it any
    // more. Only a folder made here is removed; one that the caller named stays. Errors are
    // ignored, as a destructor should not throw.
    game_.reset();
    server_.reset();
    engine::clock::useRealTime();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Driver::StartGame() {
    game_ = std::make_unique<desktop::RunningGame>(options_.launch);
    // Seeding comes after the game is built, so the random numbers drawn from here on do not
    // depend on what the start-up drew.
    srand48(options_.seed);
    lastFrame_ = engine::clock::steadySeconds();
    Frame();
}

void Driver::Restart() {
    // The old game is destroyed first; assigning the new one directly would have both alive for a
    // while. The server runs on, and the raised seed gives the new run other random numbers.
    game_.reset();
    ++options_.seed;
    StartGame();
}

server::Server& Driver::Server() {
    if (!server_) throw Failure("the driver's own server is not running");
    return *server_;
}

void Driver::StartServer() {
    server_ = std::make_unique<server::Server>(server::Options{.dataFolder = DataFolder() / "server",
                                                               .pack = desktop::PackageFolder() / kResourcePackName,
                                                               .seed = options_.seed,
                                                               .gamePort = options_.launch.serverPort,
                                                               .webPort = webPort_,
                                                               .wallSeconds = engine::clock::wallSeconds()});
    options_.launch.serverHost = "127.0.0.1";
    // Keeps the ports that the server really got, so a server started again after `StopServer`
    // asks for the same ones and the game still finds it.
    options_.launch.serverPort = server_->GamePort();
    webPort_ = server_->WebPort();
}

void Driver::StopServer() {
    server_.reset();
}

void Driver::Frame() {
    if (!engine::clock::isStepped()) {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        const double now = engine::clock::steadySeconds();
        // In real time the game gets the time that actually passed since the last frame, not the
        // nominal length.
        return engine::update(static_cast<float>(now - std::exchange(lastFrame_, now)));
    }
    // Work on other threads may finish before the clock moves. Then the server and after it the
    // game are brought to the same new time.
    LetOtherThreadsFinish();
    engine::clock::advance(kFrameSeconds);
    if (server_) server_->Step(engine::clock::steadySeconds(), engine::clock::wallSeconds());
    engine::update(kFrameSeconds);
}

void Driver::Wait(float seconds) {
    // Half a frame is taken off so that rounding cannot add a frame: a wait of three frames ends
    // at 2.5 and runs exactly three. Zero or a negative time runs none.
    const double end = engine::clock::steadySeconds() + seconds - kFrameSeconds / 2;
    while (engine::clock::steadySeconds() < end) Frame();
}

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
    const double end = engine::clock::steadySeconds() + seconds;
    // The condition is tested before the time, so one that already holds costs no frame, and the
    // last frame's result still counts.
    while (!condition()) {
        if (engine::clock::steadySeconds() >= end) return false;
        Frame();
    }
    return true;
}

void Driver::Await(const std::function<bool()>& condition, float seconds) {
    if (!Until(condition, seconds)) Fail("the awaited condition did not come");
}

void Driver::Await(std::string_view text, float seconds) {
    if (!Until([text] { return Shows(text); }, seconds)) Fail("no text \"" + std::string(text) + "\"");
}

void Driver::Await(StageTag screen, float seconds) {
    // Being on the stack is not enough: a screen that is still entering is blocked and would
    // ignore the next tap. `IsOpen` comes first, so the layer is looked up only if it is there.
    const auto hasEntered = [&] { return IsOpen(screen) && !g_stage->GetLayer(screen)->IsBlocked(); };
    if (!Until(hasEntered, seconds))
        Fail("no screen " + std::to_string(static_cast<int>(screen)) + " that takes touches");
}

void Driver::AwaitPicture(std::string_view name, float seconds) {
    if (!Until([name] { return ShowsPicture(name); }, seconds)) Fail("no picture \"" + std::string(name) + "\"");
}

void Driver::AwaitAtPace(const std::function<bool()>& condition, float pace) {
    const double start = engine::clock::steadySeconds();
    Await(condition);
    // The time spent waiting counts towards the pace: if the condition came after 0.5 s at a pace
    // of 1.2 s, 0.7 s remain. If it took longer than the pace, the rest is negative and no frame
    // is added.
    if (options_.keepPace) Wait(static_cast<float>(start + pace - engine::clock::steadySeconds()));
}

void Driver::Pace(float seconds) {
    if (options_.keepPace) Wait(seconds);
}

void Driver::Settle() {
    Wait(kSettleSeconds);
    engine::collectFrame();
}

void Driver::Press(engine::Point point, int finger) {
    engine::input::touchDown(finger, point);
    Frame();
}

void Driver::Move(engine::Point point, int finger) {
    engine::input::touchMove(finger, point);
    Frame();
}

void Driver::Release(engine::Point point, int finger) {
    engine::input::touchUp(finger, point);
    Frame();
}

// Press and release take a frame each. Settling then outlasts the pause that the root layer
// demands between touches, so taps can follow one another directly.
void Driver::Tap(engine::Point point) {
    Press(point);
    Release(point);
    Settle();
}

void Driver::Tap(const engine::Node* node) {
    // `Fail` throws, so the line below is not reached with a null node.
    if (!node) Fail("no node to tap");
    Tap(node->worldBounds().center());
}

void Driver::Tap(std::string_view text) {
    if (!Until([text] { return FindLabel(text) != nullptr; })) Fail("no label \"" + std::string(text) + "\" to tap");
    Tap(FindLabel(text));
}

void Driver::TapPicture(std::string_view name) {
    AwaitPicture(name);
    // If several pictures match, the last one found is tapped.
    Tap(FindPictures(name).back());
}

void Driver::Drag(engine::Point from, engine::Point to, float seconds) {
    // At least one step, so a time of 0 makes a single jump and does not divide by zero. In the
    // last step the fraction is 1, so the finger ends on `to`.
    const float steps = std::max(std::round(seconds / kFrameSeconds), 1.f);
    Press(from);
    for (float step = 1; step <= steps; ++step) Move(from + (to - from) * (step / steps));
    engine::collectFrame();
    Release(to);
    Settle();
}

void Driver::Type(std::string_view text) {
    if (!engine::keyboard::focus()) Fail("no field has the keyboard");
    while (!text.empty()) {
        const std::string_view before = text;
        // `takeCharacter` cuts one character off the front of `text`, and the difference in length
        // gives its bytes: with "是a" the length falls from 4 to 1, so the first 3 bytes are typed.
        // A backspace deletes instead.
        if (engine::utf8::takeCharacter(text) == U'\b') {
            engine::keyboard::deleteBackward();
        } else {
            engine::keyboard::type(before.substr(0, before.size() - text.size()));
        }
        Frame();
    }
}

void Driver::Back() {
    engine::input::pressKey(engine::input::Key::Back);
    Settle();
}

std::vector<StageTag> Driver::Stack() const {
    std::vector<StageTag> tags;
    for (const CZunLayer* screen : g_stage->Root()->Stack()) tags.push_back(static_cast<StageTag>(screen->tag()));
    return tags;
}

bool Driver::IsOpen(StageTag screen) const {
    return std::ranges::count(Stack(), screen) > 0;
}

engine::Image Driver::Capture() {
    return engine::renderWindowToImage();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!Capture().savePng(file)) throw Failure("cannot write " + file.string());
}

// Always throws, so callers need no return after it.
void Driver::Fail(const std::string& what) const {
    std::string report = what + "; screens:";
    for (const StageTag tag : Stack()) report += " " + std::to_string(static_cast<int>(tag));
    report += "; texts:";
    for (const std::string& text : Texts()) report += " [" + text + "]";
    throw Failure(report);
}

}  // namespace drive
