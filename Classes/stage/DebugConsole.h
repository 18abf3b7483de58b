#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "GavoCtrl/GavoLayer.h"
#include "GavoUtil/text/GameText.h"

class CZunButton;
class CZunView;

/// The latest debug lines, over the whole game, behind a button in the lower right corner. The root has one only when
/// the build switch IsOnLogLayer is on.
class DebugConsole final : public CZunLayer {
public:
    bool init() override;

    void SetOpen(bool open);
    bool IsOpen() const;

    /// With colour markup.
    void AddDebugMsgW(std::string_view text);
    void AddDebugMsgA(std::string_view text) { AddDebugMsgW(StringToUTF8(text)); }

    /// Takes only the touches that one of its controls wants.
    bool touchBegan(const Touch& touch) override { return CZunLayer::touchBegan(touch) && IsTouched(); }

private:
    void Clear();
    void Reload();
    void AddRow(std::string_view line);

    std::deque<std::string> lines_;
    CZunView* view_ = nullptr;
    CZunButton* clear_button_ = nullptr;
};
