#pragma once

#include <deque>
#include <string_view>

#include "GavoCtrl/Clip.h"
#include "GavoCtrl/text/TextGroup.h"

/// The strip at the top of the stage across which the lines of the tips table roll, one after another.
class CZunRolTxt final : public CZunClip {
public:
    static CZunRolTxt* create() { return engine::create<CZunRolTxt>(); }
    bool init() override;

    /// Queues a line in the HTML form.
    void AddRollTextW(std::string_view text);
    /// Without the tips it rolls only the one line that ResartRoll asks for. Switching them off empties the banner;
    /// switched on again, it goes on with the first line that it took off.
    void ShowTips(bool show);
    /// One frame: the lines move by one point.
    void UpdateRoll();
    /// The table's first line comes next; the line that is rolling finishes its run.
    void ResartRoll();

private:
    enum Child { kBackground = 1000 };

    void BuildPending();
    void QueueNextTip();

    bool shows_tips_ = true;
    bool restarted_ = false;
    size_t next_tip_ = 0;
    Node* current_ = nullptr;
    Node* pending_ = nullptr;
    std::deque<CZnTxtGrp> queue_;
};
