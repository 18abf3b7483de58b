/*
 * Shows a picture cut to a circle and swaps in a player's photo once the stage announces it. Each
 * picture goes through Show, which replaces the child tagged kPicture, so a ring under its own tag
 * stays in place. The photo arrives as an AvatarReady event, whether it came from the cache or
 * from a download.
 */
#include "stage/RoundAvatar.h"

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Masks.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "stage/Stage.h"

RoundAvatar::RoundAvatar(float diameter) {
    setSize({diameter, diameter});
    setAnchor(anchor::kCenter);
}

RoundAvatar* RoundAvatar::create(std::string_view file, float diameter) {
    auto* avatar = engine::create<RoundAvatar>(diameter);
    avatar->SetPicture(file);
    return avatar;
}

void RoundAvatar::SetPicture(std::string_view file) {
    Show(NtfSetHeadIcon(file, size()));
}

RoundAvatar* RoundAvatar::WithRing(std::string_view file) {
    ReplaceIn(this, kRingPicture, Picture(file)).Centered().Stretch(size()).Z(1);
    return this;
}

RoundAvatar* RoundAvatar::WithPhotoOf(int accountId) {
    account_id_ = accountId;
    // Observes before it asks: with a cached photo DisplayAvatar can post the event before it
    // returns, and a later registration would miss it.
    EventManager::sharedEventManager()->addObserver(this);
    g_stage->DisplayAvatar(accountId);
    return this;
}

void RoundAvatar::onEventDone(const GameEvent& event) {
    const auto* photo = std::get_if<AvatarReady>(&event);
    if (photo && photo->accountId == account_id_) Show(NtfSetHeadIcon(engine::create<Sprite>(photo->texture), size()));
}

void RoundAvatar::Show(Node* circle) {
    ReplaceIn(this, kPicture, circle).At(size().center());
}
