#pragma once

#include <string_view>

#include "GavoCtrl/Engine.h"
#include "model/rules/Row.h"

class CZunOrbitImg;

/// Where a slot lies: in a placed row, in the dealt hand, or in a fan of another player's backs.
enum class SlotKind { None, Placed, Hand, Fan };

/// The place of one card, empty or filled. Like a layer it is placed by its lower-left corner; it grows from its
/// centre unless its owner pivots it elsewhere. A card is moved by exchanging two slots, so its flags travel with it.
class CZunCardNd final : public Node {
public:
    enum Child { kFrame = 1000, kCardImage, kNewMark };
    static constexpr int kNoIndex = 255;

    explicit CZunCardNd(int slotId) : id(slotId) {}
    static CZunCardNd* create(int id, Size size);

    int id;
    SlotKind kind = SlotKind::None;
    /// The card may be dragged; an empty slot accepts a card.
    bool movable = true;
    /// A card here was placed in this deal, and goes into the pick message.
    bool inCurrentDeal = true;

    const CZnCard& Card() const { return card_; }
    /// Whether the card has finished turning over.
    bool IsTurned() const { return turned_; }
    bool IsNew() const { return new_; }

    bool IsEmpty() const { return !card_.IsValid(); }
    bool CanMove() const { return movable && turned_; }
    bool CanPick() const { return CanMove() && !IsEmpty(); }
    /// Whether a card may be dropped here.
    bool IsOpen() const { return CanMove() && IsEmpty(); }
    bool IsPicked() const { return kind == SlotKind::Placed; }
    bool IsInHand() const { return kind == SlotKind::Hand; }

    // Boards without row nodes number their slots by tag: thirteen placed ones, top row first, and then the hand.

    static constexpr int kFantasyFirstTag = 1033;
    bool IsPicked2() const { return HasTagIn(kFantasyFirstTag, 1045); }
    bool IsInHand2() const { return HasTagIn(1046, 1061); }
    /// The row on the Fantasy Land board; kHandRow beyond the placed slots.
    RowId GetPosIndx2() const;
    /// The index in that row; kNoIndex outside the placed slots.
    int GetTgtIndx2() const;
    /// The tutorial's test.
    bool IsPicked3() const { return HasTagIn(8, 20); }
    /// The tutorial's Fantasy Land board.
    bool IsPicked4() const { return HasTagIn(1034, 1046); }
    bool IsInHand4() const { return HasTagIn(1047, 1062); }
    int GetPosIndx() const { return 0; }

    // Putting a card in. The forms that end in 2 use the plain face whatever style the player chose.

    /// Face down. Null, and no picture, for an invalid card.
    CZunOrbitImg* AddImgCard(int handIndex, const CZnCard& card) { return Put(handIndex, card, card.GetImg()); }
    CZunOrbitImg* AddImgCard2(int handIndex, const CZnCard& card) { return Put(handIndex, card, card.GetImg2()); }
    /// Face up.
    void AddCrdImg(int handIndex, const CZnCard& card) { ShowFace(AddImgCard(handIndex, card)); }
    void AddCrdImg2(int handIndex, const CZnCard& card) { ShowFace(AddImgCard2(handIndex, card)); }
    /// Turning over.
    void AddCrdImgOpen(int handIndex, const CZnCard& card) { AddCrdImgDelay(handIndex, card, 0); }
    void AddCrdImgOpen2(int handIndex, const CZnCard& card) { AddCrdImgDelay2(handIndex, card, 0); }
    void AddCrdImgDelay(int handIndex, const CZnCard& card, float delay) { Turn(AddImgCard(handIndex, card), delay); }
    void AddCrdImgDelay2(int handIndex, const CZnCard& card, float delay) { Turn(AddImgCard2(handIndex, card), delay); }

    // Pictures only: the slot's card and flags stay.

    /// A face-down card with this face.
    CZunOrbitImg* AddCrdImg(std::string_view faceFile);
    void ShowBkgImg();
    /// Takes the card's picture away.
    void ShowCardImg();
    /// Adds the highlight frame and the new-card mark, both showing.
    void AddfrmImg();
    void ShowfrmImg(bool show) { ShowChild(kFrame, show); }
    /// The mark of a card that is still turning appears when it lies face up.
    void ShowNewImg(bool on);
    void ShowChild(engine::Tag tag, bool show);

    /// Opens an empty slot for a card, or closes it. A filled slot stays as it is.
    void EnablePick(bool on);
    void Lock() { movable = inCurrentDeal = false; }
    /// Empties and locks the slot.
    void ResetCardNode();
    /// Empties the slot and leaves it open.
    void ReuseHand();

private:
    bool HasTagIn(int first, int last) const { return tag() >= first && tag() <= last; }
    CZunOrbitImg* Put(int handIndex, const CZnCard& card, std::string_view faceFile);
    void ShowFace(CZunOrbitImg* image);
    void Turn(CZunOrbitImg* image, float delay);
    void OnTurnEnd();

    CZnCard card_;
    int hand_index_ = kNoIndex;  ///< The card's index in the dealt hand.
    bool turned_ = true;
    bool new_ = false;
};

/// The row id of a dealt hand, which follows the three placed rows.
inline constexpr RowId kHandRow{4};
