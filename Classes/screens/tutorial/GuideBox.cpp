#include "screens/tutorial/GuideBox.h"

#include "screens/Screen.h"

namespace {

struct Layout {
    Size size;
    /// The lower half of the box; the upper one is its mirror image.
    std::string_view picture;
    Point corner;
    Rect text;
    Point name;
    Point next;
    float tutorY = 2;
    float tutorScale = 0.5f;
};

// The halves are wider than the boxes, so that a full line of words still ends inside the bubble.
/// In the order of GuideBox::Form.
constexpr Layout kLayouts[] = {
    {{670, 192}, "NewTeach/imgTeachTbl03.png", {88, 0}, {180, 55, 445, 85}, {180, 145}, {554, 6}},
    // Every step in this form says its words in 285 x 85.
    {{460, 192}, "NewTeach/imgTeachTbl01.png", {73, 0}, {175, 55, 285, 85}, {180, 145}, {328, 6}},
    {{548, 176}, "NewTeach/imgTeachTbl02.png", {68, 0}, {180, 15, 415, 120}, {180, 145}, {490, 6}},
    // The words stand 10 lower to clear the name, and the button 20 further left to stay on this bubble.
    {{368, 156}, "NewTeach/imgTeachTbl04.png", {68, 12}, {175, 37, 215, 100}, {180, 138}, {280, 18}, 14, 0.4f},
    {{548, 176}, "NewTeach/imgTeachTbl02.png", {68, 0}, {180, 53, 415, 84}, {180, 140}, {}},
    {{460, 192}, "NewTeach/imgTeachTbl01.png", {73, 12}, {175, 45, 270, 100}, {180, 148}, {}, 14, 0.6f},
};

}  // namespace

bool GuideBox::init() {
    SetForm(form_);
    SetBlocked(false);
    return true;
}

void GuideBox::SetForm(Form form) {
    form_ = form;
    const Layout& layout = kLayouts[static_cast<size_t>(form)];
    removeAllChildren();

    const Size half = Add(Picture(layout.picture)).At(layout.corner, anchor::kLowerLeft)->size();
    Add(Picture(layout.picture)).At(layout.corner + Point(0, half.height), anchor::kLowerLeft).FlipY();
    setSize(layout.size);

    Add(Picture("NewTeach/imgGirl01.png")).CornerAt(0, layout.tutorY).Scale(layout.tutorScale);
    Add(RichText("{0xFFA200Gavo程程：}", 22)).At(layout.name);
    text_ = Add(WrappedText("", 20, layout.text.size)).At(layout.text.origin);
    next_ = Add(Button("NewTeach/btnNext01.png")).At(layout.next).Grows().Hidden();
    Describe(next_).Caption("下一步", 24, color::kOrangeOutline);
}

void GuideBox::Say(std::string_view text) {
    setVisible(true);
    text_->SetTextValueW(text);
    next_->setVisible(false);
}

void GuideBox::OfferNext(Callback<void()> next) {
    Describe(next_).Visible(true).OnClick(std::move(next));
}
