/*
 * Builds the bar from tagged elements that start below the screen's edge and fly to their places.
 * AddElement records a node's shown and hidden points in flights_ and tags it; the flights walk
 * that list, and the refresh methods find counters, buttons and badges again by tag. Building
 * therefore comes first, then the counts, then the flight into view. After that the Ref methods
 * read the player and the data stores anew and rewrite what stands there, without moving it.
 */
#include "screens/lobby/hall/BottomBar.h"

#include <algorithm>

#include "config/TableMng.h"
#include "engine/animation/Particles.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/lobby/OwnPlayer.h"

namespace {

constexpr float kStartY = -130;
constexpr float kHiddenY = -140;
constexpr float kAvatarSize = 134;

// Tags the flight, so that a new one replaces a flight still under way and leaves the node's other
// actions running.
constexpr int kFlightAction = 1;
constexpr size_t kLargestCount = 99;

void Fly(Node* element, float delay, float seconds, Point to) {
    element->stopAction(kFlightAction);
    element->runAction(act::sequence({act::delay(delay), act::moveTo(seconds, to)}), kFlightAction);
}

/// One element follows the other, from left to right.
float TurnOf(int index) {
    // The index is an element's distance from kBackground in the enum: the store button, at 11,
    // waits 0.01 + 11 * 0.05 = 0.56 seconds.
    return 0.01f + 0.05f * static_cast<float>(index);
}

}  // namespace

// Looks at the direct children of the two screens, so a bar nested deeper would not be found. A
// screen that is not open adds nothing, and the list may be empty.
std::vector<CZunLyrBtm*> CZunLyrBtm::All() {
    std::vector<CZunLyrBtm*> bars;
    for (const StageTag owner : {StageTag::Hall, StageTag::Tournaments}) {
        const CZunLayer* screen = FindScreen(owner);
        if (!screen) continue;
        for (Node* child : screen->children()) {
            if (auto* bar = dynamic_cast<CZunLyrBtm*>(child)) bars.push_back(bar);
        }
    }
    return bars;
}

bool CZunLyrBtm::init() {
    setSize({kDesignSize.width, 160});
    AddSummary();
    AddButtons();
    // The counts come after the buttons: ShowCount gives up silently when it finds no button, and
    // the badge would stay blank until the next refresh.
    RefMine();
    RefChatNum();
    BtnMoveOut();
    SetBlocked(false);
    return true;
}

// The summary's elements leave a little to the right of where they stand.
template <class T>
Placed<T> CZunLyrBtm::AddElement(Element element, T* node, Point shown, float hiddenX, int z) {
    // Both directions of flight read this record, so a node added without it would stay where it
    // is. The first flight is vertical, as the node starts at its shown x. flights_ holds plain
    // pointers, so elements must stay in the bar as long as it lives.
    flights_.push_back({node, shown, {hiddenX, kHiddenY}});
    return Add(node).At(shown.x, kStartY).Z(z).Tag(element);
}

void CZunLyrBtm::AddSummary() {
    Sprite* strip =
        AddElement(kBackground, Picture("SmallImg/A1_dibubeijing.png"), {0, -3}, 0, 1).Anchor(anchor::kLowerLeft);
    // The two plates lie behind the rows of coins and beans. As children of the strip they fly
    // with it and need no record of their own.
    for (const int y : {43, 13}) AddTo(strip, Picture("SmallImg/bkgMainJeton.png")).CornerAt(157, y);

    avatar_ = AddElement(kAvatar, RoundAvatar::create({}, kAvatarSize), {80, 72}, 90, 30);
    // RefIcon writes through avatar_, which has to be set by now.
    RefIcon();
    avatar_->WithPhotoOf(GetMasterID());
    AddElement(kAvatarButton, Button(RoundAvatar::kRing), {14, 4}, 24, 31).OnClick({this, &CZunLyrBtm::OnClickPir});

    // Sits on the avatar's edge and overlaps its button, so the lower priority value lets it take
    // the touch first. It is built for registered players too, but hidden, and RefBindBtn can rely
    // on finding it.
    CZunButton* bind = AddElement(kBindButton, Button("BtnImg/btnRegist01.png"), {120, 95}, 130, 40)
                           .Grows()
                           .Priority(-1)
                           .Visible(g_pSelf->HasFlag(CAcf::Guest))
                           .OnClick({this, &CZunLyrBtm::OnClickRegist});
    bind->Add(NtfAddMaskLight4("ImgIcon/img_LittleBtn_mask.png", "ImgIcon/img_LittleBtn_Light.png", 1))
        .At(bind->size().center())
        .Scale(0.4f)
        .Z(5);

    // Both signs stand on the same spot and one of them is shown. The choice is made here once;
    // none of the Ref methods repeats it.
    const bool male = g_pSelf->HasFlag(CAcf::Male);
    AddElement(kMale, Picture("SmallImg/GongYong_xingbieManImage.png"), {177, 80}, 187, 60).Scale(0.8f).Visible(male);
    AddElement(kFemale, Picture("SmallImg/GongYong_xingbieWomenImage.png"), {177, 80}, 187, 60)
        .Scale(0.8f)
        .Visible(!male);
    nickname_ = AddElement(kNickname, OutlinedText(Verbatim(g_pSelf->nickname), 20), {193, 65}, 205, 60)
                    .Anchor(anchor::kLowerLeft);
    AddElement(kCoinIcon, Picture("ImgIcon/imgIcon1.png"), {177, 52}, 187, 10).Scale(0.55f);
    // The counters are refilled where they stand, so the coins keep their place under the name when they change.
    AddElement(kCoins, Group(), {195, 45}, 205, 60).Scale(0.8f);
    AddElement(kBeanIcon, Picture("ImgIcon/imgAntiCoin.png"), {165, 12}, 175, 60)
        .Anchor(anchor::kLowerLeft)
        .Scale(0.65f);
    AddElement(kBeans, Group(), {199, 15}, 199, 60).Scale(0.8f);
    // The counters were added as empty groups. These two calls look them up by tag and fill them,
    // so they must follow.
    UpdateData();
    RefAntiReturn();
}

