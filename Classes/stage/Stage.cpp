/*
 * Builds the scene and runs the game's frame. init makes the player records, the root of the
 * screens, the banner, the states and the connection, and schedules updateStage. From then on a
 * frame serves the connection, applies the notifications, steps the state machine, and last looks
 * after the banner, the debug console and the unused textures. The signal handler shares only an
 * atomic flag with the frame, which turns it into a reset of the connection.
 */
#include "stage/Stage.h"

#include <atomic>
#include <csignal>

#include "GavoUtil/Clock.h"
#include "GavoUtil/Log.h"
#include "model/flow/Machine.h"
#include "model/flow/Notifications.h"
#include "model/player/Player.h"
#include "net/Connection.h"
#include "platform/account/GameAccount.h"
#include "stage/Banner.h"
#include "stage/ChatCommands.h"
#include "stage/DebugConsole.h"

CZunStage* g_stage = nullptr;
std::unique_ptr<CZunGmPly> g_pGmPly;

namespace {

/// A longer frame is skipped, so that a stall does not reach the game as one huge step.
constexpr float kLongestFrameSeconds = 0.5f;
constexpr int kSecondsBetweenPurges = 119;

// Written from a signal handler, which can interrupt other code at any point, so it is atomic and
// the handler does nothing but set it.
std::atomic<bool> g_pipeBroke = false;

/// Makes a write on a broken socket fail instead of ending the process.
void CatchBrokenPipes() {
    g_pipeBroke = false;
    struct sigaction action = {};
    action.sa_handler = [](int) { g_pipeBroke = true; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace

CZunStage* CZunStage::CreateStage() {
    return g_stage ? g_stage : engine::create<CZunStage>();
}

// The machine is built before g_stage is set, so it gets the stage as an argument. g_stage is set
// here and not after creation, so that what init calls already finds the stage through it.
CZunStage::CZunStage() : machine_(std::make_unique<CZunMachine>(this)) {
    g_stage = this;
}

CZunStage::~CZunStage() {
    // Reset by hand while g_stage is still set, so that the destructors of the machine and the
    // player records can reach the stage. Left to the destruction of members, the machine would
    // outlive both records.
    machine_.reset();
    g_pGmPly.reset();
    g_pSelf.reset();
    g_stage = nullptr;
}

bool CZunStage::init() {
    CatchBrokenPipes();
    g_pGmPly = std::make_unique<CZunGmPly>();
    g_pSelf = std::make_unique<CZunGmPly>();
    RegDebugCMD();

    setSize(kDesignSize);
    root_ = AddTo(this, engine::create<CZunLyrRoot>()).Z(100);
    banner_ =
        AddTo(this, CZunRolTxt::create()).At(width() / 2, 607, anchor::kBottom).Z(10000).Tag(StageTag::Banner).Hidden();

    RegisterStates();
    CreateClientNet();
    schedule(&CZunStage::updateStage);
    g_GmAcc->InitThirdPartSDK();
    return true;
}

void CZunStage::start_game() {
    machine_->trans_state("CZunGmIdle");
}

void CZunStage::trans_to(const CZunState& state) {
    machine_->trans_state(state);
}

void CZunStage::PushLayer(CZunLayer* layer, StageTag tag, bool popTop) {
    layer->setTag(tag);
    root_->pushLayer(layer, popTop);
}

void CZunStage::PopIfNot(const CZunLayer* kept, bool doPop) {
    if (doPop) root_->popIfNot(kept);
}

std::vector<CZunLayer*> CZunStage::LayersTagged(StageTag tag) const {
    std::vector<CZunLayer*> layers;
    for (Node* node : root_->children()) {
        auto* layer = node->tag() == static_cast<int>(tag) ? dynamic_cast<CZunLayer*>(node) : nullptr;
        if (!layer) continue;
        const bool open = root_->IsStacked(layer) && !layer->IsClosing();
        // An open screen goes to the front, so GetLayer, which takes the first match, prefers it
        // to one in its exit animation. Children closing A, open B, closing C give B, A, C; two
        // open ones come out in reverse order.
        layers.insert(open ? layers.begin() : layers.end(), layer);
    }
    return layers;
}

void CZunStage::ShowRollText(bool visible) {
    banner_->setVisible(visible);
}

void CZunStage::ResetRoll() {
    banner_->ResartRoll();
}

void CZunStage::RegDebugCMD() {
    NtfRegGmCmdfunc("debug", Callback<void(const std::vector<std::string>&)>(this, &CZunStage::NtfShowDebug));
}

void CZunStage::NtfShowDebug() {
    if (DebugConsole* console = root_->Console()) console->SetOpen(true);
}

void CZunStage::updateStage(float seconds) {
    // A skipped frame does none of the work below, the connection's included, and exactly 0.5
    // counts as too long. A broken pipe stays noted for the next frame.
    if (seconds >= kLongestFrameSeconds) return;

    // The note of a broken pipe is taken on the first frame after it, with or without a link to reset.
    const bool pipeBroke = g_pipeBroke.exchange(false);
    if (g_GmNet2) UpdateConnection(pipeBroke);
    DoApplyNtf();
    machine_->update_delay(seconds);
    machine_->process_event(CEvnUpdate(seconds));
    banner_->ShowTips(!root_->child(StageTag::Tables));  // they would hide the tables' switch buttons for good
    if (banner_->isVisible()) banner_->UpdateRoll();
    PassOnDebugLines();
    PurgeTexturesWhenDue();
}

void CZunStage::UpdateConnection(bool pipeBroke) {
    if (pipeBroke) g_GmNet2->Resetconnect();
    g_GmNet2->NtfApplyMsg();
    g_GmNet2->UpdateNet();
    if (g_GmNet2->IsMsgBxActive()) ShowNetErMsg();
}

void CZunStage::PassOnDebugLines() {
    DebugConsole* console = root_->Console();
    for (const std::string& line : GetTempDebug()) {
        if (console) console->AddDebugMsgW(line);
    }
}

void CZunStage::PurgeTexturesWhenDue() {
    const int64_t now = GetCurTM();
    if (!last_purge_) last_purge_ = now;
    // The first frame only starts the count. A difference of 119 still returns and 120 purges,
    // after which the count starts again from now.
    if (now - *last_purge_ <= kSecondsBetweenPurges) return;
    engine::Texture::purgeUnused();
    last_purge_ = now;
}
