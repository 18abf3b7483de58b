// Where the table's controls stand.

#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/table/panels/CardCounter.h"
#include "screens/table/screen/DiscardPile.h"
#include "screens/table/screen/TableScreen.h"

namespace {

constexpr Color kAmberOutline{226, 108, 3};
constexpr Color kStripOutline{2, 20, 139};

// The tournament check comes first, so the table's kind matters for cash tables alone. A kind that
// the data store does not know gets the same picture as an ordinary one.
std::string_view TableTypePicture(const CZunTable& table) {
    if (table.IsChamp()) return "ImgTxt/imgTypeChamp.png";
    const CZnBoardItm* level = g_pDTMng->GetBoardInI(table.kindId);
    const bool blood = level && (level->treat == CZnBrdType::Blood || level->treat == CZnBrdType::BloodVip);
    return blood ? "ImgTxt/imgTypeBlood.png" : "ImgTxt/imgTypeBZ.png";
}

/// The two halves of a wide button: what it does, and a figure centred on the point.
CZunText* AddLabelAndFigure(CZunButton* button, std::string_view label, Color outline, float figureSize, Point figure) {
    AddTo(button, OutlinedText(label, 24, color::kWhite, outline)).CornerAt(6, 15).Z(10);
    // The figure starts as an empty text and is returned, so that the caller can keep it and fill
    // it in later.
    return AddTo(button, OutlinedText("", figureSize, color::kWhite, kAmberOutline)).CenterAt(figure.x, figure.y).Z(10);
}

}  // namespace

// Touches go to the controls in this order.
void CZunLyrTable::CreateUIItem() {
    // The methods called here store the controls in members that the refreshing methods use
    // without a check, so a control has to be made before anything shows or hides it.
    AddBTNSubmit();
    AddQuickCard();
    AddBTNTableDetail();
    AddBTNHistory();
    AddBTNMatchDetail();
    AddBTNQuickChangeTable();
    AddBtnAutoIn();
    AddBtnNextLeave();
    AddRebuyBtn();
    AddAddonBtn();
    AddBTNChat();
    AddBTNHorn();
    AddBtnActiv();
    AddCardHelp();
    AddQiPaiArea();
    AddTopBaseInfo();
    // Null stands for no hand, so the hand's row starts hidden.
    ShowMyHandCrdBkg(nullptr);
    // Comes after the change button and both toggles, because it goes through their pointers.
    RefBottons();
}

// Enters the button in the table's touch order as well as in the scene. The order of calls is
// therefore the order of touch, whatever the depth `z`.
Placed<CZunButton> CZunLyrTable::AddControl(CZunButton* button, Point corner, int z) {
    PushTouchLyr(button, true);
    return Add(button).At(corner).Z(z).Grows();
}

CZunLyrTable::Toggle CZunLyrTable::AddToggle(std::string_view label, Point corner, int z, CZunButton::Handler handler) {
    // Our box and tick are the small pictures that other screens share, not pictures as large as the button: the
    // box stands left of the label, and the tick over the box rather than in the middle of the button.
    constexpr Point kBox{45, 31};
    CZunButton* button = AddControl(Button({170, 62}), corner, z).OnClick(std::move(handler));
    button->SetGrowsOnPress(false);
    AddTo(button, Picture("BtnImg/btn_Select01.png")).At(kBox).Z(10);
    AddTo(button, OutlinedText(label, 24)).CornerAt(75, 17).Z(10);
    // As a child of the button the tick disappears with it, so RefBottons can set the tick from
    // its flag even while the button is hidden.
    return {.button = button, .tick = AddTo(button, Picture("BtnImg/img_Select.png")).At(kBox).Z(11)};
}

Placed<CZunButton> CZunLyrTable::AddLabelledControl(std::string_view label, Point corner) {
    return AddControl(Button({113, 49}, "BtnImg/btn_Play_HisBtn.png"), corner).Caption(label);
}

// Playing

void CZunLyrTable::AddBTNSubmit() {
    // Starts hidden; ShowBTNSubmit brings it up, and only for a player who has a seat.
    submit_ = AddControl(Button({125, 50}, "BtnImg/btn_playcard_sure.png"), {765, 6}, 30)
                  .Caption("确 定")
                  .Hidden()
                  .OnClick({this, &CZunLyrTable::OnClickSubmit});
}

void CZunLyrTable::AddQuickCard() {
    auto_place_ = AddControl(Button("BtnImg/btn_Auto_Pick.png", {}, "BtnImg/btn_Auto_Pick02.png"), {636, 6}, 30)
                      .OnTap({this, &CZunLyrTable::OnClickQuickCard});
    // Must follow the assignment, since it works on auto_place_. The button starts out unusable.
    ShowBTNAutoPick(false);
}

void CZunLyrTable::AddCardHelp() {
    // The lower right corner is pinned to the table's right edge, so the counter folds towards
    // that edge and its tab stays in sight.
    counter_ = Add(CZunLyrRightCard::create(*this)).At(width(), 120, anchor::kLowerRight).Z(4).Tag(kCardCounter);
    // The counter is no button and does not pass through AddControl, so it is entered in the touch
    // order here.
    PushTouchLyr(counter_, true);
}

void CZunLyrTable::AddQiPaiArea() {
    // Stays at the origin because its places are already given in the table's coordinates, from x
    // 938 to 1103.
    discards_ = Add(engine::create<DiscardPile>()).Z(100);
}

// The lower left corner of a cash table

void CZunLyrTable::AddBTNQuickChangeTable() {
    quick_change_ = AddLabelledControl("快速换桌", {12, 118}).OnClick({this, &CZunLyrTable::OnClickQuickChangeBtn});
}

