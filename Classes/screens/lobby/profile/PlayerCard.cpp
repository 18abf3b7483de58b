/*
 * Builds the profile card, either for the own player or from the profile in g_ViewDT, under one
 * stage tag for both. Fill clears the layer and draws what the two have in common; IntJoinMyself
 * or IntJoinOther then adds the rest. The own card's changing parts are kept in own_, so the Ref
 * methods can renew them one by one, and as it is empty on another player's card they do nothing
 * there. A newly typed signature is sent when the card closes.
 */
#include "screens/lobby/profile/PlayerCard.h"

#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/text/Labels.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "model/store/ViewedProfile.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/OwnPlayer.h"
#include "screens/lobby/profile/CardPanels.h"

namespace {

constexpr float kAvatarSize = 110;
constexpr Point kAvatarPlace{176, 460};
constexpr float kNicknameY = 500;
constexpr Rect kSignatureArea{120, 362, 902, 32};
constexpr Color kUnsignedInk{146, 165, 201};
constexpr size_t kLongestSignature = 96;  // bytes: 32 Chinese characters
/// Another player's card may be asked for from a screen that draws above the stack.
constexpr int kAboveAllScreens = 10000;

// Puts the own player's values into the form used for viewed players, so that Fill and the panels
// serve both cards. Nickname, signature, icon and experience are left out here, because the own
// card reads them from g_pSelf directly.
CZnViewDT OwnProfile() {
    const CZunGmPly& me = *g_pSelf;
    CZnViewDT profile{
        .coins = me.GetINT64(CZnVType::Coins),
        .accountId = GetMasterID(),
        .accountFlags = me.GetFlags(),
        .gamesPlayed = me.GetValue(CZnVType::GamesPlayed),
        .level = me.GetValue(CZnVType::Level),
        .bestWin = me.GetValue(CZnVType::BestWin),
        .fantasyCount = me.GetValue(CZnVType::FantasyCount),
        .fantasyStreak = me.GetValue(CZnVType::FantasyStreak),
        .bracelets = {me.GetValue(CZnVType::Bracelets1), me.GetValue(CZnVType::Bracelets2),
                      me.GetValue(CZnVType::Bracelets3)},
    };
    // Copies no more than the shorter of the two hands holds; slots without a card keep their
    // initial value.
    std::copy_n(me.bestHand.begin(), std::min(me.bestHand.size(), profile.bestHand.size()), profile.bestHand.begin());
    return profile;
}

}  // namespace

CZunLyrUserInfo* CZunLyrUserInfo::createMyself() {
    auto* card = OpenScreen<CZunLyrUserInfo>(StageTag::PlayerCard);
    card->IntJoinMyself();
    return card;
}

CZunLyrUserInfo* CZunLyrUserInfo::createOthers() {
    auto* card = OpenScreen<CZunLyrUserInfo>(StageTag::PlayerCard);
    card->IntJoinOther();
    card->setZ(kAboveAllScreens);
    return card;
}

CZunLyrUserInfo* CZunLyrUserInfo::Find() {
    return FindScreen<CZunLyrUserInfo>(StageTag::PlayerCard);
}

bool CZunLyrUserInfo::init() {
    EventManager::sharedEventManager()->addObserver(this);
    return true;
}

void CZunLyrUserInfo::onEventDone(const GameEvent& event) {
    // Other kinds of event give a null pointer here and are ignored.
    if (const auto* seated = std::get_if<SeatedTables>(&event)) ShowWatchList(*seated->tables);
}

void CZunLyrUserInfo::Fill(const CZnViewDT& player, std::string_view title) {
    // The parts that own_ points to are removed along with the other children, so it has to be
    // emptied in the same go; a later Ref call would otherwise reach for a node that is gone.
    removeAllChildren();
    own_ = {};
    account_id_ = player.accountId;

    AddDialog(title);
    Add(Picture("SmallImg/img_pic_self.png")).At(568, 460).Z(2);
    Add(Picture("SmallImg/img_qianming1.png")).At(568, kSignatureArea.center().y).Z(2);
    Add(Picture(GetXingBieImg(player.accountFlags))).At(266, kNicknameY).Scale(0.9f).Z(kPanelZ);
    Add(OutlinedText(Format("ID:%d", player.accountId), 20)).At(254, 473, anchor::kLeft).Z(kPanelZ);
    AddGrade(*this, player.level);
    TitleBracelet(*this, player.bracelets);
    AddCard(*this, player.bestHand);
}

void CZunLyrUserInfo::IntJoinMyself() {
    const CZnViewDT me = OwnProfile();
    Fill(me, "ImgIcon/img_TitleInfo.png");

    own_.avatar = AddAvatar(g_pSelf->GetSelfIcon())->WithPhotoOf(me.accountId);
    // A button without a picture, as large as the avatar and laid over it, takes the taps.
    Add(Button({kAvatarSize, kAvatarSize})).At(kAvatarPlace, anchor::kCenter).Z(kPanelZ).OnClick(OnClickMyIcon);
    // Left empty here, and the amend button below stands at x 0 for the moment. RefNickName writes
    // the name and then places the button by the name's width, so it can run only when both exist.
    own_.nickname = AddNickname({});
    own_.amend = Add(Button("BtnImg/btn_amend.png"))
                     .At(0, kNicknameY, anchor::kLeft)
                     .Z(kPanelZ)
                     .Grows()
                     .OnClick({this, &CZunLyrUserInfo::ChangeAmend});
    RefNickName();
    own_.coins = AddPurse("ImgIcon/imgIcon1.png", 446, me.coins);
    own_.beans = AddPurse("ImgIcon/imgAntiCoin.png", 418, g_pSelf->GetINT64(CZnVType::FantasyBeans));

    // The own player's data includes the experience that the level takes, so no level table is
    // needed as it is in PercentToNextLevel.
    AddExperience(*this,
                  PercentOf(g_pSelf->GetINT64(CZnVType::Experience), g_pSelf->GetINT64(CZnVType::LevelExperience)));
    AddLevelReward(*this, me.level);
    AddEditorBox();
    AddStatistics(*this, me, g_pSelf->GetValue(CZnVType::GamesToday));
    AddOwnButtons();
}

