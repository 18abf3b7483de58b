/*
 * Holds the engine's one global state and runs the frame on it. update() runs posted work, steps
 * the timelines and releases what was kept for the frame; draw() has the scene and then the
 * overlay add themselves to a Renderer and presents the result. Both roots change only through
 * replaceRoot(), which stops the old tree before it starts the new one. Stopping the animation or
 * asking to quit merely sets a flag, which update(), draw() or the host reads.
 */
#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cmath>
#include <string>

#include "engine/actions/Timeline.h"
#include "engine/animation/SpriteSheet.h"
#include "engine/base/MainThread.h"
#include "engine/draw/Gpu.h"
#include "engine/draw/Snapshot.h"
#include "engine/input/Input.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

/// Draw calls, quads and frames a second, refreshed twice a second.
class StatisticsLabel final : public Label {
public:
    StatisticsLabel() : Label({}, {}, 18) {
        setAnchor(anchor::kLowerLeft);
        setPosition(6, 4);
        setOutline({0, 0, 0}, 2);
        startAnimating();
    }

private:
    void animate(float seconds) override {
        ++frames_;
        elapsed_ += seconds;
        // Averages over at least half a second: 30 frames in 0.5 seconds show as 60 fps.
        if (elapsed_ < 0.5f) return;
        const FrameStatistics frame = frameStatistics();
        setText(std::to_string(std::lround(frames_ / elapsed_)) + " fps  " + std::to_string(frame.drawCalls) +
                " calls  " + std::to_string(frame.quads) + " quads");
        frames_ = elapsed_ = 0;
    }

    float frames_ = 0;
    float elapsed_ = 0;
};

struct State {
    std::unique_ptr<Application> application;
    Ref<Node> scene;
    Ref<Node> overlay;
    Weak<Node> statisticsLabel;
    Size window = kDesignSize;
    FrameStatistics statistics;
    bool animating = true;
    bool inBackground = false;
    bool quitRequested = false;
};

/// Blocks from this size up get pages of their own, which go back to the system when freed.
[[maybe_unused]] constexpr int kOwnMappingBytes = 256 * 1024;

/// Never destroyed, like the frame's objects; shutDown() empties it.
State& state() {
    static auto& instance = *new State;
    return instance;
}

void replaceRoot(Ref<Node>& slot, Node* root) {
    // The old root is stopped first and kept until the frame's end, because the change may come
    // from a callback of a node inside it.
    if (slot) {
        setRootRunning(*slot, false);
        slot->keepUntilFrameEnd();
    }
    slot = root;
    if (root) setRootRunning(*root, true);
}

Rect viewport() {
    const Transform map = designToWindow();
    return {map.tx, map.ty, std::round(kDesignSize.width * map.a), std::round(kDesignSize.height * map.d)};
}

}  // namespace

bool start(std::unique_ptr<Application> application) {
#ifdef __GLIBC__
    // Decoded pictures are large and short-lived. By default the allocator raises its threshold for
    // mapping blocks of their own after the first is freed, and then keeps their freed room forever.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    // Stored before the launch, so that isStarted() is already true inside didFinishLaunching().
    // If the launch returns false, the application stays here until shutDown().
    state().application = std::move(application);
    return state().application->didFinishLaunching();
}

bool isStarted() {
    return state().application != nullptr;
}

void shutDown() {
    // The scene goes first: its nodes may still use what the application owns.
    replaceRoot(state().scene, nullptr);
    replaceRoot(state().overlay, nullptr);
    // Lets go of the old roots while the application still exists.
    releaseFrameObjects();
    state().application.reset();

    dropPostedWork();
    state() = {};
    // A second time, for what the application's destructor, the dropped work or the cleared state
    // has handed over since.
    releaseFrameObjects();
    input::reset();
    Timeline::forgetAll();
    frameCache::clear();
    font::clearCache();
    Texture::forgetAll();
    gpu::release();
}

void update(float seconds) {
    if (!state().animating) return;
    // Comes before the timelines, so an action started by posted work on a running node takes its
    // first step in this same update.
    runPostedWork();
    Timeline::stepAll(seconds);
    releaseFrameObjects();
}

Renderer collectFrame() {
    Renderer renderer(designToWindow(), viewport());
    for (Node* root : {state().scene.get(), state().overlay.get()}) {
        if (root) root->visit(renderer, {});
    }
    renderer.leaveOutHidden();
    renderer.joinAlike();
    // Counted after both passes, so the figures describe what is really sent to be drawn. Four
    // vertices make one quad.
    state().statistics = {static_cast<int>(renderer.batches().size()),
                          static_cast<int>(renderer.vertices().size() / 4)};
    return renderer;
}

void draw() {
    if (!state().animating) return;
    gpu::present(collectFrame(), state().window, viewport());
    Texture::uploadPreloaded();
}

Image renderWindowToImage() {
    return gpu::capture(collectFrame(), state().window, false);
}

// Uses no design scaling: one unit of the node's parent space is one pixel. The frame statistics
// stay untouched.
Image renderToImage(Node& node, int width, int height) {
    Renderer renderer({}, {0, 0, width, height});
    node.visit(renderer, {});
    return gpu::capture(renderer, {width, height}, true);
}

void enterBackground() {
    // The exchange lets a repeated call pass without a second notice. The started check comes
    // first, so the flag is not set while there is no application.
    if (!isStarted() || std::exchange(state().inBackground, true)) return;
    input::cancelTouches();
    state().application->didEnterBackground();
}

void enterForeground() {
    if (isStarted() && std::exchange(state().inBackground, false)) state().application->willEnterForeground();
}

void setWindowSize(int width, int height) {
    // At least one pixel each way keeps the scale in designToWindow() above zero, even for a
    // window reported as 0 by 0.
    state().window = {std::max(width, 1), std::max(height, 1)};
}

Size windowSize() {
    return state().window;
}

Transform designToWindow() {
    const Size window = state().window;
    // The smaller ratio makes the whole design fit, and the margin centres it. A design of 100 by
    // 50 in a window of 300 by 100 would get scale 2 and margins of 50 and 0.
    const float scale = std::min(window.width / kDesignSize.width, window.height / kDesignSize.height);
    const Point margin = window.center() - kDesignSize.center() * scale;
    return {scale, 0, 0, scale, std::round(margin.x), std::round(margin.y)};
}

void runScene(Node* scene) {
    replaceRoot(state().scene, scene);
}

Node* scene() {
    return state().scene;
}

Node* overlay() {
    // Made on first use, and made anew if asked for after shutDown().
    if (!state().overlay) replaceRoot(state().overlay, create());
    return state().overlay;
}

void stopAnimation() {
    state().animating = false;
}

void startAnimation() {
    state().animating = true;
}

bool isAnimating() {
    return state().animating;
}

void requestQuit() {
    state().quitRequested = true;
}

bool isQuitRequested() {
    return state().quitRequested;
}

FrameStatistics frameStatistics() {
    return state().statistics;
}

void showFrameStatistics(bool shown) {
    // Removing the old label first means that showing twice leaves one label. The reference is
    // weak, so it turns null when the overlay goes away.
    if (Node* label = state().statisticsLabel) label->removeFromParent();
    if (shown) overlay()->addChild(state().statisticsLabel = create<StatisticsLabel>(), 1000);
}

}  // namespace engine