void CZunLyrTable::AddBtnAutoIn() {
    auto_buy_in_ = AddToggle("自动带入", {8, 53}, 10, {this, &CZunLyrTable::OnClickAutoIn});
}

void CZunLyrTable::AddBtnNextLeave() {
    // The toggles are 62 high but stand only 51 apart, so they overlap by 11. There the touch
    // order decides, and CreateUIItem adds the auto buy-in first.
    leave_after_round_ = AddToggle("下局离开", {8, 2}, 20, {this, &CZunLyrTable::OnClickNextLeave});
}

// The same corner in a tournament

void CZunLyrTable::AddBTNMatchDetail() {
    match_detail_ =
        AddControl(Button("BtnImg/imgBtnDetail.png"), {12, 9}, 30).OnTap({this, &CZunLyrTable::OnClickMatchDetail});
    place_text_ = AddLabelAndFigure(match_detail_, "比赛详情", color::kOrangeOutline, 22, {160, 30});
    // These refreshes wait until the button and place_text_ exist, as the figure has been created
    // empty.
    RefTableBaseInf();
    RecvMyRankNum();
}

void CZunLyrTable::AddRebuyBtn() {
    // Shares its place and depth with the add-on button, so the two would cover each other if both
    // were visible.
    rebuy_ = AddControl(Button("BtnImg/btn_rebuy.png"), {12, 81}, 100)
                 .Caption("立 即 加 购", 24, kAmberOutline)
                 .OnClick({this, &CZunLyrTable::OnClickRebuy});
}

void CZunLyrTable::AddAddonBtn() {
    add_on_ = AddControl(Button("BtnImg/btn_rebuy02.png"), {12, 81}, 100).OnTap({this, &CZunLyrTable::OnClickAddon});
    add_on_time_ = AddLabelAndFigure(add_on_, "增       购", kAmberOutline, 24, {160, 28});
    const CZnChmpInf* detail = GetTable() ? GetTable()->GetChmpDetail() : nullptr;
    // The countdown has a value only during a break. A missing table, another state or a negative
    // rest all give 0, so -3 seconds show as 0.
    ShowAddonSeconds(detail && detail->state == ChampState::AtBreak ? std::max(0, detail->secondsToBreak) : 0);
    // Whether the button shows depends on the player's flag alone, not on the seconds left.
    ShowAddonBtn(SelfHas(JoinFlag::AddOnOpen));
}

// The buttons that open something

void CZunLyrTable::AddBtnActiv() {
    // The button has a size but no picture; the looping animation added to it is its whole face.
    CZunButton* button = AddControl(Button({56, 65}), {325, 4}).OnTap({this, &CZunLyrTable::OnClickActivBtn});
    AddTo(button, Animation("huodong", Skeleton::Loop::Forever)).Centered().Z(10);
}

void CZunLyrTable::AddBTNTableDetail() {
    // ShowBottons hides and shows whatever is in panel_buttons_, so a further button that opens a
    // panel has to be added to the list to go with the others.
    panel_buttons_.push_back(
        AddLabelledControl("牌桌详情", {392, 6}).OnClick({this, &CZunLyrTable::OnClickTableDetail}));
}

void CZunLyrTable::AddBTNHistory() {
    panel_buttons_.push_back(AddLabelledControl("历史记录", {513, 6}).OnClick({this, &CZunLyrTable::OnClickHistory}));
}

void CZunLyrTable::AddBTNHorn() {
    panel_buttons_.push_back(
        AddControl(Button("BtnImg/btn_horn.png"), {252, 6}).OnClick({this, &CZunLyrTable::OnClickHornBtn}));
}

void CZunLyrTable::AddBTNChat() {
    // Not entered in panel_buttons_, so ShowBottons leaves this button as it is.
    CZunButton* chat =
        AddControl(Button("BtnImg/btn_Chat_back01.png"), {0, 173}).OnClick({this, &CZunLyrTable::OnClickChat});
    // Measured from the button's own size: at its right edge, 33 below its top. The badge starts
    // hidden.
    const Point corner(chat->width(), chat->height() - 33);
    chat_badge_ = AddTo(chat, Picture("SmallImg/Number02.png")).At(corner).Scale(0.84f).Z(12).Hidden();
}

// The strip under the top bar

void CZunLyrTable::AddTopBaseInfo() {
    // Behind the seats, whose scores reach to its ends.
    const Point top(width() / 2, height() + 10);
    // One picture serves for both halves: mirrored to the left of the middle, as it is to the
    // right. Their upper corners meet 10 above the table's top edge.
    Add(Picture("SmallImg/bkgTop002.png")).At(top, anchor::kUpperRight).FlipX().Z(5);
    Add(Picture("SmallImg/bkgTop002.png")).At(top, anchor::kUpperLeft).Z(5);
    const CZunTable* table = GetTable();
    const auto addLine = [this](const std::string& text, float x, float y) {
        return Add(OutlinedText(text, 20, color::kWhite, kStripOutline)).CenterAt(x, y).Z(6);
    };
    // This text is not kept, so it goes on showing the id of this moment, while ante_text_ is
    // stored for later changes. Without a table the ante reads 0.
    addLine(Format("房间ID:%d", table_id_), 663, 571);
    ante_text_ = addLine(Format("底注:%d", table ? table->ante : 0), width() / 2, 545);
    JudgeTableType();
}

void CZunLyrTable::JudgeTableType() {
    // Replace swaps the picture by its tag, so repeated calls, such as those from ResetQipai, do
    // not pile up pictures. Without a table the last one stays.
    if (const CZunTable* table = GetTable()) Replace(kTableType, Picture(TableTypePicture(*table))).At(450, 559).Z(6);
}
