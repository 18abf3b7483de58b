/*
 * Shows a share card for the own or the viewed player, with a frame and title around it, and saves
 * an own card as a picture for a social network. The create functions go through Open, which opens
 * the layer and then runs one drawing method on it. ShowCard sets card_, which adding contents,
 * looking up the place and sharing all rely on, so it has to come first. Places in the best-hand
 * list may be missing at first; the list is then requested once and the place drawn again a moment
 * later.
 */
#include "screens/community/share/Share.h"

#include "GavoUtil/text/Strings.h"
#include "config/Deployment.h"
#include "config/Lookups.h"
#include "engine/services/Files.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "platform/account/GameAccount.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/community/ranks/RankRows.h"
#include "screens/community/share/ShareCard.h"

namespace {

constexpr std::string_view kBestHandBackground = "BigBkg/share_BestCard.png";

}  // namespace

// Takes the drawing method as a member pointer, so that one template serves a place, an account id
// and a tournament result. The subject is used only during the call.
template <class Draw, class Subject>
CZunLyrShare* CZunLyrShare::Open(Draw draw, const Subject& subject) {
    auto* layer = OpenScreen<CZunLyrShare>(StageTag::Share);
    (layer->*draw)(subject);
    return layer;
}

CZunLyrShare* CZunLyrShare::create(int place) {
    return Open(&CZunLyrShare::InitShareMyCrd, place);
}

CZunLyrShare* CZunLyrShare::create2(int accountId) {
    return Open(&CZunLyrShare::JudgeOtherPlayer, accountId);
}

CZunLyrShare* CZunLyrShare::create3(int place) {
    return Open(&CZunLyrShare::InitShareMyWorth, place);
}

CZunLyrShare* CZunLyrShare::create4(int place) {
    return Open(&CZunLyrShare::InitShareMyLevel, place);
}

CZunLyrShare* CZunLyrShare::createJBS(const CZnChmpEnd& result) {
    return Open(&CZunLyrShare::InitJBSRank, result);
}

void CZunLyrShare::InitShareMyCrd(int place) {
    ShowOwnCard(kBestHandBackground, place)->AddBestHand(g_pSelf->GetValue(CZnVType::BestHandScore), g_pSelf->bestHand);
    // A place from 1 up is taken as known. Both 0 and kUnranked lead to a lookup.
    if (place >= 1) return;
    GetJoinCrdRank(GetMasterID());  // So that the list is there in time.
    RefMyCrdRank(GetMasterID());
}

void CZunLyrShare::InitShareMyWorth(int place) {
    ShowOwnCard("BigBkg/share_Rich.png", place)->AddWealth(g_pSelf->GetINT64(CZnVType::Coins));
}

void CZunLyrShare::InitShareMyLevel(int place) {
    ShowOwnCard("BigBkg/share_Level.png", place, /*roundAvatar=*/false)->AddLevel(g_pSelf->GetValue(CZnVType::Level));
}

void CZunLyrShare::InitJBSRank(const CZnChmpEnd& result) {
    ShowOwnCard("BigBkg/share_Champ.png", result.place, /*roundAvatar=*/false)->AddPrizes(result);
}

void CZunLyrShare::JudgeOtherPlayer(int accountId) {
    // A true result means that g_ViewDT can be drawn at once. Otherwise no card appears yet, and
    // InitOtherCrd has to be called when the profile arrives.
    if (CZnCSView::PostToSever(accountId)) InitOtherCrd();
}

void CZunLyrShare::InitOtherCrd() {
    const CZnViewDT& player = *g_ViewDT;
    // Also requests a missing list, which gives the delayed lookup below something to find.
    const int place = GetJoinCrdRank(player.accountId);
    const ShareCard::Owner owner{player.nickname, GetImgRes(player.iconId)};
    // Goes to ShowCard directly, not through ShowOwnCard, so another player's card gets no share
    // buttons.
    ShowCard(engine::create<ShareCard>(kBestHandBackground, owner), place);
    Replace(kTitle, Picture("ImgTxt/txt_player_best.png")).At(568, 557).Z(50);
    AddCrdOther();
    if (place < 1) RefMyCrdRank(player.accountId);
}

void CZunLyrShare::AddCrdOther() {
    card_->AddBestHand(g_ViewDT->bestHandScore, g_ViewDT->bestHand);
}

bool CZunLyrShare::init() {
    AddDimmer();
    AddBackButton().Z(20);
    return true;
}

ShareCard* CZunLyrShare::ShowCard(ShareCard* card, int place) {
    Replace(kFrame, Picture("SmallImg/bkgLittleFrame.png")).Centered().Z(1);
    card_ = Add(card).At(117, 69.5f).Z(2).Tag(kCard);
    card_->ShowPlace(place);
    return card_;
}

