/*
 * Runs the sliding chat panel of a table, with pages for messages, ready phrases and expressions.
 * OnChangeView is the one place that switches pages, and it keeps the tabs, lists, input row and
 * picker in agreement. Typed text comes through the base class to Send, while phrases and
 * expressions are posted directly. Incoming lines become cells through AddMsgCell and take their
 * places only when FlushAdd lays the list out.
 */
#include "screens/table/chat/TableChat.h"

#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/RelayedSenders.h"
#include "screens/Screen.h"
#include "screens/community/chat/ExpressionPicker.h"
#include "screens/table/chat/ChatRules.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Size kMessageCell{366, 80};
constexpr Color kWorldInk{255, 222, 0};
constexpr Color kOwnInk{62, 255, 62};
constexpr Color kPlayerInk{62, 253, 255};

CZunCell* MessageCell(const CZnChatTblShow& line, std::string_view text) {
    const std::string nickname = line.chat.nickname.Str();
    CZunCell* cell = CZunCell::create(kMessageCell);
    if (line.world) {
        // This line is rich text, so the nickname goes through Verbatim to keep markup in it from
        // being interpreted.
        cell->Add(RichText("【世界】" + Verbatim(nickname) + "：", 20, kWorldInk)).At(0, 50);
    } else {
        cell->Add(PlainText(nickname, 20, line.chat.senderId == GetMasterID() ? kOwnInk : kPlayerInk)).CornerAt(10, 54);
    }
    const Color ink = line.world ? kWorldInk : color::kWhite;
    cell->Add(WrappedText(text, 20, {340, 50}, HAlign::Left, VAlign::Center, ink)).At(20, line.world ? 0 : 6);
    cell->Add(Picture("SmallImg/imgChatLine.png")).At(kMessageCell.width / 2, 0, anchor::kBottom);
    return cell;
}

CZunCell* RiskWarning() {
    CZunCell* cell = CZunCell::create(kMessageCell);
    cell->Add(Picture("SmallImg/imgRiskTips.png")).Centered();
    return cell;
}

}  // namespace

bool CZunTableChat::init() {
    setSize({423, 581});
    // Starts one panel width to the left, the same place to which NtfExitScene slides it back.
    setX(-width());
    Add(Picture("SmallImg/bkgChat03.png")).CornerAt(0, 0).Z(1);
    Add(Button("BtnImg/btn_Chat_back02.png")).At(381, 168).Z(10).OnClick({this, &CZunTableChat::OnClickOutIn});
    AddTabs();
    AddInputRow();
    messages_ = Add(CZunView::create({kMessageCell.width, 436})).At(1, 15).Z(10);
    phrases_ = Add(CZunView::create({354, 436})).At(12, 15).Z(10);
    players_ground_ = Add(Picture("SmallImg/bkgATList.png")).CornerAt(177, 300).Z(40);
    players_ = Add(CZunView::create({203, 160})).At(187, 305).Z(41).Priority(-1);
    InitQuickChatList();
    // Has to come last, because it touches the tabs, both lists, the input row and the player
    // list, which must all exist by then.
    OnChangeView(Page::Messages);
    return true;
}

void CZunTableChat::AddTabs() {
    const auto add = [this](Page page, std::string_view normal, std::string_view selected,
                            void (CZunTableChat::*handler)()) {
        CZunButton* tab = Button(normal, selected);
        // The page's number is both the index in tabs_ and the column on screen, so the order of
        // Page fixes the order of the tabs. Each stands its own width plus 3 from the last.
        tabs_.at(static_cast<size_t>(page)) =
            Add(tab)
                .At((tab->width() + 3) * static_cast<float>(page), height() - tab->height())
                .Z(10)
                .OnClick({this, handler});
    };
    add(Page::Messages, "BtnImg/btn_Chat_top01.png", "BtnImg/btn_Chat_top02.png", &CZunTableChat::OnClickChatListBtn);
    add(Page::Phrases, "BtnImg/btn_Chat_Quick01.png", "BtnImg/btn_Chat_Quick02.png", &CZunTableChat::OnClickQuickChat);
    add(Page::Expressions, "BtnImg/btn_Chat_Expr01.png", "BtnImg/btn_Chat_Expr02.png", &CZunTableChat::OnClickExpBtn);
}

