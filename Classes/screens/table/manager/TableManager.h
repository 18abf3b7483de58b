#pragma once

#include <limits>
#include <set>
#include <string_view>
#include <vector>

#include "GavoCtrl/Clip.h"
#include "model/rules/JoinFlag.h"
#include "screens/table/TouchList.h"

class CZunJoin;
class CZunLyrTable;
class CZunTableMngTop;
struct CZnChatA;

/// The one stage layer under which the player's tables live. It shows one of them at a time, switches by a swipe or
/// by its top bar, and is where the server's notices find the screen of their table.
class CZunTableMng final : public CZunClip {
public:
    static constexpr int kMaxTables = 4;
    static constexpr int kNoTable = -1;
    enum Child { kTopBar = 100, kMenuButton, kStoreButton, kCoveredButton, kAddTableChooser };
    /// A table's screen is the child under its id plus this.
    static constexpr int kTableTagBase = 1000000;
    /// The tag of a table's screen. An id so large that the sum has no int gets the largest tag: the screens are
    /// found by their ids, so tags that are alike change nothing.
    static constexpr int TableTag(int32_t tableId) {
        return tableId > std::numeric_limits<int>::max() - kTableTagBase ? std::numeric_limits<int>::max()
                                                                         : kTableTagBase + tableId;
    }

    /// Pushed on the stage, hidden.
    static CZunTableMng* create();

    /// In the order of their switch buttons.
    const std::vector<CZunLyrTable*>& Tables() const { return tables_; }
    int GetTableNum() const { return static_cast<int>(tables_.size()); }
    CZunLyrTable* GetTableLyr(int32_t tableId) const;
    int GetLyrTableIndex(const CZunLyrTable* table) const;
    /// kNoTable when there is none.
    int ActiveIndex() const { return active_; }
    /// Null while the active index lies outside the tables, as it may while one closes.
    CZunLyrTable* GetActiveTable() const {
        return active_ >= 0 && active_ < GetTableNum() ? tables_[static_cast<size_t>(active_)] : nullptr;
    }
    /// 0 without an active table.
    int32_t GetCurTableID() const;
    /// The own join at the active table, or null.
    CZunJoin* GetJoinInfor() const;
    CZunTableMngTop& GetMngTop() const { return *top_bar_; }

    // Opening, switching and closing tables.

    /// A new table becomes the active one; one that exists is returned as it is.
    CZunLyrTable* AddTableLyr(int32_t tableId);
    /// Adds the table's button to the bar, and leaves the active table as it is.
    CZunLyrTable* AddTableBehind(int32_t tableId);
    /// Asks the server again for the tables at which the data store has the player seated and no screen shows.
    void BringBackOwnTables();
    /// Whether the table is one that BringBackOwnTables asked for, and comes while another is in sight.
    bool TakeReturning(int32_t tableId);
    /// Whether a switch began.
    bool MoveInTable(int index);
    void RemoveTableLyr(int32_t tableId);
    void DestroyTable(CZunLyrTable* table);
    void BackToMain();
    /// Shows the manager when the hall has made way.
    void NtfEnterScene2();
    void NtfExitScene() override;
    /// Calls off the exit.
    void ReuseMe();

    void OnClickAddTable();
    void CloseAddTable();
    /// Closes the active table's chat panels.
    void CloseTableTop();
    void ShowSomeBTN(bool show);

    // Notices from the server: TableNotices.cpp. One for a table without a screen does nothing.

    void NtfAddNewJoin(int32_t tableId, int32_t accountId);
    void NtfDropJoin(int32_t tableId, int32_t accountId);
    void NtfRecvPlayflag(int32_t tableId, int32_t accountId, JoinFlags before);
    void NtfWillDeal(int32_t tableId, int seconds);
    void NtfStartGame(int32_t tableId, int32_t dealerId);
    void NtfRecvHandCard(int32_t tableId);
    void NtfShowPicked(int32_t tableId, int32_t accountId, int newDiscards);
    void NtfAntiPickOver(int32_t tableId, int32_t accountId);
    void NtfRoundOver(int32_t tableId, int32_t rebuyCost, int32_t rebuyCount);
    /// Whether the chips are the own player's.
    bool NtfRecvJetonChanged(int32_t tableId, int32_t accountId, int32_t chips);
    void NtfShowRebuyTimeMsg(int32_t tableId, int seconds);
    void NtfRefAnte(int32_t tableId, int32_t ante);
    /// On the active table.
    void NtfRecvLevelUp();
    void NtfRecvReturn(int32_t tableId, std::string_view text);
    void NtfRefChampDetail(int32_t champId);
    void NtfRecvWorldChat(const CZnChatA& chat);
    /// Lists the line in that table's chat panel, if it is open, without logging it.
    void RefChatView(int32_t tableId, const CZnChatA& chat);
    void RefFourColorCrd();
    void RefTopBar(int32_t tableId);
    void RefDealNum(int32_t tableId);

    // Touches.

    /// The layer is offered touches before the tables, and before the layers pushed earlier.
    void PushTouchLyr(CZunLayer* layer) { touch_list_.PushFront(layer); }
    template <class T>
    Placed<T> AddLayer(T* layer, int z) {
        PushTouchLyr(layer);
        return Add(layer).Z(z);
    }
    /// The next gesture goes to the tables only.
    void SuppressOwnButtons() { own_buttons_suppressed_ = true; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    bool init() override;
    /// When no table is left.
    bool TryBackToMain();
    bool IsSliding() const;
    void FinishSlides();
    void AfterMoveInTable();
    /// Lights the switch button of a hidden table at which the player is about to be dealt in. False when the
    /// notice has nothing more to do: the player is not in that table's hand, or plays Fantasy Land past its deal.
    bool CallAttentionTo(const CZunLyrTable& table);
    bool TrySwipe(Point distance);
    void OnClickLeftMenu();
    void OnClickStoreBtn();

    std::vector<CZunLyrTable*> tables_;
    int active_ = kNoTable;
    CZunTableMngTop* top_bar_ = nullptr;

    TouchList touch_list_;
    Weak<CZunLayer> touch_target_;
    Touch gesture_;
    bool move_used_ = false;  // by a card or a control, so that the gesture is no swipe
    bool own_buttons_suppressed_ = false;
    std::set<int32_t> returning_;  // asked for by BringBackOwnTables, not come yet
};

/// The server has seated the player, or lets him watch. The table's model is filled.
void NtfJoinTableSuccess(int32_t tableId);
void NtfNewJoinSuccess(int32_t tableId, int32_t accountId);
void NtfRemoveJoin(int32_t tableId, int32_t accountId);

// Both are null when there is none.
CZunTableMng* FindTableManager();
CZunLyrTable* FindTableScreen(int32_t tableId);
