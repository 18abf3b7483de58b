/*
 * Runs the mail box on a private copy of the mails, so that reading, taking and deleting show at
 * once. A tab press or a row touch first leaves the open mail, which may delete it, and then
 * refills the list or the reading side. open_mail_id_ ties the two sides together: it decides
 * which cell is marked and which mail the two buttons act on. Code that changes it must also clear
 * or refill the reading side.
 */
#include "screens/community/mail/Mail.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Deployment.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/community/mail/MailViews.h"
#include "screens/shop/rewards/RewardPopup.h"

namespace {

constexpr std::string_view kTakeCaption = "提取附件";
constexpr std::string_view kDeleteCaption = "删 除";

}  // namespace

CZunLyrMail::CZunLyrMail() : mails_(g_pDTMng->mails) {}

CZunLyrMail* CZunLyrMail::create() {
    return OpenScreen<CZunLyrMail>(StageTag::Mail);
}

bool CZunLyrMail::init() {
    AddFrame();
    AddTitle("ImgIcon/H11_biaoti.png").Z(2);
    AddBackButton();
    AddListSide();
    AddReadingSide();
    CZnCSReqDT::PostToSever(DataSet::Mails);
    // Comes last, since showing a tab writes to the widgets that the two sides have just created.
    // It lists the copy taken in the constructor and does not wait for the request above.
    OnTotalEvn();
    return true;
}

void CZunLyrMail::AddListSide() {
    Add(Picture("SmallImg/bkgMailLeft001.png")).CornerAt(96, 55).Z(1);
    // The strip's corner, not its first tab's middle, is here: centred there the tabs would cover the first mail. Our
    // tabs abut on the strip, so they stand 124 points apart rather than 123.
    Add(TabStrip::create(
            {{"全 部", {this, &CZunLyrMail::OnClickTotalBtn}}, {"附 件", {this, &CZunLyrMail::OnClickUnReadBtn}}}))
        .At(165, 467)
        .Z(10);
    list_ = Add(CZunView::create({370, 406})).At(103, 54).Z(3);
    empty_note_ = Add(BoxedText({}, 24, {370, 52}, HAlign::Center)).CornerAt(100, 270).Z(3);
}

void CZunLyrMail::AddReadingSide() {
    // Each caption ends clear of its field's left end, and each text lies on its field, 12 points in from that end.
    const auto addLine = [this](std::string_view caption, float y) -> CZunText* {
        const float middle = Add(Picture("SmallImg/bkg_mail_Editor.png")).CornerAt(576, y).Z(2)->bounds().center().y;
        Add(OutlinedText(caption, 24)).At(498, middle, anchor::kLeft).Z(2);
        return Add(BoxedText({}, 22, {450, 45})).At(813, middle).Z(3);
    };
    title_ = addLine("标  题", 474);
    sender_ = addLine("发件人", 425);

    Add(Picture("SmallImg/bkgShurukuang.png")).At(495, 423, anchor::kUpperLeft).Z(2);
    body_ = Add(CZunText::create()).At(505, 134).Z(3);
    // The step of 84 points must match the one by which ShowAttachIcon places its pictures on
    // these frames.
    for (const int x : {496, 580, 664}) Add(Picture("SmallImg/bkg_mail_item01.png")).CornerAt(x, 59).Z(2);
    attachments_ = Add(Group()).Z(50);

    const auto addButton = [this](float x) { return Add(BlueButton({140, 47})).At(x, 73).Z(10); };
    take_ = addButton(750).OnClick({this, &CZunLyrMail::OnClickGetItem});
    delete_ = addButton(895).OnClick({this, &CZunLyrMail::OnClickDele});
}

void CZunLyrMail::ShowTab(Tab tab) {
    // The id is reset before the list is rebuilt, so no cell is marked afterwards. When no mail is
    // open, kNoMail is passed, which stands for no mail and leaves nothing to delete.
    DeletLastMail(std::exchange(open_mail_id_, kNoMail));
    ClearContent();
    tab_ = tab;
    flushMailList();
}

void CZunLyrMail::flushMailList() {
    tab_ == Tab::All ? InitTotal() : InitHasItem();
}

void CZunLyrMail::InitTotal() {
    ListMails([](const CZnMailDB&) { return true; }, "当前没有邮件");
}

void CZunLyrMail::InitHasItem() {
    ListMails(HasUntaken, "当前没有未提取附件");
}

