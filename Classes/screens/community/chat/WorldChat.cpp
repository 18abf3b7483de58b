/*
 * Shows the world chat in a panel that slides between a place below the screen and its open one.
 * The lines live in g_ChatLst, outside the panel, so they outlast it; each entry draws them anew.
 * Typed text and picked expressions are sent without being drawn here.
 */
#include "screens/community/chat/WorldChat.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/helpers/Fit.h"
#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoCtrl/text/Labels.h"
#include "model/player/Player.h"
#include "protocol/client/RelayedSenders.h"
#include "screens/Screen.h"
#include "screens/community/chat/ExpressionPicker.h"

namespace {

constexpr Point kShown{221, 0};
constexpr Point kHidden{221, -494};
constexpr float kSlideSeconds = 0.3f;

}  // namespace

std::list<CZnChatA> g_ChatLst;

void ClearChatLst() {
    g_ChatLst.clear();
}

CZunLyrChat* CZunLyrChat::create() {
    return OpenScreen<CZunLyrChat>(StageTag::WorldChat);
}

bool CZunLyrChat::init() {
    setSize(Add(Picture("SmallImg/bkgChat2.png")).CornerAt(0, 0)->size());
    // Starts out of sight, so that SlideIn has the 494 points up to kShown to travel.
    setPosition(kHidden);
    lines_ = Add(CZunView::create({584, 330})).At(54, 120);

    Add(Picture("SmallImg/bkgFriendChat01.png")).CornerAt(24, 22);
    Add(Picture("SmallImg/bkgFriendChat02.png")).CornerAt(96, 36);
    Add(Button("ImgExpre/imgExpression.png")).At(36, 35).OnClick({this, &CZunLyrChat::OpenPicker});
    field_ = Add(CZunEditor::create("聊天内容", Getfont(), 22)).Tag(kField);
    field_->filter = {.maxCharacters = 28};
    field_->setAlignment(HAlign::Left, VAlign::Center);
    field_->SetEditRect({108, 36, 366, 48});
    field_->AttachHandler({this, &CZunLyrChat::Send});
    Add(BlueButton()).At(496, 32).Caption("发送").OnClick({this, &CZunLyrChat::Send});
    return true;
}

// The only place that draws lines: the list shows g_ChatLst as it stood on entering. All rows are
// added first and then laid out once.
void CZunLyrChat::NtfEnterScene() {
    lines_->ResetView();
    for (const CZnChatA& chat : g_ChatLst) AddLine(chat);
    lines_->NtfLayoutCell3();
    SlideIn(kShown, kSlideSeconds);
}

void CZunLyrChat::NtfExitScene() {
    SlideOut(kHidden, kSlideSeconds);
}

void CZunLyrChat::AddLine(const CZnChatA& chat) {
    const Size padding(24, 16);
    // Only the nickname goes through Verbatim. The chat text reaches RichText as it came, so that
    // an expression in it can be drawn as an icon.
    CZunText* text = RichText(Verbatim(chat.nickname.View()) + "：" + chat.text.Str(), 22);
    ShrinkToWidth(text, lines_->width() - padding.width);
    const Size bubble(text->bounds().size.width + padding.width, text->height() + padding.height);

    CZunCell* row = CZunCell::create(Size(lines_->width(), bubble.height + 8));
    // The centre of the bubble, chosen so that it touches the sender's side. In a row of 584, a
    // text of 100 gives a bubble of 124: centred at 522 for an own line, at 62 for another
    // player's.
    const float x = chat.senderId == GetMasterID() ? row->width() - bubble.width / 2 : bubble.width / 2;
    row->Add(Picture("SmallImg/chat_text.png")).CenterAt(x, row->height() / 2).Stretch(bubble);
    row->Add(text).CenterAt(x, row->height() / 2);
    lines_->AddCellBack(row);
}

void CZunLyrChat::OpenPicker() {
    // Captures nothing, so the picker's handler does not depend on this panel.
    const auto send = [](ExpressionPicker* picker) { CMsgChatW::PostToSever(picker->GetExpressionW()); };
    Add(CZunLyrExpression::create(send)).At(30, 104).Z(100).Tag(ExpressionPicker::kTagInPanel)->NtfEnterScene();
}

// Serves both the send button and the editor's handler. An empty field is ignored without a
// message.
void CZunLyrChat::Send() {
    if (field_->GetText().empty()) return;
    CMsgChatW::PostToSever(field_->GetText());
    field_->setText({});
}

void CZunLyrChat::LightTab(Child chosen) {
    for (const Child tab : {kNormalTab, kVipTab}) {
        // A tab that does not exist gives null and is skipped.
        if (auto* button = child<CZunButton>(tab)) button->SetLabelColor(tab == chosen ? color::kGold : color::kWhite);
    }
}
