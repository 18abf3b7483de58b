#pragma once

#include <array>
#include <list>
#include <string_view>
#include <vector>

#include "GavoCtrl/GavoLayer.h"
#include "model/rules/JoinFlag.h"
#include "model/rules/Settlement.h"
#include "screens/table/TouchList.h"
#include "screens/table/chat/ChatRules.h"
#include "screens/table/screen/PickMessage.h"
#include "screens/table/seat/SeatOwner.h"

class CZunButton;
class CZunJoin;
class CZunLyrAnti;
class CZunLyrRightCard;
class CZunLyrSeat;
class CZunMessageBox;
class CZunTable;
class CZunTableMng;
class CZunTableMngTop;
class CZunText;
class DiscardPile;
struct CZnTableHis;
enum class BoxStyle;
enum class ChipPurchase : uint16_t;

/// The screen of one running table. The table manager holds up to four, and hands each its notices and touches.
/// It keeps no cards of its own: it draws the table's model, and holds only the placement that is not yet sent.
class CZunLyrTable final : public CZunLayer, public SeatOwner {
public:
    /// The children that come and go.
    enum Child {
        kCloseTip = 3,
        kFantasyBoard = 4,
        kWorldChat = 23,
        kTableChat = 25,
        kTableInformation = 26,
        kSpectatorList = 27,
        kPlayerPopup = 28,
        kThrownItem = 29,
        kDealCountdown = 32,
        kMessageBox = 76,
        kTableType = 77,
        kAutoPlayTip = 78,
        kLevelUp = 79,
        kCardCounter = 80,
        kBreakTime = 81,
        kBreakWord = 82,
        kFirstChipAmount = 106,  ///< One for each flight of chips.
    };

    explicit CZunLyrTable(int32_t tableId) : table_id_(tableId) {}
    static CZunLyrTable* create(int32_t tableId) { return engine::create<CZunLyrTable>(tableId); }

    // Look-ups, each null when there is none; and the players: TableScreen.cpp.

    int32_t TableId() const override { return table_id_; }
    CZunTableMng* GetParent() const;
    CZunTableMngTop* GetTopBar() const;
    /// The place of this table's button in the top bar.
    int GetSwitchIndex() const;
    CZunTable* GetTable() const override;
    /// Null for a spectator.
    CZunJoin* GetJoinSelf() const override;
    CZunJoin* GetJoinInMe(int32_t accountId) const override;
    CZunLyrSeat* GetSeatLyr(CZnSeatId seat) const;
    CZunLyrSeat* GetSeatLyrBy(int32_t accountId) const;
    CZnSeatId GetSeatIndex(int32_t accountId) const;
    bool IsActiveTBL() const override;

    /// Builds the screen from the model, after a join reply.
    bool InitLyrTable();
    /// After a reconnect; `forced` when the own hand is no longer the one on screen.
    void RecvRefTable(bool forced);
    /// Draws the cards anew in the style that the player has just chosen.
    void RefFourColorCrd();
    void RecvAddNewJoin(int32_t accountId);
    void RecvDropJoin(int32_t accountId);
    void RecvPlayflag(int32_t accountId, JoinFlags before);
    /// Whether the chips are the own player's.
    bool RecvJetonChanged(int32_t accountId, int32_t chips);
    void OnClickPlayerIcon(CZnSeatId seat, int32_t accountId) override;

    // Touches, slides and panels: TableTouch.cpp.

    void PushTouchLyr(CZunLayer* layer, bool atBack);
    bool OnTouchBegan(const Touch& touch) override;
    /// False for a move that nothing used, which may be a swipe.
    bool OnTouchMoved(const Touch& touch) override;
    bool OnTouchEnded(const Touch& touch) override;
    bool OnTouchCancelled(const Touch& touch) override;
    bool touchBegan(const Touch&) override { return false; }
    /// Draws the dragged card over everything else.
    void DrawTop(engine::Renderer& renderer);

