/*
 * Moves each line through three stages: parsed text in queue_, a built node in pending_, and the
 * leading node in current_. UpdateRoll advances them once per call and takes the next tip from the
 * table when the queue runs dry. ShowTips and ResartRoll only clear stages and set next_tip_; the
 * next UpdateRoll does the rest.
 */
#include "stage/Banner.h"

#include <algorithm>
#include <utility>

#include "GavoCtrl/helpers/Sprites.h"
#include "config/TableMng.h"

namespace {

constexpr Size kStripSize{500, 32};
constexpr float kGapBetweenLines = 60;

}  // namespace

bool CZunRolTxt::init() {
    setSize(kStripSize);
    Add(Picture(kDimPicture)).CornerAt(0, 0).Stretch(kStripSize).Z(5).Tag(kBackground);
    return true;
}

void CZunRolTxt::AddRollTextW(std::string_view text) {
    CZnTxtGrp line{.shadow = true, .fontSize = 24};
    line.NtfSplitTextHTML(RestoreQuotes(text), color::kWhite);
    queue_.push_back(std::move(line));
}

void CZunRolTxt::ShowTips(bool show) {
    if (std::exchange(shows_tips_, show) == show || show) return;
    // The lines taken off roll again, from the first of them, when the tips come back.
    size_t dropped = queue_.size();
    queue_.clear();
    for (Node** line : {&current_, &pending_}) {
        if (!*line) continue;
        std::exchange(*line, nullptr)->removeFromParent();
        ++dropped;
    }
    // Steps back by the number of lines dropped, wrapping round the table. With 5 tips, next_tip_
    // 1 and 3 lines dropped, (1 + 5 - 3) % 5 gives 3, the first of the dropped tips 3, 4 and 0.
    // Adding the table's size first keeps the unsigned difference from going below zero.
    if (const size_t tips = g_TableMng->tips.size()) next_tip_ = (next_tip_ % tips + tips - dropped % tips) % tips;
}

void CZunRolTxt::UpdateRoll() {
    if (!pending_ && !queue_.empty()) BuildPending();
    if (!current_) current_ = std::exchange(pending_, nullptr);
    // The server announces something by putting it first in the table and restarting the banner.
    const bool announces = std::exchange(restarted_, false);
    if (queue_.empty() && (shows_tips_ || announces)) QueueNextTip();
    child(kBackground)->setVisible(current_ || !queue_.empty());

    if (current_ && current_->bounds().right() < 0) std::exchange(current_, nullptr)->removeFromParent();
    for (Node* line : {current_, pending_}) {
        if (line) line->setX(line->x() - 1);
    }
}

void CZunRolTxt::BuildPending() {
    // The first line starts in the middle, at 250. A later one starts 60 points behind the current
    // line's end, but not before the strip's right edge: an end at 470 gives 530, an end at 300
    // gives 500.
    const float x = current_ ? std::max(current_->bounds().right() + kGapBetweenLines, width()) : width() / 2;
    pending_ = Add(Group()).At(x, 0).Z(99999);
    queue_.front().NtfGenLabelSmplB(pending_);
    queue_.pop_front();
}

void CZunRolTxt::QueueNextTip() {
    const auto& tips = g_TableMng->tips;
    if (tips.empty()) return;
    if (next_tip_ >= tips.size()) next_tip_ = 0;
    AddRollTextW(tips[next_tip_++]);
}

void CZunRolTxt::ResartRoll() {
    restarted_ = true;
    next_tip_ = 0;
    queue_.clear();
    if (pending_) std::exchange(pending_, nullptr)->removeFromParent();
}
