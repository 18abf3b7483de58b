/*
 * Holds the behaviour common to the tutorial's screens: how they take touches, leave the scene,
 * and report the outcome while the tutorial is pending.
 */
#include "screens/tutorial/TutorialScreen.h"

#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/tutorial/RewardTest.h"

void TutorialScreen::NtfExitScene() {
    stopAllActions();
    PopupLayer::NtfExitScene();
}

bool TutorialScreen::touchBegan(const Touch& touch) {
    PopupLayer::touchBegan(touch);
    // The base class's answer is dropped: a visible screen claims the touch even where nothing
    // lies under it.
    return isVisible();
}

bool TutorialScreen::IsPending() {
    return g_pSelf->HasFlag(CAcf::TutorialPending);
}

void TutorialScreen::Report(ValueChange outcome) {
    // Someone who repeats the tutorial sends nothing.
    if (IsPending()) CZnCSMdyValue::PostToSever(outcome);
}

void TutorialScreen::Skip() {
    if (IsPending()) CGavoHelpTest::create();
    Close();
}

Placed<CZunButton> TutorialScreen::AddWarmButton(Node* parent, std::string_view picture, std::string_view words) {
    return AddTo(parent, Button(picture)).Grows().Caption(words, 24, color::kOrangeOutline);
}
