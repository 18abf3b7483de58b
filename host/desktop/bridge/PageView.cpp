/*
 * Shows the text of a web page in a box that scrolls. The view's init builds a clipping sheet with
 * a text node and a scroll bar, puts up a loading line and sends the request; OnFetched then
 * replaces that line with the page or an error. Show stacks the labels and measures them, and both
 * Show and dragging go through ScrollTo, which keeps the offset in range and the bar in step.
 */
#include "host/desktop/bridge/PageView.h"

#include <algorithm>
#include <limits>

#include "GavoCtrl/text/Labels.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "platform/java/Natives.h"

using engine::Color;

namespace {

constexpr Color kGround = Color::fromHex(0x141248);
constexpr Color kHeadingColor = Color::fromHex(0xFFE9A3);
constexpr Color kTextColor = Color::fromHex(0xE4E2FF);
constexpr float kHeadingSize = 30;
constexpr float kTextSize = 24;
/// Leaves the rim of the game's frame around the page uncovered.
constexpr float kInset = 16;
constexpr float kMargin = 24;
constexpr float kParagraphGap = 14;
constexpr float kScrollBarWidth = 5;
constexpr int kFirstErrorStatus = 400;

}  // namespace

PageView::PageView(const engine::Rect& area, std::string url) : url_(std::move(url)) {
    setPosition(area.origin);
    setSize(area.size);
}

bool PageView::init() {
    // A view of the host's lies over the game, and so is touched before anything in it.
    setTouchPriority(std::numeric_limits<int>::min());
    setTouchEnabled(true);

    // The inset is left free on both sides and below, while the sheet reaches the view's upper
    // edge.
    addChild(sheet_ = engine::create<engine::ColorBox>(engine::Size(width() - 2 * kInset, height() - kInset), kGround));
    sheet_->setPosition(kInset, kInset);
    sheet_->setClipsToBounds(true);
    sheet_->addChild(text_ = engine::create());
    sheet_->addChild(scroll_bar_ = engine::create<engine::ColorBox>(engine::Size(), kTextColor, 110));
    Show({{"正在加载..."}});

    natives::onRequestURL(url_);
    engine::http::send({.url = url_},
                       engine::Callback<void(const engine::http::Response&)>(this, &PageView::OnFetched));
    return true;
}

void PageView::OnFetched(const engine::http::Response& response) {
    if (response.succeeded && response.status < kFirstErrorStatus) {
        Show(PageText(response.body));
    } else {
        Show({{"网页暂时无法打开，请稍后再试。"}});
    }
    // Reported after a failure as well, so each request the game was told of also gets its end.
    natives::OnPageFinished(url_);
}

void PageView::Show(const std::vector<Paragraph>& page) {
    text_->removeAllChildren();
    // Depth grows downwards from the text node's origin, hence the negative y. Labels 30 and 24
    // high take it from 24 to 68 and 106.
    float depth = kMargin;
    for (const auto& [text, isHeading] : page) {
        auto* label =
            engine::create<engine::Label>(text, Getfont(), isHeading ? kHeadingSize : kTextSize,
                                          engine::Size(sheet_->width() - 2 * kMargin, 0), engine::HAlign::Left);
        label->setColor(isHeading ? kHeadingColor : kTextColor);
        label->setAnchor(engine::anchor::kUpperLeft);
        label->setPosition(kMargin, -depth);
        text_->addChild(label);
        depth += label->height() + kParagraphGap;
    }
    // The last gap gives way to the lower margin: 106 - 14 + 24 = 116. The sheet's height is the
    // least value, which keeps the range in ScrollTo from turning negative.
    text_height_ = std::max(depth - kParagraphGap + kMargin, sheet_->height());
    ScrollTo(0);
}

void PageView::touchMoved(const engine::Touch& touch) {
    // Dragging upwards raises y and the offset, so the text follows the pointer.
    ScrollTo(offset_ + touch.location.y - touch.previous.y);
}

void PageView::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, text_height_ - sheet_->height());
    text_->setY(sheet_->height() + offset_);

    // A sheet of 400 over a text of 1600 gives 0.25 and a bar 100 high. At offset 0 its lower end
    // is at 300, at the greatest offset, 1200, it is at 0. A text that fits hides the bar.
    const float share = sheet_->height() / text_height_;
    scroll_bar_->setVisible(share < 1);
    scroll_bar_->setSize({kScrollBarWidth, sheet_->height() * share});
    scroll_bar_->setPosition(sheet_->width() - 2 * kScrollBarWidth,
                             sheet_->height() - (offset_ + sheet_->height()) * share);
}
