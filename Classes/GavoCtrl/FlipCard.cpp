/*
 * Turns playing cards over in two ways. CZunOrbitImg and CZunOrbitImgOther swing the back away and
 * then the face in, while CZunScaleTo squeezes both sides through zero width to their mirror
 * image. The sides are children of the card, and openInCard sets the end state at once, without
 * the animation. The sides have to be set before any of the other calls, which use the face
 * directly.
 */
#include "GavoCtrl/FlipCard.h"

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"

namespace {

enum Side { kFace = 1, kBack };

}  // namespace

CZunOrbitImg* CZunOrbitImg::create(std::string_view faceFile, std::string_view backFile) {
    auto* card = engine::create<CZunOrbitImg>();
    card->SetSides(Picture(faceFile), Picture(backFile), 100);
    return card;
}

void CZunOrbitImg::SetSides(Sprite* face, Sprite* back, int z) {
    // A card with a back starts face down; one without a back shows its face from the start.
    face_ = AddTo(this, face).Z(z).Tag(kFace).Visible(!back);
    if (back) back_ = AddTo(this, back).Z(z).Tag(kBack);
}

void CZunOrbitImg::SetScale(Size size) {
    // A 100 by 150 face fitted to 50 by 75 gives the card a scale of 0.5 both ways.
    setScale(size.width / face_->width(), size.height / face_->height());
    // The card's own scale reaches the back too, so the back only has to match the face.
    NtfScaleNode(back_, face_->size());
}

void CZunOrbitImg::openDelay(float seconds, float delay, Opened opened) {
    // Each side gets half the time. With 1 second and a delay of 0.2, the back turns from 0.2 to
    // 0.7 and hides, the face shows at 0.7 and turns until 1.2, and then `opened` is called.
    const float half = seconds / 2;
    face_->runAction(act::sequence({act::delay(delay + half), act::show(), act::cameraTurn(half, 270, 90)}));
    if (!back_) return;
    back_->runAction(act::sequence({act::delay(delay), act::cameraTurn(half, 0, 90), act::hide(), act::delay(half),
                                    act::call(std::move(opened))}));
}

void CZunOrbitImg::openInCard(bool faceUp) {
    face_->setVisible(faceUp);
    if (!back_) return;
    back_->setVisible(!faceUp);
    back_->setTurn(0);  // an earlier flip left it edge on
}

void CZunOrbitImg::RunShake() {
    face_->runAction(act::cameraTurn(0.2f, -60, 60));
}

CZunOrbitImgOther* CZunOrbitImgOther::create(std::string_view faceFile) {
    auto* card = engine::create<CZunOrbitImgOther>();
    card->SetSides(Picture(faceFile), nullptr, 10);
    return card;
}

CZunOrbitImgOther* CZunOrbitImgOther::create(std::string_view pipFile, std::string_view indexFile,
                                             std::string_view backFile) {
    Sprite* face = Picture("Cards/one_bkgCardFace01.png");
    // The index and pip are children of the face, so they turn and hide with it.
    AddTo(face, Picture(indexFile)).At(8, face->height() - 8, anchor::kUpperLeft).Z(20);
    AddTo(face, Picture(pipFile)).CornerAt(face->width() / 2 - 12, 7).Z(20);
    auto* card = engine::create<CZunOrbitImgOther>();
    card->SetSides(face, Picture(backFile), 10);
    return card;
}

CZunScaleTo* CZunScaleTo::create(std::string_view faceFile, std::string_view backFile) {
    auto* card = engine::create<CZunScaleTo>();
    card->face_ = AddTo(card, Picture(faceFile)).Z(10).Tag(kFace);
    card->back_ = AddTo(card, Picture(backFile)).Z(10).Tag(kBack);
    card->setSize(card->face_->size());
    return card;
}

void CZunScaleTo::openCard() {
    const auto turn = [](const Action& swap) {
        // From a scale of 1 the width passes zero at 0.6 seconds if the speed is even, so the swap
        // at 0.5 falls while the card is nearly edge on. The second swap, at 1.0, repeats the same
        // show or hide and changes nothing.
        return act::parallel({act::scaleTo(1.2f, -1, 1), act::repeat(2, act::sequence({act::delay(0.5f), swap}))});
    };
    // The face starts mirrored, so that it reads the right way round at the scale of -1.
    Describe(face_).FlipX().Visible(true).Run(turn(act::show()));
    Describe(back_).Visible(true).Run(turn(act::hide()));
}

void CZunScaleTo::openInCard(bool faceUp) {
    // Undoes both the mirroring and the scale of -1 that openCard leaves behind, so the card can
    // be opened again.
    Describe(face_).FlipX(false).Scale(1).Visible(faceUp);
    Describe(back_).Scale(1).Visible(!faceUp);
}
