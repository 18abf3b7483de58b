// Measures the whole game off screen. The local server runs in this process: its time is left out, its memory is not.

#include <cstdlib>
#include <set>

#include "GavoCtrl/scroll/View.h"
#include "GavoUtil/text/Format.h"
#include "bench/game/Measure.h"
#include "bench/game/Screens.h"
#include "config/Lookups.h"
#include "engine/base/Clock.h"
#include "engine/draw/Gpu.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Snapshot.h"
#include "host/desktop/RunningGame.h"
#include "host/desktop/Window.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/cards/CardRow.h"
#include "screens/table/cards/CardSlot.h"
#include "tools/drive/BareStage.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"
#include "tools/server/play/Table.h"

using namespace drive;

namespace {

constexpr int kFrames = 200;

/// Runs a frame and gives the time of the game's part of it, which `draw` ends.
double TimeFrame(Driver& game, const std::function<void()>& draw = DrawToTheEnd) {
    engine::clock::advance(Driver::kFrameSeconds);
    game.Server().Step(engine::clock::steadySeconds(), engine::clock::wallSeconds());
    return Milliseconds([&] {
        engine::update(Driver::kFrameSeconds);
        draw();
    });
}

/// One blended picture over the whole window, drawn as a frame of the game is. It is drawn between the game's
/// frames, so that a busy machine slows both alike.
class Yardstick {
public:
    Yardstick() : veil_(Veil()), frame_(engine::designToWindow(), {{}, engine::windowSize()}) {
        frame_.drawFrame({veil_, {{}, veil_->size()}}, {}, {});
    }

    double Draw() const {
        return Milliseconds([this] {
            engine::gpu::present(frame_, engine::windowSize(), {{}, engine::windowSize()});
            glFinish();
        });
    }

private:
    static engine::Ref<engine::Texture> Veil() {
        const auto width = static_cast<int>(kDesignSize.width);
        const auto height = static_cast<int>(kDesignSize.height);
        engine::Image veil{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 128)};
        return engine::make<engine::Texture>(std::move(veil));
    }

    engine::Ref<engine::Texture> veil_;
    engine::Renderer frame_;
};

/// What the renderer is given: the batches, the textures they switch between, the quads and the pixels they cover.
void DescribeFrame(const char* scene) {
    const engine::Renderer frame = engine::collectFrame();
    std::set<const engine::Texture*> textures;
    for (const auto& batch : frame.batches()) textures.insert(batch.texture);
    const auto& vertices = frame.vertices();
    // The quads' area, by the shoelace formula.
    const auto pixelsOf = [&vertices](size_t quad) {
        double twice = 0;
        for (size_t i = 0; i < 4; ++i) {
            const engine::Point a = vertices[quad * 4 + i].position;
            const engine::Point b = vertices[quad * 4 + (i + 1) % 4].position;
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) / 2;
    };
    const Size window = engine::windowSize();
    const double windowPixels = window.width * window.height;
    const bool listed = std::getenv("GAVO_BENCH_BATCHES") != nullptr;
    double pixels = 0;
    size_t quad = 0;
    for (const auto& batch : frame.batches()) {
        double own = 0;
        for (const size_t end = quad + batch.quads; quad < end; ++quad) own += pixelsOf(quad);
        pixels += own;
        if (listed) {
            std::printf("    %3zu %5.3f %s%s\n", batch.quads, own / windowPixels,
                        batch.texture ? batch.texture->name().c_str() : "(fill)", batch.blended ? "" : " opaque");
        }
    }
    std::printf("%s: %zu batches over %zu textures for %zu quads, %.2f windows of pixels\n", scene,
                frame.batches().size(), textures.size(), vertices.size() / 4, pixels / windowPixels);
}