// Uses the shown x as the hidden x too, so a button drops straight down when it leaves.
Placed<CZunButton> CZunLyrBtm::AddButton(Element element, std::string_view normal, std::string_view pressed,
                                         Point shown) {
    return AddElement(element, Button(normal, pressed), shown, shown.x, 10);
}

void CZunLyrBtm::AddButtons() {
    AddStoreAndRanks();
    AddButton(kFriends, "BtnImg/down_btm03.png", "BtnImg/down_btm04.png", {620, 6})
        .OnClick({this, &CZunLyrBtm::OnClickFri});
    AddBadge(kFriends);
    AddButton(kActivities, "BtnImg/down_btm07.png", "BtnImg/down_btm08.png", {748, 8})
        .OnTap({this, &CZunLyrBtm::OnClickAct});
    AddMailAndSettings(873, 1003);
    AddButton(kLuckyDraw, "BtnImg/btn_friend01.png", "BtnImg/btn_friend02.png", {1052, 13})
        .Hidden()
        .OnClick({this, &CZunLyrBtm::OnClickLin});
}

void CZunLyrBtm::AddButtons2() {
    AddStoreAndRanks();
    AddMailAndSettings(620, 748);
    BtnMoveOut2();
}

// The short row does not wait for the buttons that it lacks.
void CZunLyrBtm::BtnMoveOut2() {
    int turn = 0;
    for (const Flight& flight : flights_) Fly(flight.node, TurnOf(turn++), 0.05f, flight.shown);
}

void CZunLyrBtm::AddStoreAndRanks() {
    CZunButton* store =
        AddButton(kStore, "BtnImg/GongYong_shangcheng01.png", "BtnImg/GongYong_shangcheng02.png", {344, 12})
            .OnTap({this, &CZunLyrBtm::OnClickStore});
    // A child of the button, so the particles fly with it.
    store->Add(engine::create<engine::Particles>("BuilderAnimate/gouwuche.plist"))
        .At(store->size().center() + Point(5, 12));
    AddButton(kRanks, "BtnImg/down_btm01.png", "BtnImg/down_btm02.png", {489, 8})
        .OnTap({this, &CZunLyrBtm::OnClickPaiH});
}

void CZunLyrBtm::AddMailAndSettings(float mailX, float settingsX) {
    AddButton(kMail, "BtnImg/down_btm09.png", "BtnImg/down_btm10.png", {mailX, 2})
        .OnClick({this, &CZunLyrBtm::OnClickMail});
    AddBadge(kMail);
    AddButton(kSettings, "BtnImg/down_btm11.png", "BtnImg/down_btm12.png", {settingsX, 6})
        .OnClick({this, &CZunLyrBtm::OnClickINI});
}

// Delays come from the tags, not from the order of adding. The strip, the avatar, its ring and the
// bind button start at once; the rest take turns. A tag without a button leaves a gap: friends
// start at 0.66 seconds and activities at 0.76, because the tasks' turn lies between them.
void CZunLyrBtm::BtnMoveOut() {
    for (const auto& [node, shown, hidden] : flights_) {
        const int element = node->tag();
        // Compares tags as a range, so the avatar, its button and the bind button must stay
        // neighbours in the enum, right after the background.
        const bool withAvatar = element >= kAvatar && element <= kBindButton;
        Fly(node, element <= kBindButton ? 0 : TurnOf(element - kBackground), withAvatar ? 0.08f : 0.05f, shown);
    }
}

