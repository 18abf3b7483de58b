/*
 * Builds the card for one tournament from its configuration, the player's sign-up and the state in
 * the data store. A card is never updated in place: the list throws it away and builds a new one,
 * so all choices of picture and button are made once, here. The card and its button carry only the
 * tournament's id, from which the click handlers work. IsTouchOnCard gives the list the card's
 * true, slanted outline.
 */
#include "screens/table/tournament/list/TournamentCard.h"

#include "GavoUtil/text/Calendar.h"
#include "config/Deployment.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/table/tournament/SignUp.h"

namespace {

/// The one tournament whose prize needs a notice.
constexpr int kApplePrizeChamp = 1058;

enum Child { kSignedMark = 103, kSignUpButton = 105, kWithdrawButton };

// The movement is the clip that the button's animation plays; captionY is the height of the count
// drawn over it.
struct ButtonLook {
    const char* movement;
    Color outline;
    float captionY;
};
// For signing up before the start, signing up while the tournament is going, and withdrawing.
constexpr ButtonLook kSignUp{"bao-ming-huang", {191, 16, 1}, 29};
constexpr ButtonLook kSignUpLate{"bao-ming-hong", color::kOrangeOutline, 29};
constexpr ButtonLook kWithdraw{"bao-ming-lan", color::kOutline, 28};

// A button hides at the first click, so a second one sends nothing. The server's answer builds the card anew.

void OnClickSign(CZunButton* button) {
    const CZnChampItm* champ = GetChampInI(GavoGetUDT(button));
    // A failed check returns before the button is hidden, so the player can try again.
    if (!champ || !CheckEntryFee(*champ)) return;
    button->setVisible(false);
    RequestSignUp(champ->pid);
    g_GmAnaly->NtfOnEvent("报名比赛", "ChampINI", "%d", champ->pid);
}

void OnClickSignOut(CZunButton* button) {
    button->setVisible(false);
    RequestWithdrawal(GavoGetUDT(button));
    g_GmAnaly->NtfOnEvent("退赛", "ChampINI", "%d", GavoGetUDT(button));
}

// Returns the placed button so that the caller can attach its own tap handler. The count has the
// higher Z and stays readable over the animation.
Placed<CZunButton> AddButton(CZunCell* card, const CZnChampItm& champ, const ButtonLook& look, Child tag) {
    const auto button = card->Add(Button(Size(224, 55))).At(34, 110).Z(30).Tag(tag).Grows().UserValue(champ.pid);
    AddTo(button, Animation("jinbiaosai-anniuhuxi")).At(-4, -4).Z(9)->play(look.movement);
    // Sign-ups against the limit, as in "12/100".
    const std::string count = Format("%d/%d", g_pDTMng->GetSignCountOfChamp(champ.pid), champ.joinMax);
    AddTo(button, OutlinedText(count, 20, color::kWhite, look.outline)).CenterAt(150, look.captionY).Z(10);
    return button;
}

// At most one button is added. A player not signed up gets one if CanJoin allows it; a signed-up
// player gets one only while registration runs or the state is unknown, so once play begins there
// is no withdrawing from the card.
void AddSignBtn(CZunCell* card, const CZnChampItm& champ) {
    if (champ.pid <= 0) return;
    const ChampState state = g_pDTMng->GetStateOfChamp(champ.pid);
    if (!g_pSelf->IsChampSign(champ.pid)) {
        if (champ.CanJoin()) {
            AddButton(card, champ, champ.IsGoing() ? kSignUpLate : kSignUp, kSignUpButton).OnTap(OnClickSign);
        }
    } else if (state == ChampState::Registering || state == ChampState::Unknown) {
        AddButton(card, champ, kWithdraw, kWithdrawButton).OnTap(OnClickSignOut);
    }
}

void AddChampTime(CZunCell* card, const CZnChampItm& champ) {
    const auto add = [card](Node* part, float x) { card->Add(part).At(x, 474, anchor::kLeft).Z(50); };
    std::string date;
    // Parts that are 0 are left out: 2024, 5 and 3 give "2024-5-3", while 0, 5 and 3 give "5-3".
    // With all three at 0 the date is empty, and the weekday stands in for it.
    if (champ.year > 0) date += Format("%d-", champ.year);
    if (champ.month > 0) date += Format("%d-", champ.month);
    if (champ.day > 0) date += Format("%d", champ.day);

    if (date.empty()) {
        add(Picture(GavoGetWeekString2(champ.week)), 129);
        add(Picture("ImgTxt/imgTxtBeginChamp.png"), 245);
    } else {
        add(AddTimeImg(date, DigitStyle::Plain), 112);
    }
    // The time begins further right after a date, which takes more room than the weekday.
    add(AddTimeImg(champ.GetStartTMStr(), DigitStyle::Plain), date.empty() ? 176 : 256);
}

void AddFee(CZunCell* card, const CZnChampItm& champ) {
    const float middle = card->width() / 2;
    const auto add = [card](Node* part, float x, float y = 183) { card->Add(part).CenterAt(x, y).Z(50); };
    // A cost takes precedence over a ticket when a tournament has both.
    if (champ.cost > 0) {
        add(Picture("ImgTxt/baomingfei1.png"), card->width() / 3 - 10);
        add(AddNumImg(champ.cost, DigitStyle::Count), 200, 185);
    } else if (champ.ticket > 0) {
        const CZnBagDB* tickets = g_pDTMng->GetBagByType(CZnItmT::Ticket);
        add(Picture("ImgTxt/imgTxtTicket.png"), middle - 84);
        add(Picture("ImgTxt/imgTxtHave.png"), middle + 20);
        add(Picture("ImgTxt/imgTxtKuoHao.png"), middle + 20);
        // The number is how many tickets the player holds, 0 without such an entry in the bag, and
        // not a price.
        add(AddNumImg(tickets ? tickets->count : 0, DigitStyle::Count), middle + 20);
    }
    if (champ.Isfree()) add(Picture("ImgTxt/imgTxtFree.png"), middle - 22);
}

}  // namespace

