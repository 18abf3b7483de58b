// One of each list, pager and control, among them those that no screen uses.

#include "GavoCtrl/GavoSlider.h"
#include "GavoCtrl/GavoSwitch.h"
#include "GavoCtrl/Tab.h"
#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/scroll/Combo.h"
#include "GavoCtrl/scroll/GalleryCenter.h"
#include "GavoCtrl/scroll/Vertical.h"
#include "GavoCtrl/scroll/ViewLRCenter.h"
#include "screens/Screen.h"
#include "tools/drive/BareStage.h"
#include "tools/drive/Tour.h"

namespace {

constexpr Size kRow{250, 64};
constexpr Size kPage{250, 150};

// Both halves of the stop start here, so the carousel does not share the stage with the widgets
// shown before it.
CZunLayer* Backdrop() {
    drive::ClearStage();
    CZunLayer* screen = drive::PushBlankScreen();
    screen->addChild(engine::create<engine::ColorBox>(kDesignSize, Color::fromHex(0x1B1858)));
    return screen;
}

CZunCell* Cell(std::string_view picture, Size size, std::string_view words) {
    CZunCell* cell = CZunCell::create(size);
    cell->Add(Picture(picture)).Centered().Stretch(size);
    cell->Add(PlainText(words, 24)).Centered();
    return cell;
}

CZunCell* Row(int number) {
    return Cell("GameUI/cell.png", kRow, Format("第%d行", number));
}

/// Adds a widget under its heading.
template <class Widget>
Widget* Exhibit(CZunLayer* screen, std::string_view heading, Widget* widget, Point corner) {
    // The corner is the widget's lower left, so the heading is placed from its top edge: a widget
    // 240 high at y 350 has its heading at 596.
    screen->Add(PlainText(heading, 22, color::kGold)).CornerAt(corner.x, corner.y + widget->height() + 6);
    return screen->Add(widget).At(corner, anchor::kLowerLeft);
}

// Fills a vertical list, a paged list and a horizontal strip with the same eight rows, so that
// their layouts can be compared in one picture.
void AddLists(CZunLayer* screen) {
    CZunView* list = Exhibit(screen, "竖向列表", CZunView::create({250, 240}), {30, 350});
    CZunCombo* combo = Exhibit(screen, "分页列表", CZunCombo::create({250, 240}), {305, 350});
    CZunViewLR* strip = Exhibit(screen, "横向列表", CZunViewLR::create({525, 64}), {580, 526});
    // The combo keeps its rows in an inner list, so its gap is set there and not on the combo.
    list->gap = combo->List().gap = strip->gap = 6;
    for (int number = 1; number <= 8; ++number) {
        list->AddViewCell(Row(number));
        combo->AddGalleryPage(Row(number));
        strip->AddViewCell(Row(number));
    }
    // Laid out once, after the gap is set and all the rows are in.
    list->NtfLayoutCell();
    combo->List().NtfLayoutCell2();
    // The page count is set by hand, not worked out from the eight rows, and must be in place
    // before the page information is refreshed.
    combo->pageCount = 3;
    combo->AddComboInf();
    combo->RefPgNumInf();
    combo->RefCountInf(8, 24);
}

// Takes the base type, so that the plain, centered and vertical galleries all get the same three
// pages and the same treatment.
void AddPager(CZunLayer* screen, std::string_view heading, CZunGallery* pager, Point corner) {
    Exhibit(screen, heading, pager, corner);
    for (int number = 1; number <= 3; ++number) {
        // The counter lies under the pages, which leave its strip free.
        CZunCell* page = CZunCell::create(kPage);
        // The cell is 116 high and starts at 34, so it ends at the page's full height of 150 and
        // keeps the lowest 34 for the counter.
        page->Add(Cell("GameUI/cell.png", {250, 116}, Format("第%d页", number))).At(0, 34);
        pager->AddPage(page);
    }
    pager->AddGalleryInf();
    pager->ShowPage(2);
}

void AddTabs(CZunLayer* screen) {
    CZunTab* bar = Exhibit(screen, "标签页", CZunTab::create(Size{525, 120}), {580, 350});
    for (int number = 1; number <= 3; ++number) {
        // Runs when the tab is opened, after the loop has moved on, so it holds its own copies of
        // the bar's pointer and the number. The page is made and attached only then.
        const auto openPage = [bar, number] {
            CZunLayer* page = CZunLayer::create({525, 64});
            page->Add(PlainText(Format("第%d个标签的内容", number), 24)).Centered();
            bar->AttachPage(page);
        };
        CZunButton* tab = Button("GameUI/tab01.png", "GameUI/tab02.png");
        // The tabs stand at x 0, 187 and 374. At y 72 they clear the page below them, which is 64
        // high.
        bar->AddTabBTN(Describe(tab).At(187 * (number - 1), 72).Caption(Format("标签%d", number)).OnClick(openPage));
    }
    bar->ActivePage(1);
}

// The picture is only the frame. The editor is a separate widget laid over it, and it is the
// editor that the caller gets back to fill or tap.
CZunEditor* AddField(CZunLayer* screen, std::string_view heading, Point corner) {
    Exhibit(screen, heading, Picture("GameUI/field.png"), corner);
    CZunEditor* field = screen->Add(CZunEditor::create("请输入", Getfont(), 24));
    field->setAlignment(HAlign::Left, VAlign::Center);
    // Starts 12 to the right of the frame's corner, so that the text does not touch its edge.
    field->SetEditRect({corner + Point(12, 0), {226, 48}});
    return field;
}

// Makes a new switch with its own pictures and labels on each call, because a widget can hang in
// only one place on the screen.
CZunSwitch* Switch() {
    return CZunSwitch::create({Picture("GameUI/switchMask.png"), Picture("GameUI/switchOn.png"),
                               Picture("GameUI/switchOff.png"), Picture("GameUI/thumb.png"),
                               MakeLabel("开", 22, color::kOutline), MakeLabel("关", 22)});
}

void AddControls(CZunLayer* screen) {
    auto* slider = CZunUISlider::create("GameUI/sliderTrack.png", "GameUI/sliderFill.png", "GameUI/thumb.png");
    // Exhibit returns the widget it has added, so a state can be set in the same statement. The
    // three switches show the untouched, the off and the disabled state.
    Exhibit(screen, "滑块", slider, {30, 30})->setValue(0.6f);
    Exhibit(screen, "开关", Switch(), {430, 30});
    Exhibit(screen, "已关闭", Switch(), {580, 30})->setOn(false);
    Exhibit(screen, "不可用", Switch(), {730, 30})->setEnabled(false);
}

const drive::TourStop kWidgets("widgets", [](drive::Tour& tour) {
    CZunLayer* screen = Backdrop();
    AddLists(screen);
    AddTabs(screen);
    AddPager(screen, "翻页", CZunGallery::create(kPage), {30, 140});
    AddPager(screen, "居中翻页", CZunGalleryCenter::create(kPage), {305, 140});
    AddPager(screen, "竖向翻页", CZunVertical::create(kPage), {580, 140});
    AddControls(screen);
    CZunEditor* password = AddField(screen, "密码", {855, 140});
    // Set before the text, which is given directly here, while the other field gets its text by a
    // tap and typing.
    password->password = true;
    password->SetPassword("sample");
    CZunEditor* name = AddField(screen, "输入框", {855, 242});
    tour.Wait(0.5f);
    // Typing goes to the field that has the focus, so the name field is tapped first.
    tour.Tap(name);
    tour.Type("大菠萝");
    tour.Show("all");

    CZunViewLRCenter* carousel = Backdrop()->Add(CZunViewLRCenter::create({1136, 550})).At(0, 90);
    for (int number = 1; number <= 3; ++number) {
        // Each card is exactly one pitch wide.
        carousel->AddViewCell(Cell("GameUI/page.png", {CZunViewLRCenter::kPitch, 420}, Format("第%d张", number)));
    }
    // Called once all the cards are in, and before the drag that moves them 300 to the left.
    carousel->setContentPos();
    tour.Drag({700, 300}, {400, 300});
    tour.Wait(0.3f);
    tour.Show("carousel");
});

}  // namespace