/// The median of the game's frames against the median of the yardstick's, taken in turns. Each timed frame follows
/// one of its own kind, as it would on its own, so that neither finds its pictures out of the caches.
void ReportFrame(Driver& game, const char* scene, double limit) {
    DescribeFrame(scene);
    const Yardstick yardstick;
    std::vector<double> frames;
    std::vector<double> yardsticks;
    for (int i = 0; i < kFrames; ++i) {
        yardstick.Draw();
        yardsticks.push_back(yardstick.Draw());
        TimeFrame(game);
        frames.push_back(TimeFrame(game));
    }
    const double time = Percentile(frames, 50);
    const double against = Percentile(yardsticks, 50);
    Report(Format("a frame of %s: %.2f ms, against %.2f", scene, time, against), time / against, "x", limit);
}

void MeasureFrames() {
    Driver game;
    EnterHall(game);
    ReportFrame(game, "the hall", 3);
    JoinTable(game);
    for (int street = 0; street < 3; ++street) PlayStreet(game);
    AwaitOwnTurn(game);
    ReportFrame(game, "a table in mid-round", 2.5);

    const Point card = PointOfCard(CardsIn(kHandRow).substr(0, 2));
    const Point target(568, 400);
    game.Press(card);
    game.Move(card + Point(0, 30));
    engine::input::touchMove(0, target);
    const auto isUnderFinger = [target](const CZunCardNd* slot) { return slot->worldBounds().contains(target); };
    int frames = 0;
    for (; frames < 60 && std::ranges::none_of(Visible<CZunCardNd>(), isUnderFinger); ++frames) game.Frame();
    Report("frames by which a card lags the finger", frames, "", 0);
}

/// Fresh starts of the game for each screen's figures: its first opening depends on what is not yet decoded.
constexpr int kStarts = 5;
/// Frames of the hall before a screen is opened, about as soon as a player's finger gets there. The game draws every
/// frame from its start; the driver reaches the hall without drawing, so these frames stand in for that too.
constexpr int kFramesBeforeOpening = 30;

/// `only`, when given, is part of the names of the screens to open.
void MeasureOpening(std::string_view only) {
    for (const auto& [name, open] : ScreensToOpen()) {
        if (std::string_view(name).find(only) == std::string_view::npos) continue;
        std::vector<double> first;
        std::vector<double> again;
        for (int start = 0; start < kStarts; ++start) {
            Driver game;
            EnterHall(game);
            for (int frame = 0; frame < kFramesBeforeOpening; ++frame) TimeFrame(game);
            for (std::vector<double>* times : {&first, &again}) {
                times->push_back(Milliseconds(open) + TimeFrame(game));
                for (int frame = 0; frame < 60; ++frame) TimeFrame(game);
                g_stage->PopIfNot(g_stage->GetLayer(StageTag::Hall));
                game.Wait(2);
            }
        }
        const auto median = [](const std::vector<double>& times) { return Percentile(times, 50); };
        Report(Format("opening and drawing %s the first time, median of %d starts", name, kStarts), median(first), "ms",
               33);
        Report(Format("opening and drawing %s again, median of %d starts", name, kStarts), median(again), "ms", 16);
    }
}

double ScrollingFrame(Driver& game, int rows) {
    ClearStage();
    CZunLayer* screen = PushBlankScreen();
    screen->Add(Picture("BigBkg/bkg_General.png")).Centered();
    CZunView* list = screen->Add(CZunView::create({500, 480})).At(318, 80);
    for (int row = 0; row < rows; ++row) {
        CZunCell* cell = CZunCell::create("BtnImg/btn_friendlist01.png");
        cell->Add(RoundAvatar::create("ImgHead/head02.png", 64)->WithRing()).At(44, 40).Z(2);
        cell->Add(OutlinedText(Format("第%d名的玩家", row), 24)).At(90, 26).Z(2);
        list->AddViewCell(cell);
    }
    list->NtfLayoutCell2();
    game.Press({400, 200});
    return Median(kFrames, [&, frame = 0]() mutable {
        engine::input::touchMove(0, {400, 200 + 6 * std::abs(++frame % 40 - 20)});
        return TimeFrame(game);
    });
}