void CZunTableChat::AddInputRow() {
    Add(Picture("SmallImg/imgChatBlue.png")).At(0, height() - 49, anchor::kUpperLeft).Z(5);
    // The mask lies above the whole input row, the mention button at 45 included, and covers it on
    // pages where nothing can be typed.
    input_mask_ = Add(Picture("SmallImg/imgChatMask.png")).At(0, height() - 49, anchor::kUpperLeft).Z(50);
    AddEditorBox({10, height() - 100, 214, 45}, "聊天内容");
    mention_ = Add(Button("BtnImg/btnAT.png", {}, "BtnImg/btnAT02.png"))
                   .At(width() - 195, 480)
                   .Z(45)
                   .OnClick({this, &CZunTableChat::OnClickATBtn});
    send_ = Add(Button("BtnImg/btn_Chat_send01.png", "BtnImg/btn_Chat_send02.png"))
                .At(width() - 130, height() - 109)
                .Z(30)
                .OnClick([this] { OnClickSendBtn(); });
}

void CZunTableChat::NtfEnterScene() {
    SlideIn({}, kSlideSeconds);
}

void CZunTableChat::NtfExitScene() {
    SlideOut({-width(), 0}, kSlideSeconds);
}

// The pages

void CZunTableChat::OnChangeView(Page page) {
    for (size_t index = 0; index < tabs_.size(); ++index)
        tabs_[index]->ChangeSelect(index == static_cast<size_t>(page));
    messages_->setVisible(page == Page::Messages);
    phrases_->setVisible(page == Page::Phrases);
    // A player list left open would otherwise stay above the new page.
    ShowPlayerList(false);
    ShowSendBtn(page == Page::Messages);

    if (picker_ && page != Page::Expressions) picker_->NtfExitScene();
    // Testing picker_ keeps a second tap on the expression tab from adding another picker over the
    // open one.
    if (!picker_ && page == Page::Expressions) {
        picker_ = Add(CZunLyrExpression2::create({this, &CZunTableChat::OnClickExpression}))
                      .At(10, 100)
                      .Z(30)
                      .Tag(ExpressionPicker::kTagInPanel)
                      .get();
        picker_->NtfEnterScene();
    }
}

void CZunTableChat::ShowBottons(bool show) {
    for (CZunButton* tab : tabs_) tab->setVisible(show);
    mention_->setVisible(show);
}

void CZunTableChat::ShowSendBtn(bool show) {
    send_->setVisible(show);
    // The mention button is only disabled, while the input and the send button disappear under the
    // mask. Coming back to the messages page therefore also enables it again after a mention.
    mention_->SetEnable(show);
    input_->setVisible(show);
    input_mask_->setVisible(!show);
}

void CZunTableChat::InitChatList(const std::list<CZnChatTblShow>& log) {
    messages_->ResetView();
    for (const CZnChatTblShow& line : log) AddMsgCell(line);
    // One layout after all the lines, instead of one for each.
    FlushAdd();
}

// Adds cells without placing them, so a caller must finish with FlushAdd. Only table lines have
// their mention resolved; world lines are shown as they came.
void CZunTableChat::AddMsgCell(const CZnChatTblShow& line) {
    const std::string_view text = line.chat.text.View();
    const std::string shown = line.world ? std::string(text) : ShownChatText(g_pDTMng->GetRunTable(table_id_), text);
    // Lines with an expression get no cell in this list.
    if (FindExpression(shown)) return;
    // The newest cell lies lowest, so the warning comes after its message to stand under it.
    messages_->AddCellBack(MessageCell(line, shown));
    // The risk test reads the text as it was sent, before ShownChatText changed the nickname. The
    // player's own lines get no warning.
    if (line.chat.senderId != GetMasterID() && HaveRiskWords(text)) messages_->AddCellBack(RiskWarning());
}

void CZunTableChat::FlushAdd() {
    messages_->NtfLayoutCell4();
}

