/*
 * Lists the online friends on gallery pages and sends a table invitation to the ticked ones, or
 * with an empty id list for the hall. Opening the dialog asks for the friends and sets a refresh
 * for half a second later, and RefMine then fills slots_, adds the page dots and shows page 1.
 * slots_ is the state that the click handlers share: each entry ties an account to its page and
 * its tick. Both buttons end in Invite, which keeps the waiting time between two invitations in
 * the data store, so closing the dialog does not reset it.
 */
#include "screens/community/rooms/Invitation.h"

#include <algorithm>

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/scroll/Gallery.h"
#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/OwnPlayer.h"
#include "screens/table/manager/TableManager.h"

namespace {

constexpr int kRowsPerPage = 4;
constexpr int kSlotsPerPage = 2 * kRowsPerPage;
constexpr int kSecondsBetweenInvitations = 30;

CZunCell* MakePage(Size size) {
    CZunCell* page = CZunCell::create(size);
    page->SetForwardsTouches(true);
    page->Add(Picture("SmallImg/bkg_Gongyong_line.png")).Centered().Scale(1, 0.6f);
    return page;
}

Node* MakePortrait(const CZnfrnDB& player) {
    Node* portrait = Group();
    AddTo(portrait, RoundAvatar::create(AvatarOrDefault(GetImgRes(player.iconId)), 70)->WithRing()).At(39, 39);
    const Node* name = AddTo(portrait, PlainText(player.nickname, 19)).CornerAt(85, 40);
    // Just after the name and level with it, wherever the name ends.
    AddTo(portrait, Picture(GetXingBieImg(player.flags))).CornerAt(name->bounds().right() + 4, 38).Scale(0.9f);
    AddTo(portrait, PlainText(player.flags.Has(CAcf::Online) ? "在线" : "离线", 20, color::kSkyBlue)).CornerAt(85, 10);
    return portrait;
}

}  // namespace

CZunLyrInviteSeat* CZunLyrInviteSeat::create() {
    return OpenScreen<CZunLyrInviteSeat>(StageTag::InviteFriends);
}

bool CZunLyrInviteSeat::init() {
    AddDialog("ImgIcon/imgTxtInviteF.png");
    Add(Picture("SmallImg/bkg_InviteSeat.png")).At(347, 338).Z(2);
    Add(Picture("SmallImg/bkg_InviteSeat.png")).At(789, 338).Z(2).FlipX();
    pages_ = Add(CZunGallery::create({870, 350})).At(135, 156).Z(3);
    pages_->SetSwitchHandler({this, &CZunLyrInviteSeat::OnPageSwitch});
    AddButtons();

    // One delay serves both the refresh and the wait message, so the message lasts about until the
    // list is drawn. Change both together.
    constexpr float kFetchSeconds = 0.5f;
    CZnCSReqDT::PostToSever(DataSet::Friends);
    NtfRefAfter(kFetchSeconds);
    Add(CZnWaitND::create(size())).Z(100).Priority(-1)->BeginWait("正在获取数据 ...", kFetchSeconds);
    return true;
}

void CZunLyrInviteSeat::AddButtons() {
    const auto add = [this](std::string_view caption, float x) {
        return Add(BlueButton()).At(x, 64).Z(10).PlainCaption(caption);
    };
    add("邀  请", 665).OnClick({this, &CZunLyrInviteSeat::OnClickInvite});
    add("大厅邀请", width() - 290).OnClick({this, &CZunLyrInviteSeat::OnClickInviteHall});

    Add(Picture("SmallImg/bkg_SelectAll.png")).CornerAt(127, 84).Z(2);
    select_all_ = Add(Button({148, 62})).At(137, 86).Z(10).OnClick({this, &CZunLyrInviteSeat::OnClickSelectAll});
    select_all_->AddCheckImg("BtnImg/btn_Select01.png", "BtnImg/btn_Select02.png", "BtnImg/btn_Select03.png");
    select_all_->AddCheckLabelW("全 选", 24, color::kWhite);
}

void CZunLyrInviteSeat::RefMine() {
    for (const CZnfrnDB& player : g_pDTMng->friends) {
        if (player.flags.Has(CAcf::Online)) AddSlot(player);
    }
    // Without slots there is no page to show or count, so this leaves before the dots. Select-all
    // is disabled here because IsPageTicked is true for an empty list.
    if (slots_.empty()) {
        Add(PlainText("您当前没有在线好友！", 24)).CornerAt(456, 332).Z(10);
        return select_all_->SetEnable(false);
    }
    AddPageDots();
    pages_->ShowPage(1);
}

