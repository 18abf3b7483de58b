#pragma once

#include <array>
#include <string_view>

#include "GavoCtrl/GavoLayer.h"
#include "GavoUtil/text/GameText.h"

class CZunButton;
class CZunText;

/// Two buttons are the left and the right one, moved closer together.
enum class BoxStyle { OneButton = 1, TwoButtons, ThreeButtons };
enum class BoxButton { Left, Middle, Right };

/// The modal box of every question and error. Each of its buttons closes it.
class CZunMessageBox final : public CZunLayer {
public:
    using Handler = Callback<void(CZunMessageBox*)>;

    explicit CZunMessageBox(BoxStyle style) : style_(style) {}
    /// A box that the caller places; the one on the stage comes from ZunShowMsgBoxW.
    static CZunMessageBox* create(BoxStyle style) { return engine::create<CZunMessageBox>(style); }
    bool init() override;

    /// The box has no room for a title, and does not show it.
    void SetTitleW(std::string_view /*title*/) {}
    void SetTitleA(std::string_view title) { SetTitleW(StringToUTF8(title)); }
    /// With colour markup; three lines fit.
    void SetMsgW(std::string_view text);
    void SetMsgA(std::string_view text) { SetMsgW(StringToUTF8(text)); }
    void SetRichW(std::string_view text) { SetMsgW(text); }
    void SetRichA(std::string_view text) { SetMsgA(text); }

    void HideAllButton();
    /// Shows the button.
    void SetBtnTextW(BoxButton button, std::string_view text, Handler handler = {});
    void SetBtnTextA(BoxButton button, std::string_view text, Handler handler = {}) {
        SetBtnTextW(button, StringToUTF8(text), std::move(handler));
    }

    /// Runs the button's handler, then closes the box.
    void Callfunc(BoxButton button);
    /// Answers as the right button does.
    void OnClickBack();

    /// The box has no entrance, and takes touches at once.
    void NtfEnterScene() override {}
    void NtfExitScene() override;
    bool touchBegan(const Touch& touch) override;

private:
    /// The buttons follow the first one, in the order of BoxButton.
    enum Child { kText = 1001, kFirstButton = 1003, kPicture = 1006, kPanel = 1007 };

    struct Slot {
        CZunButton* button = nullptr;
        Handler handler;
    };

    Slot& SlotOf(BoxButton button) { return slots_.at(static_cast<size_t>(button)); }
    void AddButton(BoxButton button, float offset);

    BoxStyle style_;
    Node* panel_ = nullptr;
    CZunText* text_ = nullptr;
    std::array<Slot, 3> slots_;
};

/// Shows the stage's box, as yet without buttons. A box that is already up is reused, and keeps its style.
CZunMessageBox* ZunShowMsgBoxW(std::string_view title, std::string_view text, BoxStyle style);
inline CZunMessageBox* ZunShowMsgBoxA(std::string_view title, std::string_view text, BoxStyle style) {
    return ZunShowMsgBoxW(StringToUTF8(title), StringToUTF8(text), style);
}

/// A button's label and, unless it only closes the box, its handler.
struct BoxAnswer {
    std::string_view label;
    CZunMessageBox::Handler handler = {};
};

/// The stage's box with one button.
CZunMessageBox* ShowNotice(std::string_view text, BoxAnswer answer = {"确定"});
/// The stage's box with two buttons.
CZunMessageBox* ShowQuestion(std::string_view text, BoxAnswer left, BoxAnswer right);