void CZunTableChat::InitQuickChatList() {
    for (const std::string& phrase : g_TableMng->quickChat) {
        CZunCell* cell = CZunCell::create("SmallImg/LinePlayerList.png", "SmallImg/LinePlayerList01.png");
        // Inset from our row's rounded end, and narrower by as much, so that a long phrase wraps before the row ends.
        cell->Add(BoxedText(phrase, 20, {335, 58})).CornerAt(14, 0).Z(10);
        // The phrase is captured by value, because the tap comes long after the loop variable has
        // gone.
        phrases_->AddViewCell(Describe(cell).OnTap([this, phrase] { OnClickQuickItem(phrase); }));
    }
    phrases_->NtfLayoutCell2();
}

// Mentions

void CZunTableChat::ShowPlayerList(bool show) {
    players_->setVisible(show);
    players_ground_->setVisible(show);
}

void CZunTableChat::OnClickATBtn() {
    // The list is rebuilt at each opening, so it shows whoever is at the table now.
    InitPlayerList();
    ShowPlayerList(true);
}

void CZunTableChat::InitPlayerList() {
    players_->ResetView();
    // "所有人" is normally nobody's nickname, so FindPlayerName finds no addressee and the line is
    // shown to everyone.
    AddPLInfoToCell("所有人", color::kWhite);
    if (const CZunTable* table = g_pDTMng->GetRunTable(table_id_)) {
        for (const CZunJoin& join : table->Joins()) {
            // The player himself is left out, here among the seats and below among the spectators.
            // Joins flagged as spectators are white like the rest of the audience; the others have
            // the player colour.
            if (!join.IsRealSelf())
                AddPLInfoToCell(join.nickname, join.Has(JoinFlag::Spectator) ? color::kWhite : kPlayerInk);
        }
        for (const auto& [id, spectator] : table->spectators) {
            if (id != GetMasterID()) AddPLInfoToCell(spectator.nickname, color::kWhite);
        }
    }
    players_->NtfLayoutCell2();
}

void CZunTableChat::AddPLInfoToCell(const std::string& nickname, Color ink) {
    CZunCell* cell = CZunCell::create("SmallImg/bkgPlayerList01.png", "SmallImg/bkgPlayerList02.png");
    cell->Add(PlainText(nickname, 20, ink)).At(12, cell->height() / 2, anchor::kLeft).Z(10);
    players_->AddViewCell(Describe(cell).OnTap([this, nickname] { OnClickLayerItem(nickname); }));
}

void CZunTableChat::OnClickLayerItem(const std::string& nickname) {
    // The mention goes in front of what was already typed, because only the first "@" of a text
    // counts: "hello" becomes "@Bob hello".
    input_->setText("@" + nickname + " " + input_->GetText());
    ShowPlayerList(false);
    // Keeps a second mention from being put in front of the first. Send, or a return to the
    // messages page, enables the button again.
    mention_->SetEnable(false);
}

// Sending

void CZunTableChat::Send(const std::string& text) {
    // Without a table nothing is posted. The input line has already been cleared by the base
    // class.
    if (table_id_ > 0) {
        CMsgChatB::PostToSever(table_id_, text);
        g_GmAnaly->NtfOnEvent("TableChat");
    }
    mention_->SetEnable(true);
}

void CZunTableChat::OnClickQuickItem(const std::string& phrase) {
    // The phrase skips the input line, so text being typed there is kept.
    if (!phrase.empty() && table_id_ > 0) CMsgChatB::PostToSever(table_id_, phrase);
    g_GmAnaly->NtfOnEvent("QuickChat");
    phrases_->setVisible(false);
    NtfExitScene();
}

void CZunTableChat::OnClickExpression(ExpressionPicker* picker) {
    // Read before OnChangeView, which dismisses the picker.
    const std::string expression = picker->GetExpressionW();
    // A table id below 1 means that there is no table, and the expression goes to the world chat
    // instead.
    table_id_ < 1 ? CMsgChatW::PostToSever(expression) : CMsgChatB::PostToSever(table_id_, expression);
    g_GmAnaly->NtfOnEvent("QuickExpression");
    OnChangeView(Page::Messages);
    NtfExitScene();
}