void CZunLyrInviteSeat::AddSlot(const CZnfrnDB& player) {
    // The ninth friend finds 8 slots, and 8 % 8 is 0, so a new page starts with him.
    const int onPage = static_cast<int>(slots_.size()) % kSlotsPerPage;
    if (onPage == 0) pages_->AddPage(MakePage(pages_->size()));
    CZunCell* page = pages_->Cells().back();
    // The left column fills from top to bottom before the right one. The sixth slot of a page has
    // onPage 5 and lands at x 502, y 258 - 80 * 1 = 178.
    const Point corner(onPage < kRowsPerPage ? 34 : 502, 258 - 80 * (onPage % kRowsPerPage));

    auto button = page->Add(Button("SmallImg/imgCell_Invite.png")).At(corner);
    page->Add(MakePortrait(player)).At(corner);
    // On the box that our slot's picture draws, halfway up the slot.
    Node* tick = AddTo(button, Picture("BtnImg/img_Select.png")).CornerAt(270, 19).Z(50).Hidden();
    button.OnClick([this, tick] { OnClickFriend(tick); });
    // Read after a new page may have been added, so the count is the number of the page that this
    // slot is on.
    slots_.push_back({player.accountId, pages_->PageCount(), tick});
}

void CZunLyrInviteSeat::AddPageDots() {
    const int count = pages_->PageCount();
    for (int index = 0; index < count; ++index) {
        // Three pages give -1, 0 and 1, which puts the dots 22 apart around the middle.
        const int fromMiddle = index - count / 2;
        dots_.push_back(Add(Button("SmallImg/bkg_point02.png", "SmallImg/bkg_point01.png"))
                            .At(width() / 2 + 22 * fromMiddle, 130)
                            .Z(10));
    }
}

void CZunLyrInviteSeat::OnPageSwitch() {
    int page = 0;
    // The increment comes before the comparison because page numbers start at 1 while dots_ starts
    // at 0.
    for (CZunButton* dot : dots_) dot->ChangeSelect(++page == pages_->CurrentPageNumber());
    TickPage(false);
}

void CZunLyrInviteSeat::TickPage(bool ticked) {
    // Ticks on other pages are hidden whatever the argument, so a page switch with false clears
    // the whole list. This keeps OnClickInvite, which goes through all slots, to the friends on
    // the visible page.
    for (const Slot& slot : slots_) slot.tick->setVisible(ticked && slot.page == pages_->CurrentPageNumber());
    select_all_->ChangeSelect(ticked);
}

bool CZunLyrInviteSeat::IsPageTicked() const {
    return std::ranges::all_of(slots_, [this](const Slot& slot) {
        // Slots of other pages count as fulfilled, so only an unticked slot on the current page
        // makes this false.
        return slot.page != pages_->CurrentPageNumber() || slot.tick->isVisible();
    });
}

void CZunLyrInviteSeat::OnClickFriend(Node* tick) {
    tick->setVisible(!tick->isVisible());
    // Ticking the last open friend by hand also turns select-all on, and unticking one turns it
    // off.
    select_all_->ChangeSelect(IsPageTicked());
}

void CZunLyrInviteSeat::OnClickSelectAll() {
    // Decided by the ticks and not by the button's own state: a partly ticked page becomes fully
    // ticked, a full one is cleared.
    TickPage(!IsPageTicked());
}

void CZunLyrInviteSeat::OnClickInvite() {
    if (slots_.empty()) return NtfShowTipsW("亲，当前没有在线好友，可以试下大厅邀请哦");
    std::vector<int32_t> chosen;
    for (const Slot& slot : slots_) {
        if (slot.tick->isVisible()) chosen.push_back(slot.accountId);
    }
    // An empty list is what the hall invitation sends, so it must not get through from here.
    if (chosen.empty()) return NtfShowTipsW("亲，请先选择想要邀请的好友");
    Invite(std::move(chosen), "好友邀请");
}

void CZunLyrInviteSeat::Invite(std::vector<int32_t> accountIds, const char* analyticsEvent) {
    std::optional<int64_t>& last = g_pDTMng->lastInvitationTime;
    // A clock that the server sets back puts the last invitation ahead of it, which holds nothing back.
    if (const int64_t since = last ? GetCurTM() - *last : -1; since >= 0 && since < kSecondsBetweenInvitations) {
        ShowNotice("您已发送过牌局邀请，稍后才可再次发送！", {"确认"});
        return;
    }
    // Without a table manager nothing is sent and no time is stored, so the waiting time does not
    // start, but the dialog still closes.
    if (const auto* tables = g_stage->GetTableLyrMng()) {
        CZnCSInviteJn::PostToSever(tables->GetCurTableID(), std::move(accountIds));
        last = GetCurTM();
        g_GmAnaly->NtfOnEvent(analyticsEvent);
    }
    Close();
}
