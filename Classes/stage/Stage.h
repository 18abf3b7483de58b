#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/RechargeDelegate.h"
#include "stage/RootLayer.h"
#include "stage/StageTag.h"

class CZunGmPly;
class CZunMachine;
class CZunRolTxt;
class CZunState;
class CZunTableMng;
struct CZnChatA;
struct CZnChmpEnd;
struct NoticeRow;

/// The game's one scene. It holds the screens, the banner and the tips, drives the connection and the state machine
/// once a frame, and raises the prompts that can come whatever screen is open.
class CZunStage final : public Node, public RechargeDelegate {
public:
    /// Makes g_stage, unless it exists. The caller runs it as the scene.
    static CZunStage* CreateStage();
    CZunStage();
    ~CZunStage() override;
    bool init() override;

    // The game's states.

    void start_game();
    /// The switch waits for the state machine's next step.
    void trans_to(const CZunState& state);
    CZunMachine& Machine() const { return *machine_; }

    // The stack of screens; CZunLyrRoot describes each operation. Most screens need only those of stage/Screens.h.

    CZunLyrRoot* Root() const { return root_; }
    void PushLayer(CZunLayer* layer, StageTag tag, bool popTop = false);
    void TryPushLayer(CZunLayer* layer) { root_->tryPushLayer(layer); }
    void PutOnTop(CZunLayer* layer) { root_->PutLayerOnTop(layer); }
    void PopLayer() { root_->popLayer(); }
    void PopThis(CZunLayer* layer) { root_->popThis(layer); }
    void TryPopThis(const CZunLayer* layer) { root_->tryPopThis(layer); }
    void PopIfNot(const CZunLayer* kept, bool doPop = true);
    void PopAllIfNot(const CZunLayer* kept) { root_->popAllIfNot(kept); }
    void PopAllLyr() { root_->popAllLyr(); }
    void PopLyrByTag(StageTag tag) { PopThis(GetLayer(tag)); }
    CZunLayer* GetTop() const { return root_->frontLyr(); }
    /// The screen under the tag, be it open or still closing; null when there is none of that class.
    template <class T = CZunLayer>
    T* GetLayer(StageTag tag) const {
        for (CZunLayer* layer : LayersTagged(tag)) {
            if (auto* screen = dynamic_cast<T*>(layer)) return screen;
        }
        return nullptr;
    }
    /// Adds a node to the root outside the stack, with the node's own z and tag.
    void addScene(Node* node) { root_->addChild(node); }

    void LockTouch() { root_->SetLocked(true); }
    void UnlockTouch() { root_->SetLocked(false); }
    /// Tell every stacked screen that the player's coins, or fantasy beans, have changed.
    void UpdateDynamic() { root_->RefDynamicValue(); }
    void UpdateAntiReturn() { root_->RefAntiReturn(); }

    void ShowRollText(bool visible);
    void ResetRoll();
    /// Opens the debug console, in a build that has one.
    void NtfShowDebug();

    // Tips and prompts: StagePrompts.cpp.

    /// A line with colour markup that stays for the seconds, then rises and fades.
    void ShowTipsW(std::string_view text, float seconds);
    void ShowChampMsg(bool won);
    void RecvWorldChat(const CZnChatA& chat);
    void ShowNetErMsg();
    void RecvSvrShutdown();
    void RecvWaitMsg(int position, int queueLength);
    void RecvPlayInvite(int tableId, int ante, std::string_view inviter);
    void RecvInviteView(int tableId);
    void RecvVerError(const NoticeRow& notice, int requiredVersion);
    void ShowPayMsgBox();
    void TryExitApp();
    /// The player still sits at a table. The first report after a login goes back there and gives true; later ones
    /// only show the hall's button.
    bool AutoBackToTable();
    /// A join makes that return unnecessary.
    void CancelAutoBack() { auto_back_ = false; }

    // Calls on particular screens: StageScreens.cpp.

    /// Null while no table is open.
    CZunTableMng* GetTableLyrMng() const;
    void ShowChampOver(const CZnChmpEnd& result);
    void UpdateMailNum();
    void UpdateOffChatNum();
    void ShowBackTableBTN(bool show);

    // Players' photos: StageAvatars.cpp. RoundAvatar uses them for a screen.

    /// Whether the address is a new one.
    bool UpdateAvatarUrl(int accountId, const std::string& url);
    void RemoveAvatarUrl(int accountId) { avatar_urls_.erase(accountId); }
    std::string GetAvatarUrl(int accountId) const;
    /// Posts AvatarReady when the player has a photo: at once from the cache, or else after its download.
    void DisplayAvatar(int accountId);
    static void UploadAvatar(const std::string& url, std::string_view bytes);

    // StageRecharge.cpp.

    void requestTimeout() override;
    void rechargeFailed(int code, const std::string& text) override;
    void rechargeCancel(int code, const std::string& text) override;
    void rechargeResult(Result result, const std::string& name, int64_t amount) override;

    // Not called by the game.
    /// The server's help for a player without coins comes with its own notification, so this has nothing to show.
    void RecvBrokeSupply(int64_t /*coins*/) {}

private:
    friend void ClearGameData();

    /// Open screens before closing ones.
    std::vector<CZunLayer*> LayersTagged(StageTag tag) const;
    void RegDebugCMD();
    void RegisterStates();
    void updateStage(float seconds);
    void UpdateConnection(bool pipeBroke);
    void PassOnDebugLines();
    void PurgeTexturesWhenDue();

    /// A box that stays on top of whatever opens later, since the link has ended and its one way on is the login.
    void ShowReturnToLogin(std::string_view title, std::string_view text);
    void OnClickAccMore();
    void ResetLoginScreen();
    void OpenRechargePage();

    void DownloadAvatar(int accountId, const std::string& url);
    void OnAvatar(int result, int accountId, const std::string& url);
    void OnAvatarDownload(int result, int accountId, const std::string& body);

    CZunRolTxt* banner_ = nullptr;
    CZunLyrRoot* root_ = nullptr;
    std::unique_ptr<CZunMachine> machine_;
    std::vector<Weak<Node>> tips_;
    bool auto_back_ = true;
    /// The title and text of the last box that led back to the login.
    std::pair<std::string, std::string> return_prompt_;
    std::map<int, std::string> avatar_urls_;
    std::optional<int64_t> last_purge_;
};

/// Null before the launch and after the shut-down.
extern CZunStage* g_stage;
/// A second player record, which lives as long as g_pSelf does.
extern std::unique_ptr<CZunGmPly> g_pGmPly;

inline CZunStage* GetGameStage() {
    return g_stage;
}

/// Forgets the account's data, drops the connection and goes to the login state.
void ClearGameData();
/// Logs out first.
void NtfReturnToLogin();

/// 123 gives "1.2.3".
std::string GetVerStr(int version);
