#pragma once

#include <span>

#include "GavoCtrl/GavoLayer.h"
#include "model/rules/JoinFlag.h"
#include "model/rules/Settlement.h"
#include "screens/table/TouchList.h"
#include "screens/table/cards/CardBoard.h"

class CZunButton;
class CZunJoin;
class PickTimer;
class SeatHead;
class SeatOwner;
struct SeatLayout;

/// One player's place at a table: three rows, the dealt hand, the head and the round's effects. Only the table screen
/// offers it touches, and it sends no placement itself.
class CZunLyrSeat final : public CZunLayer {
public:
    CZunLyrSeat(SeatOwner& table, CZnSeatId id);
    static CZunLyrSeat* create(SeatOwner& table, CZnSeatId id) { return engine::create<CZunLyrSeat>(table, id); }

    // Who sits here: Seat.cpp.

    CZnSeatId SeatId() const { return id_; }
    /// 0 for an empty seat.
    int32_t UserId() const { return user_id_; }
    CZunJoin* GetMyJoin() const;
    bool IsRealSelf() const;
    bool IsPlay() const;
    const SeatHead& Head() const { return *head_; }
    const PickTimer& Timer() const { return *timer_; }

    /// Builds the seat from the model, at whatever point of a round.
    void InitLyrSeat(CZunJoin* join);
    /// After a reconnect. Without `full` the player keeps the arrangement that he was working on.
    void RefSeatMine(CZunJoin& join, bool full);
    void ResetSeatLyr();
    void RefJetn(int32_t chips);
    void ShowPickTimer(const CZunJoin& join);
    /// Slides the name and the chips aside for the player's pop-up, or back when that closes.
    void MoveAnimate(bool aside);

    void AddFaceAnima(int expressionId, Point at);
    /// A flipped bubble ends at the point; another begins there.
    void AddChatToSeat(Node* text, Node* bubble, Point at, bool flipped);

    // Dealing and placing: SeatCards.cpp.

    /// A placed row, or with kHandRow the hand.
    CZunNdPoker& GetPokerNd(RowId id) const { return *rows_.at(RowIndex(id)); }
    int GetCurPickNum() const { return board_.GetCurPickNum(); }
    bool IsAllTurned() const;

    void StartDealAnima();
    void AutoPickUpCards();
    /// Sets the table's buttons by the number of placed cards, and reports the placement so far.
    void ChangeBTNSubPick();
    /// The placement has been sent, and no card moves any more.
    void LockDragOnPickup();
    void ShowPickedCard();
    /// Mirrors the arrangement of the Fantasy Land board.
    void RefPickAntiCrds(std::span<const CZnPickCrd> rows);
    /// The player has placed a Fantasy Land hand, which stays face down.
    void AntiPickOver();
    /// Takes this deal's cards back, and lays the hand out afresh.
    void RefSelfHandCard(const CZunJoin& join);
    /// The own arrangement as it stands; empty on another player's seat. The model holds only what was sent.
    CardBoard::Placement KeepPlacement() const;
    /// After the seat was built again from the model: the cards go back to where the player had put them.
    void RestorePlacement(const CardBoard::Placement& placement);

    bool OnTouchBegan(const Touch& touch) override;
    /// False unless a card or a button holds the touch, so that a swipe reaches the table manager.
    bool OnTouchMoved(const Touch& touch) override;
    bool OnTouchEnded(const Touch& touch) override;
    bool OnTouchCancelled(const Touch& touch) override;
    bool touchBegan(const Touch&) override { return false; }
    void DrawTopNode(engine::Renderer& renderer);

    // Between two hands: SeatWaiting.cpp.

    /// The join already holds its new flags.
    void RecvflagChange(JoinFlags before);
    void ReadyToPlay();
    void ClearSomeforReady();
    /// Starts a hand; the dealer's mark flies in.
    void ShowDealerImg(int32_t dealerId);
    /// The Fantasy Land frame.
    void ShowAnitEff(bool show);
    void ShowAntiButton(bool show, bool enabled);

    // The end of a round: SeatResult.cpp.