void CZunLyrUserInfo::IntJoinOther() {
    // The profile must be in g_ViewDT before the card is opened, since it is read at once.
    const CZnViewDT& player = *g_ViewDT;
    const bool isFriend = g_pDTMng->Hasfrnd(player.accountId);
    Fill(player, isFriend ? "ImgTxt/img_TitleInfo01.png" : "ImgTxt/img_TitleInfo02.png");

    AddAvatar(GetImgRes(player.iconId));
    AddNickname(player.nickname);
    AddPurse("ImgIcon/imgIcon1.png", 438, player.coins);

    AddExperience(*this, PercentToNextLevel(player));
    // Without a signature a stock line takes its place, in a duller ink to set it apart from the
    // player's own words.
    const bool unsignedCard = player.signature.empty();
    Add(BoxedText(unsignedCard ? "这个人很懒，什么也没留下" : player.signature, 22, kSignatureArea.size, HAlign::Left,
                  VAlign::Center, unsignedCard ? kUnsignedInk : color::kWhite))
        .At(kSignatureArea.center())
        .Z(kPanelZ);
    // Without today's games the panel has four rows instead of five and spaces them wider.
    AddStatistics(*this, player, std::nullopt);
    ShowSureButton(isFriend);
}

RoundAvatar* CZunLyrUserInfo::AddAvatar(std::string_view file) {
    return Add(RoundAvatar::create(file, kAvatarSize)->WithRing()).At(kAvatarPlace).Z(kPanelZ);
}

CZunText* CZunLyrUserInfo::AddNickname(std::string_view nickname) {
    return Add(OutlinedText(Verbatim(nickname), 22)).At(287, kNicknameY, anchor::kLeft).Z(kPanelZ);
}

// Returns the number alone, without plate and icon. The own card keeps it to renew the amount
// later; the other card has no use for it.
Node* CZunLyrUserInfo::AddPurse(std::string_view icon, float y, int64_t amount) {
    Add(Picture("SmallImg/bkgMainJeton.png")).At(250, y, anchor::kLeft).Scale(1, 0.85f).Z(kPanelZ);
    Add(Picture(icon)).At(266, y).Scale(0.52f).Z(kPanelZ);
    return Add(AddNumImg(amount, DigitStyle::Coins)).At(287, y, anchor::kLeft).Scale(0.8f).Z(kPanelZ);
}

// The signature in force shows as the placeholder, so typing starts a new one.
void CZunLyrUserInfo::AddEditorBox() {
    const bool unsignedCard = g_pSelf->signature.empty();
    own_.signature =
        Add(CZunEditor::create(unsignedCard ? "您还没有设置个性签名" : g_pSelf->signature, Getfont(), 22)).Z(kPanelZ);
    own_.signature->setPlaceholderColor(unsignedCard ? kUnsignedInk : color::kWhite);
    own_.signature->filter = {.maxCharacters = 40};
    own_.signature->setAlignment(HAlign::Left, VAlign::Center);
    own_.signature->SetEditRect(kSignatureArea);
}

void CZunLyrUserInfo::PostSignToSever() const {
    // Another player's card closes through here too, but has no editor.
    if (!own_.signature) return;
    const std::string& typed = own_.signature->GetText();
    // An empty field means that nothing was changed, not that the signature is to be erased.
    if (typed.empty() || typed == g_pSelf->signature) return;
    // Bytes again: 32 Chinese characters of three bytes make 96 and pass, 33 make 99 and are
    // refused. The editor's own limit of 40 counts characters, so it does not replace this check.
    if (typed.size() > kLongestSignature) return ShowRedTip("签名长度不超过32个汉字！");
    if (HaveShildWords(typed)) return ShowRedTip("输入内容含有不合法字符，请重新输入");
    CZnCSMdySay::PostToSever(typed);
}

void CZunLyrUserInfo::RefNickName() {
    // The nickname and the amend button are made together, so this one check covers both.
    if (!own_.nickname) return;
    own_.nickname->SetTextValueW(Verbatim(g_pSelf->nickname));
    // The nickname starts at x 287, so this leaves a gap of 10 after it: a name 120 wide ends at
    // 407 and the button starts at 417.
    own_.amend->setX(own_.nickname->width() + 297);
}

// Renews the number in place; the plate and icon from AddPurse stay as they are.
void CZunLyrUserInfo::RefDynamicValue() {
    if (own_.coins) ShowOwnAmount(own_.coins, CZnVType::Coins);
}

void CZunLyrUserInfo::RefAntiReturn() {
    if (own_.beans) ShowOwnAmount(own_.beans, CZnVType::FantasyBeans);
}

void CZunLyrUserInfo::RefMyIcon() {
    // The picture is exchanged inside the existing avatar, so its place and the button over it are
    // kept.
    if (own_.avatar) own_.avatar->SetPicture(AvatarOrDefault(g_pSelf->GetSelfIcon()));
}
