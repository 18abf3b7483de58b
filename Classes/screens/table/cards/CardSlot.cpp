/*
 * Keeps a slot's card, picture and flags in step. The forms that put a card in go through Put,
 * which stores the card and adds a face-down picture; ShowFace or Turn then opens it. While a card
 * turns, turned_ is false, which blocks dragging and holds back the new-card mark until OnTurnEnd.
 */
#include "screens/table/cards/CardSlot.h"

#include "GavoCtrl/FlipCard.h"
#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "model/player/CardPictures.h"

namespace {

constexpr float kTurnSeconds = 0.1f;
// With rows of 3, 5 and 5 from 1033, the middle row begins at 1036, the bottom row at 1041 and the
// hand at 1046, which must agree with IsPicked2 and IsInHand2.
constexpr int kFantasyMiddleTag = CZunCardNd::kFantasyFirstTag + kTopRowSize;
constexpr int kFantasyBottomTag = kFantasyMiddleTag + kFullRowSize;
constexpr int kFantasyHandTag = kFantasyBottomTag + kFullRowSize;

}  // namespace

CZunCardNd* CZunCardNd::create(int id, Size size) {
    auto* slot = engine::create<CZunCardNd>(id);
    slot->setSize(size);
    slot->setPlacedByCorner(true);
    slot->setAnchor(anchor::kCenter);
    return slot;
}

// Tag 1038, for example, is in the middle row, where GetTgtIndx2 gives index 2.
RowId CZunCardNd::GetPosIndx2() const {
    if (tag() < kFantasyFirstTag) return RowId::None;
    if (tag() < kFantasyMiddleTag) return RowId::Top;
    if (tag() < kFantasyBottomTag) return RowId::Middle;
    return tag() < kFantasyHandTag ? RowId::Bottom : kHandRow;
}

int CZunCardNd::GetTgtIndx2() const {
    switch (GetPosIndx2()) {
        case RowId::Top: return tag() - kFantasyFirstTag;
        case RowId::Middle: return tag() - kFantasyMiddleTag;
        case RowId::Bottom: return tag() - kFantasyBottomTag;
        default: return kNoIndex;
    }
}

CZunOrbitImg* CZunCardNd::Put(int handIndex, const CZnCard& card, std::string_view faceFile) {
    // Clears the old picture even when the new card is invalid and gets none. The null returned
    // then makes ShowFace and Turn do nothing.
    ShowCardImg();
    hand_index_ = handIndex;
    card_ = card;
    return card.IsValid() && !faceFile.empty() ? AddCrdImg(faceFile) : nullptr;
}

void CZunCardNd::ShowFace(CZunOrbitImg* image) {
    if (!image) return;
    image->openInCard(true);
    ShowChild(kNewMark, new_);
}

void CZunCardNd::Turn(CZunOrbitImg* image, float delay) {
    if (!image) return;
    // Has to come after Put, which sets turned_ to true when it clears the old picture.
    turned_ = false;
    ShowChild(kNewMark, false);
    image->openDelay(kTurnSeconds, delay, {this, &CZunCardNd::OnTurnEnd});
}

void CZunCardNd::OnTurnEnd() {
    turned_ = true;
    ShowChild(kNewMark, new_);
    if (auto* image = child<CZunOrbitImg>(kCardImage)) image->RunShake();
}

CZunOrbitImg* CZunCardNd::AddCrdImg(std::string_view faceFile) {
    ShowCardImg();
    auto* image = CZunOrbitImg::create(faceFile, GetCrdBkgA());
    image->SetScale(size());
    return AddTo(this, image).Centered().Z(20).Tag(kCardImage);
}

void CZunCardNd::ShowBkgImg() {
    AddCrdImg(GetCrdBkgA());
}

void CZunCardNd::ShowCardImg() {
    removeChildByTag(kCardImage);
    turned_ = true;  // a flip ends with its picture
}

void CZunCardNd::AddfrmImg() {
    ReplaceIn(this, kFrame, Picture("Cards/paidi_texiao01.png")).Centered().Stretch(size()).Z(20);
    ReplaceIn(this, kNewMark, Picture("SmallImg/bkg_newcard_flag01.png")).CornerAt(0, 0).Stretch(size()).Z(100);
}

void CZunCardNd::ShowNewImg(bool on) {
    new_ = on;
    // During a turn only the wish is stored in new_, and OnTurnEnd applies it.
    ShowChild(kNewMark, on && turned_);
}

void CZunCardNd::ShowChild(engine::Tag tag, bool show) {
    if (Node* node = child(tag)) node->setVisible(show);
}

void CZunCardNd::EnablePick(bool on) {
    if (!IsEmpty()) return;
    movable = on;
    inCurrentDeal = true;
}

void CZunCardNd::ResetCardNode() {
    ReuseHand();
    hand_index_ = -1;
    // Must follow ReuseHand, which opens the slot.
    movable = false;
}

void CZunCardNd::ReuseHand() {
    movable = true;
    inCurrentDeal = false;
    card_ = {};
    ShowCardImg();
    ShowfrmImg(false);
    ShowNewImg(false);
}