CZunCell* TournamentCard(const CZnChampItm& champ) {
    const ChampState state = g_pDTMng->GetStateOfChamp(champ.pid);
    // A range test, so it depends on the order of the states in ChampState.
    const bool underWay = state >= ChampState::LateRegistration && state <= ChampState::AtBreak;
    const bool signedUp = g_pSelf->IsChampSign(champ.pid);
    CZunCell* card =
        CZunCell::create(signedUp || underWay ? "BtnImg/bkgjb_button_red.png" : "BtnImg/bkgjb_button_blue.png");
    card->SetForwardsTouches(true);
    GavoSetUDT(card, champ.pid);

    const float middle = card->width() / 2;
    // Without an icon the notice about the prize is left out as well.
    if (const std::string icon = GetImgRes(champ.icon); !icon.empty()) {
        card->Add(Picture(icon)).At(middle + 10, 333).Z(20).Rotate(-18.5f);
        if (champ.pid == kApplePrizeChamp) {
            const std::string notice = Format("奖品由%s提供，与苹果公司无关", g_deployment.operatorName.c_str());
            card->Add(PlainText(notice, 13)).CornerAt(34, 87).Z(21);
        }
    }
    card->Add(Picture(GetImgRes(champ.titleRes))).At(middle + 45, 507).Z(50);
    if (signedUp) card->Add(Picture("ImgIcon/imgHaveSigned.png")).CornerAt(200, 357).Z(30).Tag(kSignedMark);
    AddFee(card, champ);
    AddChampTime(card, champ);
    AddSignBtn(card, champ);
    return card;
}

// The middle line shifts by 0.225 for each unit above or below kMiddleY: at y 406 it lies 22.5 to
// the right. For a card 300 wide, touches within 110 of that line count. This band is as wide as
// the step from card to card, the width less the overlap, so neighbouring bands meet without
// overlapping. Only the sideways distance is tested.
bool IsTouchOnCard(const Node& card, const Touch& touch) {
    constexpr float kLean = 0.225f;
    constexpr float kMiddleY = 306;
    const Point at = card.worldToLocal(touch.location);
    const float fromMiddle = at.x - card.width() / 2 - kLean * (at.y - kMiddleY);
    return std::abs(fromMiddle) <= (card.width() - kTournamentCardOverlap) / 2;
}