    void RunLeftEnter() { Enter(-1); }
    void RunRightEnter() { Enter(1); }
    void RunLeftExit() { Exit(-1); }
    void RunRightExit() { Exit(1); }
    bool IsSliding() const { return sliding_; }
    /// Ends any slide at once, with the screen shown in its place or else hidden.
    void Rest(bool shown);

    /// Whether the panel was open.
    bool ClosePanel(Child panel);
    /// Closes the two chat panels; whether one was open.
    bool CloseSomeLyr() override;
    void ClosePlayerPopup() override { ClosePanel(kPlayerPopup); }
    void CloseOtherLyr(Child kept);
    /// Keeps the next gesture from the manager's own buttons, which a panel covers.
    void NtfEnableTopTouch();

    // The course of a round: TableRound.cpp.

    void RecvWillDeal(int seconds);
    void RecvStartGame(int32_t dealerId);
    void RecvHandCard();
    void StartDealCardAnima(const CZunJoin& join);
    void SeatDealfinish(CZunLyrSeat& seat, const CZunJoin& join) override;
    void RecvShowPicked(int32_t accountId, int newDiscards);
    void RecvAntiPickOver(int32_t accountId);
    void NtfSelfReady() override;
    void NtfRefDealProgress(int dealNumber) override;
    /// Lights this table's switch button when it is out of sight and the player has cards to place.
    void TryflashSwitch() override;

    PickLimit GetPickLimit() const override { return pick_limit_; }
    void SetPickLimit(PickLimit limit) override { pick_limit_ = limit; }
    /// The placement so far, which the server takes when the time runs out.
    bool SubmitTempPickToServer() override;
    /// False, with nothing changed, when the wrong number of cards is placed. Once the street's placement has gone,
    /// true and nothing sent.
    bool TrySendPickToServer();
    /// Sends a final placement, unless one has gone since the server last dealt the player cards; whether it went.
    bool SendPick(const CZnPickArg& pick);
    void AutoPlaceCards();

    void CreateAntiHandLyr() override;
    void RemoveAntiLyr();
    void SaveTempPickAnti(std::span<const CZnPickCrd> rows) { fantasy_rows_.assign(rows.begin(), rows.end()); }
    /// Also mirrors the rows onto the own seat.
    void RecvTempPickAnti(std::span<const CZnPickCrd> rows);

    // Buttons, the discards and tips: TableControls.cpp. They are laid out in TableLayout.cpp.