// The avatar and its ring leave first and the strip follows after 0.2 seconds, while the others go
// by turn. The last element, at index 18, starts at 0.91 seconds and is gone at 0.96, just within
// the second that the hall waits before the next screen opens.
void CZunLyrBtm::BtnMoveIn() {
    for (const auto& [node, shown, hidden] : flights_) {
        switch (node->tag()) {
            case kBackground: Fly(node, 0.2f, 0.05f, hidden); break;
            case kAvatar:
            case kAvatarButton: Fly(node, 0, 0.1f, hidden); break;
            default: Fly(node, TurnOf(node->tag() - kBackground), 0.05f, hidden);
        }
    }
}

void CZunLyrBtm::NtfExitScene() {
    CZunLayer::NtfExitScene();
    stopAllActions();
    // Lowers the bar as a whole by its own height, whatever its elements are doing.
    runAction(act::moveTo(0.2f, {x(), -height()}));
}

void CZunLyrBtm::RefNick() {
    nickname_->SetTextValueW(Verbatim(g_pSelf->nickname));
}

void CZunLyrBtm::UpdateData() {
    ShowOwnAmount(child(kCoins), CZnVType::Coins);
}

void CZunLyrBtm::RefAntiReturn() {
    ShowOwnAmount(child(kBeans), CZnVType::FantasyBeans);
}

void CZunLyrBtm::RefIcon(std::string_view file) {
    // Three choices in turn: the given file, the player's own icon, the default circle. The chosen
    // name may be a temporary string, which lives until SetPicture has returned.
    avatar_->SetPicture(file.empty() ? AvatarOrDefault(g_pSelf->GetSelfIcon()) : file);
}

void CZunLyrBtm::RefBindBtn() {
    // Hidden rather than removed, since flights_ still points to the button.
    if (g_pSelf->NoFlag(CAcf::Guest)) child(kBindButton)->setVisible(false);
}

void CZunLyrBtm::RefMine() {
    RefMailNum();
    RefTaskRed();
}

void CZunLyrBtm::RefMailNum() {
    const auto isUnread = [](const CZnMailDB& mail) { return !mail.flags.Has(MailFlag::Read); };
    ShowCount(kMail, std::ranges::count_if(g_pDTMng->mails, isUnread));
}

void CZunLyrBtm::RefChatNum() {
    ShowCount(kFriends, g_pDTMng->GetUrdMsgLst().size());
}

void CZunLyrBtm::RefTaskRed() {
    const auto isClaimable = [](const auto& entry) {
        // A task counts once its goal is reached and its reward is not yet taken: progress 3 of 3
        // counts, but no longer after the reward is collected.
        return entry.second.progress >= entry.second.count && !entry.second.taken;
    };
    ShowCount(kTasks, std::ranges::count_if(g_TableMng->tasks, isClaimable));
}

// Buttons without a case of their own fall through to the task badge, so a badge on a further
// button needs a new case and a new pair of tags.
CZunLyrBtm::Badge CZunLyrBtm::BadgeOf(Element button) {
    switch (button) {
        case kMail: return {kMailBadge, kMailCount};
        case kFriends: return {kFriendsBadge, kFriendsCount};
        default: return {kTaskBadge, kTaskCount};
    }
}

// The button must already be in the bar, as it is looked up by tag. Picture and text start out the
// way ShowCount leaves them for a count of zero.
void CZunLyrBtm::AddBadge(Element button) {
    Node* owner = child(button);
    const Badge badge = BadgeOf(button);
    AddTo(owner, Picture("SmallImg/Number02.png")).At(64, 57).Z(2).Tag(badge.picture).Hidden();
    AddTo(owner, BoxedText("", 12, {16, 16}, HAlign::Center)).CornerAt(56, 50).Z(3).Tag(badge.count);
}

// Does nothing for a button that the row lacks, so callers need not know the layout. A count of 3
// shows the picture with "3", 120 shows "99", and 0 hides the picture and clears the text.
void CZunLyrBtm::ShowCount(Element button, size_t count) {
    Node* owner = child(button);
    if (!owner) return;
    const Badge badge = BadgeOf(button);
    auto* picture = owner->child(badge.picture);
    auto* text = owner->child<CZunText>(badge.count);
    if (!picture || !text) return;
    picture->setVisible(count > 0);
    text->SetTextValueW(count > 0 ? std::to_string(std::min(count, kLargestCount)) : "");
}