ShareCard* CZunLyrShare::ShowOwnCard(std::string_view background, int place, bool roundAvatar) {
    const ShareCard::Owner owner{g_pSelf->nickname, g_pSelf->GetSelfIcon(), roundAvatar};
    ShowCard(engine::create<ShareCard>(background, owner), place);
    if (IsShowShare()) AddShareButtons();
    Replace(kTitle, Picture("ImgIcon/imgTitleShare.png")).At(562, 557).Z(50);
    return card_;
}

void CZunLyrShare::AddShareButtons() {
    // Each row ties a picture and a position to its handler. The buttons stand 93 apart, and a
    // further network needs a row here and a handler that calls Share.
    constexpr struct {
        std::string_view picture;
        float x;
        void (CZunLyrShare::*handler)();
    } kNetworks[] = {{"ImgIcon/imgQQ.png", 493, &CZunLyrShare::OnClickQQShare},
                     {"ImgIcon/imgWeiXin.png", 586, &CZunLyrShare::OnClickWeiXinShare},
                     {"ImgIcon/imgWeiBo.png", 679, &CZunLyrShare::OnClickWeiBoShare},
                     {"ImgIcon/imgFriendCircle.png", 772, &CZunLyrShare::OnClickFriCircle}};

    Add(Picture("SmallImg/bkgShare01.png")).CornerAt(394, 72).Z(2);
    Add(OutlinedText("分享到", 22)).At(411, 107, anchor::kLeft).Z(94);
    for (const auto& [picture, x, handler] : kNetworks) {
        Add(Button({65, 65}, picture, picture)).At(x, 72).Z(30).Grows().OnClick({this, handler});
    }
}

void CZunLyrShare::OnClickQQShare() {
    Share(&CZunGmAcc::QQShare);
}

void CZunLyrShare::OnClickWeiXinShare() {
    Share(&CZunGmAcc::WeChatShareToFri);
}

void CZunLyrShare::OnClickWeiBoShare() {
    Share(&CZunGmAcc::SinaShare);
}

void CZunLyrShare::OnClickFriCircle() {
    Share(&CZunGmAcc::weChatShareToCircleFri);
}

void CZunLyrShare::Share(ShareOperation operation) {
    // Only the card is rendered, so the frame, title and buttons, which belong to the layer, stay
    // out of the picture. If rendering fails, nothing is handed on.
    if (!GavoRenderToTexture(card_, ShareCard::kWidth, ShareCard::kHeight, kPictureFile)) return;
    ((*g_GmAcc).*operation)(engine::files::writableFolder() / kPictureFile);
}

int CZunLyrShare::GetJoinCrdRank(int accountId) {
    // The order matters: the flag is set only when the list is really empty. Since the refresh set
    // below comes back here through RefMine, a list that stays empty would be requested over and
    // over without the flag.
    if (g_pDTMng->GetTopList(CZnTopType::BestHand).empty() && !std::exchange(list_requested_, true)) {
        CZnCSReqDT::PostToSever(DataSet::BestHandRanks);
        NtfRefAfter(0.1f);
    }
    return PlaceInList(CZnTopType::BestHand, accountId);
}

void CZunLyrShare::RefMine() {
    GetJoinCrdRank(g_ViewDT->accountId);
}

void CZunLyrShare::RefMyCrdRank(int accountId) {
    // Runs on the card and keeps its own pointer to it, so the place goes to the card it was
    // looked up for, even if card_ has changed by then.
    card_->after(0.4f, [this, card = card_, accountId] {
        const int place = GetJoinCrdRank(accountId);
        // Place 99 is still drawn as a number. Place 100 becomes kUnranked, which the card shows
        // as 99 with a plus sign.
        card->ShowPlace(place <= kLastNumberedPlace ? place : kUnranked);
    });
}

void CZunLyrShare::AddCrdBkg() {
    for (size_t index = 0; index < kPlacedCardCount; ++index) {
        Add(Picture("Cards/paidi_04.png")).At(PlaceInHand(index, {568, 345}, {70, 80})).Scale(0.85f).Z(10);
    }
}

void CZunLyrShare::AddCrdOtherA() {
    Sprite* ground = Add(Picture("SmallImg/bkg_Largest_Card.png")).CornerAt(545, 122).Scale(0.95f).Z(10);
    // The hand is a child of the plate, so its position is measured inside the plate and it
    // shrinks with the plate's scale.
    AddCardA(*ground, g_ViewDT->bestHand, ground->size().center() + Point(0, 68));
}

std::string CZunLyrShare::GetQzoneUrl(std::string_view pictureUrl) {
    const std::string title = g_URLEncode(g_deployment.gameTitle);
    // Each value is encoded separately, because an ampersand inside a text would otherwise start a
    // new parameter.
    return g_deployment.shareSite + "cgi-bin/qzshare/cgi_qzshare_onekey?url=" + g_URLEncode(g_deployment.webSite) +
           "&desc=" + g_URLEncode("快来和我一起摆出好牌！") +
           "&showcount=1&summary=" + g_URLEncode("十三张牌，三道较量。") + "&title=" + title + "&site=" + title +
           "&pics=" + g_URLEncode(pictureUrl);
}
