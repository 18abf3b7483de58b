#pragma once

#include <span>
#include <vector>

#include "model/rules/SeatId.h"
#include "screens/table/cards/CardSlot.h"

class CZunText;

/// A row of card slots: one of a seat's three rows, its dealt hand, or the backs of another player's hand.
/// The made-hand effect and the scores are in CardRowScores.cpp.
class CZunNdPoker final : public Node {
public:
    enum class BackLayout { Line, Fan };
    enum class ScoreFlight { Idle, Flying, Over };
    enum Child { kFirstSlot = 1000, kFirstEmptyPicture = 1014, kSettlementBox = 1028, kMadeHandEffect = 1030 };

    static CZunNdPoker* create(RowId id = RowId::None, SlotKind kind = SlotKind::None);

    RowId rowId = RowId::None;
    /// Copied into the slots whenever the row is cleared, and by RefWhereflag.
    SlotKind kind = SlotKind::None;

    // Building.

    /// Slots side by side, each over the picture of an empty place. They take their ids from `nextId`.
    void AddCardArea(float gap, Size cardSize, int count, int& nextId, bool keepPictureSize = false);
    /// Backs are drawn at the size of a side seat's, unless another is given.
    void AddBkgCard(BackLayout layout, Size cardSize, int count, Size backSize = {49, 66});
    /// Where the row accepts a dropped card, in its parent's space.
    void SetHitRect(Rect area) { hit_rect_ = area; }
    const Rect& HitRect() const { return hit_rect_; }

    // Slots.

    int SlotCount() const { return slot_count_; }
    CZunCardNd* GetCardNd(int index) const;
    /// From the left.
    std::vector<CZunCardNd*> GetCrdNds() const;
    static int GetCrdNdIndex(const CZunCardNd* slot) { return slot ? slot->tag() - kFirstSlot : CZunCardNd::kNoIndex; }
    /// Where the slot stands while it is not dragged.
    Point HomeOf(const CZunCardNd& slot) const { return {static_cast<float>(GetCrdNdIndex(&slot)) * pitch_, 0}; }

    void ClearPokerNd();
    /// Keeps the locked cards.
    void ClearUnlockedPokerNd();
    /// Takes the new-card marks off.
    void ClearPokerNdflag();
    void EnableEmpty();
    void LockAllCrdNd();
    void RefWhereflag();

    // Filling. Cards beyond the last slot are left out. Each card takes `nextIndex` as its hand index.

    /// A dealt hand, up to its first invalid card. Fewer than three cards are what a placement left over, and locked.
    void AddPokerCards(std::span<const CZnPickH> hand, bool flip) { Deal(hand, flip, false); }
    /// The same with the plain faces.
    void AddPokerCards2(std::span<const CZnPickH> hand, bool flip) { Deal(hand, flip, true); }
    /// A revealed row, locked. With `flipNew` the cards of this deal turn over.
    void AddPokerCards(int& nextIndex, const CZnPickCrd& row, bool flipNew);
    /// A row as it stands, packed to the left and locked. Without `all`, only the cards that the table has seen.
    void InitPokerCards(int& nextIndex, const CZnPickCrd& row, bool all);
    /// A Fantasy Land row. Returns the number of its cards.
    int AddAntiPickCrd(int& nextIndex, const CZnPickCrd& row);
    void ShowPokerBkgCards();

    // Questions. Each gives the first slot that fits, or null.

    CZunCardNd* TouchHitCard(const Touch& touch) const;
    /// Another slot than the dragged one, under the finger or under the dragged card's centre.
    CZunCardNd* TouchHitCard(const Touch& touch, const Node* dragged) const;
    /// An open slot other than this one.
    CZunCardNd* GetHitCard(const Node* other) const;
    CZunCardNd* GetEmptyCardNd() const { return GetHitCard(nullptr); }
    /// The highest card that may be picked up.
    CZunCardNd* GetMaxCardNd() const;
    /// The number of cards that may be picked up.
    int GetPickCount() const;
    int GetRealCrdCount() const;
    bool IsTurned() const;

    // The end of a round.

    /// Adds the hidden score labels beside the row, whose id and size must be set.
    void AddflushNode(CZnSeatId layout, bool withScoop);
    /// Names the made hand, once for each change of it.
    void ShowPokerEff(CZnPickCrd& row, CZnSeatId seat);
    void ClearPokerEff();
    void ShowPokerScore(int royalty, float delay, bool sound);
    void ShowBaseScore(int score, float delay);
    void ShowKillScore(int scoop, float delay, bool sound);
    void ClearAllScore();
    void HideAllScore(float delay);
    /// A small box with the royalty.
    void ShowSettlement(const CZnPickCrd& row, Point at);
    /// Sends the score labels to a point of the score node, one after another.
    void ScoreflyTo(float delay, Point to, bool withScoop);
    void RunflyCall(float delay);
    ScoreFlight Flight() const { return flight_; }

    // For debugging a layout.

    void ShowHitRectMask();
    void AddTestBkg();
    void DebugTestVisible() const;

private:
    /// A number, and the frame that appears with it.
    struct ScoreLine {
        CZunText* label = nullptr;
        Sprite* frame = nullptr;

        void Show(int value, float delay) const;
        void Run(const Action& action) const;
        void Hide() const;
    };

    void Deal(std::span<const CZnPickH> hand, bool flip, bool plainFaces);
    ScoreLine AddScoreLine(Point labelCorner, std::string_view frameFile = {}, Point frameCorner = {});
    void PlayScoreSound(float delay);

    int slot_count_ = 0;
    float pitch_ = 0;
    Rect hit_rect_;

    Node* scores_ = nullptr;
    ScoreLine royalty_;
    ScoreLine base_;
    ScoreLine scoop_;
    ScoreFlight flight_ = ScoreFlight::Idle;
};