    void RefBottons() override;
    /// Hides what would lie under the Fantasy Land board, or shows it again.
    void ShowBottons(bool show);
    void ShowBTNSubmit(bool show) override;
    void ShowBTNAutoPick(bool enable) override;
    void ShowBTNAnti(bool show) override;
    /// The own hand's row shows only while it holds a street's cards.
    void ShowMyHandCrdBkg(const CZunJoin* join) override;
    void ResetQipai() override;
    void SimClickLeaveBtn();
    /// Any touch takes the cards back from auto-play.
    void CancelTuoGuan();
    void ShowTuoCancelTips(bool show) override;
    void RecvLevelUp();
    void RecvReturn(std::string_view text) { AddTipsW(text, 1); }
    void ShowTableTipsW(std::string_view text);
    void ShowTableTipsA(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The panels around the table: TablePanels.cpp; and the chat: chat/TableTalk.cpp.

    CZunLyrRightCard& Counter() const override { return *counter_; }
    /// Lights every card of the counter again.
    void ClearCardHelp();
    void RecvUseItem(const CZnUsItmArg& thrown);
    void RecvJoinChat(const CZnChatA& chat);
    void RecvWorldChat(const CZnChatA& chat);
    /// What the chat drawer lists when it opens, oldest first.
    const std::list<CZnChatTblShow>& ChatLog() const { return chat_log_; }

    // Buying chips: TableRebuy.cpp.

    bool IsCanRebuy() const override;
    void ShowRebuyBtn(bool show) override;
    void ShowAddonBtn(bool show) override;
    void ShowRebuyTimeMsg(int seconds);

    // The own place, the ante and the break of a tournament: TableTournament.cpp.

    void RefTableAnte(int32_t ante);
    void RecvMyRankNum();
    void RefTableBaseInf();
    /// Asks for the tournament's detail the first time, and shows its break half a second later; afterwards shows it.
    void RecvReqChampInf() override;
    void RefMine() override { RecvReqChampInf(); }
    void CloseMidRestTimer() override;
    bool IsTableRest() const override;

    // The end of a round: TableSettlement.cpp.

    void RecvRoundOver(int32_t rebuyCost, int32_t rebuyCount);
    void AddfinishAnimaJn(CZnSeatId seat, const CZunJoin& join) override;
    bool HasSettlement() const override { return !settlement_.empty(); }
    /// The scores show when the last seat has ended its effects.
    void TryEnableScoreAima() override;
    /// Another way to show the scores, group by group.
    void UpdateScoreAnima();

    /// Counts down, and then closes the screen.
    void UpdateCloseTip(int seconds);
    static void OnRefTableFailed();

private:
    /// A check box that toggles one of the own flags on the server.
    struct Toggle {
        CZunButton* button = nullptr;
        Sprite* tick = nullptr;
        int64_t lastClick = -1;
    };

    bool init() override;
    bool SelfHas(JoinFlag flag) const;
    CZunLyrSeat& OwnSeat() const { return *seats_.back(); }
    void ShowAllJoins();
    void ClearAllSeat();
    /// Empties every seat but the one of this account.
    void ClearSeatExcept(int32_t accountId);
    void ClearSeatScoreEff();
    void RefSeat(CZunLyrSeat& seat, bool forced);
    void RefOwnSeat(CZunJoin& join, bool forced);
    void ClearTableSchedule();
    void ShowCloseTips();

    void Enter(float side);
    void Exit(float side);
    void Slide(Action motion, bool shownAfterwards);
    CZunLyrAnti* GetAntiLyr() const;
    CZunLayer* GetMsgBox() const;
    /// The Fantasy Land board while it takes touches.
    CZunLayer* GetTouchableAnti() const;
    /// The screen ignores touches while a panel opens.
    void LockBTN();
    void UnLockBTN() { SetBlocked(sliding_); }

    void NtfReadyToPlay();
    /// The placement has been revealed, or is of no more use.
    void EndPlacing();
    void RefWillDealTimer(float elapsed);
    void CloseWillDealTimer();
    void ShowDealer(int32_t dealerId);
    void ShowShuffleTitle();
    void UpdateOKBTN();

    void CreateUIItem();
    Placed<CZunButton> AddControl(CZunButton* button, Point corner, int z = 10);
    Placed<CZunButton> AddLabelledControl(std::string_view label, Point corner);
    Toggle AddToggle(std::string_view label, Point corner, int z, Callback<void(CZunButton*)> handler);
    void AddBTNSubmit();
    void AddQuickCard();
    void AddBTNQuickChangeTable();
    void AddBtnAutoIn();
    void AddBtnNextLeave();
    void AddBTNMatchDetail();
    void AddRebuyBtn();
    void AddAddonBtn();
    void AddBtnActiv();
    void AddBTNTableDetail();
    void AddBTNHistory();
    void AddBTNHorn();
    void AddBTNChat();
    void AddCardHelp();
    void AddQiPaiArea();
    void AddTopBaseInfo();
    void JudgeTableType();

    bool IsCoveredByFantasy() const;
    void ShowChangeLeave(bool show);
    void ShowAbandon(bool show);
    void RefDropHelp(int flying = 0);
    Node* AddTipsW(std::string_view text, float seconds);
    bool MayToggle(Toggle& toggle);
    void OnClickSubmit();
    void OnClickQuickCard() { AutoPlaceCards(); }
    void OnClickLeaveBtn();
    void OnClickSure();
    void OnClickQuickChangeBtn();
    void OnClickNextLeave();
    void OnClickAutoIn();
    void OnClickActivBtn();

    void InitCardHelp();
    void RefCardHelp();
    void OpenPanel(CZunLayer* panel, Child tag, int z);
    void OpenPlayerPopup(CZnSeatId seat, int32_t accountId);
    CZnTableHis GetTableHistory() const;
    void AppendChat(const CZnChatTblShow& line);
    void OnClickChat();
    void OnClickHornBtn();
    void OnClickTableDetail();
    void OnClickHistory();

    CZunMessageBox* ShowMsgBoxA(std::string_view title, std::string_view text, BoxStyle style);
    void RemoveMsgBx(bool force);
    void ShowNotEnoughMsg();
    void OnClickRebuy();
    void OnClickAddon();
    /// Asks the server for chips, and reports the event.
    void Buy(ChipPurchase purchase, const char* event) const;
    void OnClickRebuyNml();
    void OnClickRebuy1();
    void OnClickRebuy2();
    void OnClickSurRebuy();
    void OnClickBuyAddon();
    void OnClickCancelRebuy();
    void ShowAddonTM();
    void EnableAddonTMPicker();
    void CloseAddonTMPicker();
    void ShowAddonSeconds(int64_t seconds);

    void OnClickMatchDetail();
    void RequestRanking() const;
    void ShowMidRestTimer();
    void AddMidRestWord();
    void EnableRestTimePicker();

    void AddSeatScoreAnima(const CZunOverJn& record);
    void AddJnGrpScoreAnima(const CZnOverJnGrp& group);
    void UpdateRealScore();
    void EnableflyJeton();
    /// `flight` is 0 for the first pair of records, 1 and 2 for the two further ones of three players.
    void RunflyJetonAnima(CZunOverJn& first, CZunOverJn& second, int flight);
    void FlyChips(Point from, Point to);
    void RemoveJetonAnima(Node* chip);
    void RemoveAllFlyJeton();
    void RefSeatJeton();
    /// Takes away what the last round left on the table. The counter opens with it, unless `openCounter` is false.
    void RemoveForTableRef(bool openCounter = true);

    /// What the deal countdown holds while none runs.
    static constexpr float kDealCountdownSeconds = 3;
    /// A longer count from the server is cut to this, which a float counts down second by second and an int holds.
    static constexpr int kLongestDealCountdown = 24 * 60 * 60;

    const int32_t table_id_;
    std::array<CZunLyrSeat*, kSeatCount> seats_{};

    TouchList touch_list_;
    Weak<CZunLayer> touch_target_;
    Point last_touch_;
    bool sliding_ = false;

    float deal_seconds_left_ = kDealCountdownSeconds;
    PickLimit pick_limit_;
    std::vector<CZnPickCrd> fantasy_rows_;  // empty outside Fantasy Land
    bool pick_sent_ = false;                // the final placement of the cards last dealt has gone

    CZunButton* submit_ = nullptr;
    CZunButton* auto_place_ = nullptr;
    CZunButton* quick_change_ = nullptr;
    Toggle leave_after_round_;
    Toggle auto_buy_in_;
    DiscardPile* discards_ = nullptr;
    CZunText* ante_text_ = nullptr;
    std::vector<Weak<Node>> tips_;

    std::vector<CZunButton*> panel_buttons_;  // those that Fantasy Land hides
    CZunLyrRightCard* counter_ = nullptr;
    Sprite* chat_badge_ = nullptr;
    std::list<CZnChatTblShow> chat_log_;  // oldest first

    CZunButton* match_detail_ = nullptr;
    CZunText* place_text_ = nullptr;
    CZunButton* rebuy_ = nullptr;
    CZunButton* add_on_ = nullptr;
    CZunText* add_on_time_ = nullptr;
    int64_t add_on_end_ = 0;
    int64_t break_end_ = 0;
    bool champ_info_requested_ = false;

    std::vector<CZunOverJn> settlement_;  // the dealer first
    std::vector<CZnOverJnGrp> score_groups_;
    Node* flying_chips_ = nullptr;
    bool rebuy_offered_ = false;
    int64_t round_over_time_ = 0;
};

/// Hands a line of table chat to its screen, unless it is a spectator's and the player hides those.
void RecvTableChat(const CZnChatB& line);

/// Asks the server to let the player go.
void LeaveTable(int32_t tableId);
