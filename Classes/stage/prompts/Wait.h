#pragma once

#include <string_view>

#include "GavoCtrl/Engine.h"

/// A busy indicator over one panel, whose child the caller makes it. While it shows it takes every touch, also those
/// beyond the panel.
class CZnWaitND : public Layer {
public:
    using TimeOut = Callback<void(CZnWaitND*)>;

    explicit CZnWaitND(Size size) { setSize(size); }
    /// Hidden until BeginWait.
    static CZnWaitND* create(Size size) { return engine::create<CZnWaitND>(size); }
    bool init() override;

    /// After the seconds (0 is never) `timeOut` is called once. It has to end the wait itself.
    void BeginWait(std::string_view text, TimeOut timeOut, float seconds);
    /// Ends by itself after the seconds.
    void BeginWait(std::string_view text, float seconds) { BeginWait(text, {this, &CZnWaitND::EndWait}, seconds); }
    void RefWait(std::string_view text);
    /// Removes the indicator for good.
    void EndWait();

    bool touchBegan(const Touch&) override { return isVisible(); }

private:
    void CountDown(float seconds);

    float seconds_left_ = 0;
    TimeOut time_out_;
    Label* label_ = nullptr;
};

/// The one indicator that covers the whole stage.
class CZnWaitHUD final : public CZnWaitND {
public:
    CZnWaitHUD() : CZnWaitND(kDesignSize) {}
    /// Adds it to the stage.
    static CZnWaitHUD* create();
};

/// Null while the game waits for nothing.
extern Weak<CZnWaitHUD> g_WaitHUD;

// As CZnWaitND's operations, for the whole stage. A second wait replaces the text and the time-out of the first.

void NtfBeginWait(std::string_view text, CZnWaitND::TimeOut timeOut, float seconds);
void NtfBeginWait(std::string_view text, float seconds = 0);
void NtfRefWait(std::string_view text);
void NtfEndWait();