void CZunLyrMail::ListMails(bool (*belongs)(const CZnMailDB&), std::string_view emptyNote) {
    list_->ResetView();
    for (const CZnMailDB& mail : mails_.All()) {
        if (!belongs(mail)) continue;
        CZunCell* cell = Describe(CZunCell::create("SmallImg/bkg_mail_list01.png", "SmallImg/bkg_mail_list02.png"))
                             .UserValue(mail.mailId)
                             .OnClick({this, &CZunLyrMail::OnClickViewItem});
        // The shorter row goes to the first mail of the whole box, whichever tab is showing.
        cell->setSize({370, &mail == &mails_.All().front() ? 96.0f : 102.0f});
        AddMailToCell(*cell, mail);
        list_->AddViewCell(cell);
    }
    list_->NtfLayoutCell2();
    // The cells are new and carry no selection yet.
    MarkOpenMail();
    empty_note_->SetTextValueW(emptyNote);
    // Judged by the cells and not by the box: mails without attachments leave the second tab
    // empty, and the note appears there although the box is not.
    empty_note_->setVisible(list_->Cells().empty());
}

void CZunLyrMail::MarkOpenMail() {
    for (CZunCell* cell : list_->Cells()) {
        cell->userValue() == open_mail_id_ ? cell->NtfSelected() : cell->NtfUnselected();
    }
}

void CZunLyrMail::OnClickViewItem(CZunCell* cell) {
    const int32_t mailId = GavoGetUDT(cell);
    // Without this, a second touch would treat the open mail as the one being left and delete it
    // under the player's eyes if nothing remained to take.
    if (mailId == open_mail_id_) return;
    ClearContent();
    // Reading re-sorts the copy at once, but the cells keep their places until the list is next
    // rebuilt; here only the envelope changes. A mail that was read before returns false and keeps
    // the envelope it has.
    if (mails_.UnreadToRead(mailId)) ShowEnvelope(*cell, /*read=*/true);
    // The new id is stored while the previous one is handed on for deletion. This must precede the
    // lookup below, because erasing from the copy moves its mails and would spoil a pointer found
    // earlier.
    DeletLastMail(std::exchange(open_mail_id_, mailId));
    // The cell of a deleted mail stays for a moment.
    if (const CZnMailDB* mail = mails_.Find(mailId)) AddContenToRight(*mail);
    MarkOpenMail();
}

void CZunLyrMail::AddContenToRight(const CZnMailDB& mail) {
    title_->SetTextValueW(mail.title);
    // A mail without a sender is shown as coming from the system, under the game's title.
    sender_->SetTextValueW(mail.sender.empty() ? "[系统]" + g_deployment.gameTitle : mail.sender);
    body_->SetRichHTMLTextW(mail.text, 22, {510, 279}, HAlign::Left, VAlign::Top, color::kWhite);
    SetUsable(take_, kTakeCaption, HasUntaken(mail), color::kBlueOutline);
    SetUsable(delete_, kDeleteCaption, true, color::kBlueOutline);
    if (HasUntaken(mail)) AddItems(*attachments_, mail);
}

void CZunLyrMail::ClearContent() {
    for (CZunText* text : {title_, sender_, body_}) text->SetTextValueW({});
    attachments_->removeAllChildren();
    SetUsable(take_, kTakeCaption, false);
    SetUsable(delete_, kDeleteCaption, false);
}

void CZunLyrMail::DeletLastMail(int32_t mailId) {
    // Takes out the single cell instead of rebuilding the list, and only if the mail was really
    // deleted.
    if (mails_.DeleteIfSpent(mailId)) list_->PopCellByUDTi2(mailId);
}

void CZunLyrMail::OnClickGetItem() {
    SetUsable(take_, kTakeCaption, false, color::kBlueOutline, 20);
    attachments_->removeAllChildren();
    // Take returns true only for a mail it has found, so the lookup here cannot give null. The
    // mail stays open after that, and is deleted as spent when the player leaves it.
    if (mails_.Take(open_mail_id_)) CZunLyrGetItem::create2(*mails_.Find(open_mail_id_));
}

void CZunLyrMail::OnClickDele() {
    const CZnMailDB* mail = mails_.Find(open_mail_id_);
    // A mail that is no longer in the copy also goes straight on; Delete then finds nothing and
    // sends nothing.
    if (!mail || !HasUntaken(*mail)) return SureToDelate();
    ShowQuestion("还有附件未提取，是否确认删除该邮件？", {"确定", {this, &CZunLyrMail::SureToDelate}}, {"取消"});
}

void CZunLyrMail::SureToDelate() {
    ClearContent();
    mails_.Delete(std::exchange(open_mail_id_, kNoMail));
    // The deleted mail's cell stays for this half second. If it is touched meanwhile,
    // OnClickViewItem finds no mail and leaves the reading side empty.
    after(0.5f, {this, &CZunLyrMail::flushMailList});
}

void CZunLyrMail::OnClickBack() {
    // Going back also counts as leaving the open mail.
    DeletLastMail(open_mail_id_);
    Close();
}

void CZunLyrMail::OnClosed() {
    g_stage->UpdateMailNum();
}