void MeasureLists() {
    Driver game;
    const double few = ScrollingFrame(game, 10);
    const double many = ScrollingFrame(game, 100);
    Report(Format("a frame of a scrolling list of 100: %.2f ms, against %.2f for 10", many, few), many / few, "x", 1.3);
}

size_t RoundsPlayed() {
    size_t rounds = 0;
    for (const CZnTableHis& table : g_pDTMng->history) rounds += table.rounds.size();
    return rounds;
}

void KeepFourTables(Driver& game) {
    for (int tries = 0; tries < 10 && g_pDTMng->runningTables.size() < 4; ++tries) {
        CZnCSQuik::PostToSever(JoinKind::AddLevel, GetBoardMap().begin()->first);
        game.Wait(3);
    }
}

/// Lets auto-play and the house players play, and sits down again wherever the player is sent home.
void PlayRounds(Driver& game, size_t rounds) {
    while (RoundsPlayed() < rounds) {
        KeepFourTables(game);
        game.Wait(5);
        DrawToTheEnd();
    }
}

/// Which pictures are cached depends on the moment, and not on how long the game has run.
double HeapWithoutCaches() {
    engine::Texture::purgeUnused();
    return HeapMegabytes();
}

void MeasureFourTables() {
    DrawToTheEnd();
    const double bareWindow = ResidentMegabytes();
    Driver game;
    game.Server().options.forTests = false;
    server::SetValue(game.Server(), Me(game), CZnVType::Coins, 100'000'000);
    EnterHall(game);
    PlayRounds(game, 20);

    KeepFourTables(game);
    std::vector<double> times;
    while (times.size() < 5000) times.push_back(TimeFrame(game, [] { engine::collectFrame(); }));
    Report("the game's own work in a frame with four tables, median", Percentile(times, 50), "ms", 0.5);
    Report("the game's own work in a frame with four tables, 99th percentile", Percentile(times, 99), "ms", 2);

    const double settled = ResidentMegabytes();
    Report(Format("memory with four tables, above a bare window's %.0f", bareWindow), settled - bareWindow, "MB", 100);
    const double before = HeapWithoutCaches();
    PlayRounds(game, RoundsPlayed() + 200);
    Report("growth of the heap over 200 more hands, their history included", HeapWithoutCaches() - before, "MB", 1);
}

/// What the process that MeasureStart times does.
void ShowFirstFrame(const char* dataFolder) {
    desktop::DrawOffScreen();
    std::optional<desktop::RunningGame> game;
    if (dataFolder) game.emplace(desktop::LaunchOptions{.dataFolder = dataFolder});
    engine::update(0);
    DrawToTheEnd();
    std::_Exit(0);
}

void MeasureStart() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const auto time = [&](const std::string& folder) {
        const std::string command = "'" + program.string() + "' --first-frame " + folder;
        return Median(9, [&] { return Milliseconds([&] { static_cast<void>(std::system(command.c_str())); }); });
    };
    const double bare = time("");
    const double game = time("'" + (program.parent_path().parent_path() / "start-data").string() + "'");
    Report(Format("start to first frame: %.0f ms, against %.0f for a bare window", game, bare), game / bare, "x", 2);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only == "--first-frame") ShowFirstFrame(argv[2]);
    const std::string_view screen = argc > 2 ? argv[2] : "";

    const std::pair<std::string_view, std::function<void()>> groups[] = {
        {"tables", MeasureFourTables},
        {"start", MeasureStart},
        {"frames", MeasureFrames},
        {"lists", MeasureLists},
        {"opening", [screen] { MeasureOpening(screen); }}};
    if (!only.empty() && std::ranges::count(groups, only, [](const auto& group) { return group.first; }) == 0) {
        std::puts("usage: gavo-game-bench [tables|start|frames|lists|opening [PART OF A SCREEN'S NAME]]");
        return only == "--help" ? 0 : 2;
    }
    desktop::DrawOffScreen();
    std::printf("Drawn by %s. Frames are measured against one blended full-window picture.\n",
                glGetString(GL_RENDERER));
    for (const auto& [name, measure] : groups) {
        if (only.empty() || only == name) measure();
    }
}
