/*
 * Takes the game through launch, sleep, wake and shutdown. Launch gets the resource pack in place
 * and opened, then starts analytics and sockets, registers the handlers, creates the shared
 * managers and only then runs the stage. Sleep and Wake are counterparts around the engine's
 * animation and sound. The destructor takes the network, the managers and the engine's services
 * down again.
 */
#include "platform/shell/Application.h"

#include <cstdlib>

#include "GavoCtrl/text/FaceIcon.h"
#include "GavoUtil/BuildSwitches.h"
#include "GavoUtil/Clock.h"
#include "GavoUtil/FileData.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "GavoUtil/WebDelegate.h"
#include "GavoUtil/formats/ResourcePack.h"
#include "config/TableMng.h"
#include "engine/base/Clock.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "model/flow/Machine.h"
#include "model/flow/Notifications.h"
#include "model/player/ValueWatch.h"
#include "model/store/DataStore.h"
#include "net/Connection.h"
#include "net/socket/SocketCalls.h"
#include "platform/FileLookup.h"
#include "platform/account/GameAccount.h"
#include "platform/analytics/Analytics.h"
#include "platform/update/DownloadThread.h"
#include "stage/Stage.h"

namespace {

/// The version of the resources in the package. Updates are numbered above it.
constexpr int kPackagedVersion = 300;

/// Copies a file of the application package into the writable folder, whole or not at all.
bool copyData(std::string_view name) {
    const auto bytes = engine::readWholeFile(engine::files::packageFolder() / name);
    // If the package has no such file, nothing is written and an older copy stays as it was.
    return bytes && engine::writeFileSafely(engine::files::writableFolder() / name, *bytes);
}

/// The copy is made on the first launch, and again whenever it has been damaged since.
void InstallPack() {
    const std::string copy = GetWritablePath().append(kResourcePackName);
    // Only a pack marked as copied is checked for damage. Before the first successful copy the
    // mark is not above 0, and the code goes straight to copying.
    if (GetZunInt(setting::kPackCopied) > 0) {
        const std::optional<std::string> damage = ResourcePack::FindDamage(copy);
        if (!damage) return;
        ZunPrint(CZnLogLvl::Warn, "%s is damaged (%s); it is copied again.", copy.c_str(), damage->c_str());
    }
    const int64_t start = engine::clock::wallSeconds();
    if (!copyData(kResourcePackName)) {
        ZunPrint(CZnLogLvl::Error, "The resource pack could not be copied; the next launch tries again.");
        // The mark is left alone. After a failed first copy it is still unset, and after a failed
        // repair the next check finds the damage again, so both lead to a new attempt.
        return;
    }
    // Set only after the copy has succeeded, so a launch cut short before this point copies again.
    SetZunInt(setting::kPackCopied, 1);
    EngineLog("cost:%ld", static_cast<long>(engine::clock::wallSeconds() - start));
}

}  // namespace

GavoApplication::GavoApplication() {
    // Seeds the drand48 family from the clock, so that runs begun in different seconds draw
    // different numbers.
    srand48(static_cast<long>(engine::clock::wallSeconds()));
}

bool GavoApplication::didFinishLaunching() {
    // A failed copy does not end the launch by itself; whether the pack can be opened below
    // decides that.
    InstallPack();
    FinishInterruptedUpdate();
    // Leaves before any service, manager or stage is set up. WhyNotLaunched can then give the
    // reason.
    if (!OpenResource(kResourcePackName)) return false;
    UseUpdateFolder(!IsOnLocalRes());
    // Raises the stored version to the package's but does not lower it: 0 becomes 300, while 305
    // from an update stays.
    if (GetZunInt(setting::kLocalVersion) < kPackagedVersion) SetZunInt(setting::kLocalVersion, kPackagedVersion);

    g_GmAnaly->InitGmAnaly();
    ZunWSAStartup();

    RegAllNetMsgEvn();
    RegAllIconAnima();
    RegAllPropDTProc();

    // The managers are created before the stage, so they are there when it is built and the game
    // starts.
    CZunDTMng::create();
    CTableMng::create();
    CZunGmAcc::CreateGmAcc();

    engine::showFrameStatistics(GetZunBool(setting::kShowFps));
    engine::runScene(CZunStage::CreateStage());
    g_stage->start_game();
    g_GmAnaly->NtfOnEvent("显示游戏主界面");
    return true;
}

void GavoApplication::Sleep(const char* event) {
    // The game is told and its table history saved while the engine is still running; animation
    // and sound stop last.
    NtfAppSleep();
    // A launch that ended early has not created this manager, hence the test.
    if (g_pDTMng) g_pDTMng->SaveTableHis();
    g_GmAnaly->NtfOnEvent(event);
    engine::stopAnimation();
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();
}

void GavoApplication::Wake(const char* event) {
    g_GmAnaly->NtfOnEvent(event);
    engine::startAnimation();
    // Tables are played without music.
    const bool atTable = g_stage && g_stage->GetTableLyrMng();
    // With no stored choice, music counts as on.
    if (GetZunBool(setting::kMusicOn, true) && !atTable) engine::audio::resumeMusic();
    engine::audio::resumeAllEffects();
    // Comes after the engine has been started again, the reverse of the order in Sleep.
    NtfAppWakeup();
    OnWakeupCall();
}

GavoApplication::~GavoApplication() {
    // The client's connection goes before the socket layer beneath it is cleaned up.
    DestroyClientNet();
    ZunWSACleanup();
    CZunDTMng::destroy();
    CTableMng::destroy();
    CZunGmAcc::DestroyGmAcc();
    engine::audio::shutDown();

    // Leaves nothing behind for a further launch in the same process.
    WebDelegate::sharedInstance()->CancelAll();
    // Follows CancelAll, so that requests are cancelled while the HTTP service is still up.
    engine::http::shutDown();
    engine::settings::close();
    CloseResources();
    ClearSCTmDif();
    g_in_gm = false;
}

std::string WhyNotLaunched() {
    const std::string copy = GetWritablePath().append(kResourcePackName);
    // The pack is examined afresh. If no damage is found although it would not open, kUnreadable
    // serves as the reason, so the brackets are not left without one.
    return copy + " cannot be used (" +
           ResourcePack::FindDamage(copy).value_or(std::string(ResourcePack::kUnreadable)) + ")";
}

void OnWakeupCall(bool linkRestored) {
    // Without a stage there is no state machine to tell, and the wake is dropped. linkRestored
    // travels inside the event, for the machine's current state to act on.
    if (g_stage) g_stage->Machine().process_event(CEvnWakeup(linkRestored));
}