    void ShowRoundOver();
    /// Whether the effects that ShowRoundOver began have ended.
    bool IsAnimaOver() const { return round_effects_done_; }
    void AddScoreAnima(const CZunOverJn& record);
    /// The same, after which the scores fly to a point beside each row.
    void RunScoreAnima(const CZunOverJn& record, std::span<const Point, kRowCount> targets, float flightDelay);
    void ShowRealScore();
    void ShowCurScore(int score);
    void HideCurScore(float delay);
    void ClearScore();
    /// As ClearScore, but a hand that is still fouled keeps its mark.
    void ClearforRef();
    void ClearScoreEff();

private:
    enum Child {
        kFantasyGlow = 1005,
        kExpression,
        kChatText,
        kChatBubble,
        kFoulPicture = 1081,
        kFoulWord,
        kOutcome,
        kSitEffect = 1085
    };

    bool init() override;
    void AddHandRows();
    void AddPickTimerHeadInfor();
    void AddMarks();
    std::span<CZunNdPoker* const> PlacedRows() const { return std::span(rows_).first(kRowCount); }
    bool IsBottom() const { return id_ == CZnSeatId::Bottom; }
    bool IsCurActiveTBL() const;
    /// Plays the sound unless the table is out of sight.
    void SoundIfActive(std::string_view file) const;
    void TryStartTimer(const CZunJoin& join);
    void ShowInviteBtn(bool show);
    void ShowSitEffectPic();
    void OnClickInviteBtn();
    void OnClickSitDown();
    void OnClickIcon();
    void OnClickAntiBtn();

    bool CanRunDealAnima(const CZunJoin& join) const;
    void RunDealCardAnima();
    void FlyBacks(const CZunJoin& join);
    void ShowHandCard();
    void EndDeal();
    void StopDeal();
    /// The row in which a deal of that many cards lies, or null.
    CZunNdPoker* RowForDeal(int count) const;
    void InitHandCard(const CZunJoin& join);
    void ShowOtherHand(const CZunJoin& join);
    void ShowHandSider(const CZunJoin& join);
    void ShowHandBottom(const CZunJoin& join, bool flip);
    void InitPickedCard(const CZunJoin& join);
    CardBoard::Rules DragRules() const;
    void DisableHand() { GetPokerNd(kHandRow).LockAllCrdNd(); }
    /// Also takes back a card that is being dragged.
    void LockHandCard();
    void CancelPickUp();
    void ShowAntiCardBkg();
    void ClearHandCard();
    void ClearPickedCard();
    void ClearNewPick();

    void InitTips(const CZunJoin& join);
    /// Whether the player waits for something.
    bool RefHelpTips();
    void RecvReady();
    void ClearForWait();
    /// Takes away the cards, the marks and the timer.
    void ClearLastHand();
    void ResetDealerImg(bool show);
    void ShowAutoImg(bool show);

    void ShowBustAnti(const CZunJoin& join);
    /// These two return how long they take.
    float ShowBustEff();
    float AddWinOrLose(const CZunJoin& join, float delay);
    void AddRoundEff();
    void ShowOtherDrop(const CZunJoin& join);
    void RemoveDrop() { discards_->removeAllChildren(); }
    void ClearRowScores();

    SeatOwner& table_;
    const CZnSeatId id_;
    const SeatLayout& layout_;
    int32_t user_id_ = 0;

    CardBoard::RowNodes rows_{};
    CardBoard board_;
    CZunNdPoker* fan_ = nullptr;
    CZunNdPoker* three_backs_ = nullptr;  // a street's cards when they are another player's
    Node* flying_backs_ = nullptr;

    SeatHead* head_ = nullptr;
    PickTimer* timer_ = nullptr;
    CZunButton* invite_button_ = nullptr;
    CZunButton* fantasy_button_ = nullptr;  // only at the bottom
    Sprite* fantasy_word_ = nullptr;        // only at the sides
    Node* fantasy_mark_ = nullptr;
    Sprite* dealer_mark_ = nullptr;
    Sprite* auto_play_mark_ = nullptr;
    Node* waiting_tip_ = nullptr;
    Node* discards_ = nullptr;
    Node* round_score_ = nullptr;

    TouchList buttons_;
    Weak<CZunLayer> pressed_;

    bool rebuilt_ = true;  // the seat shows a hand that began before we looked
    bool deal_started_ = false;
    bool fantasy_hand_shown_ = false;
    bool dealt_ = false;  // there are cards to clear when the player is ready again
    bool round_effects_done_ = true;
    bool moved_aside_ = false;
};
