#include "GavoCtrl/input/Editor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "GavoCtrl/text/Characters.h"
#include "engine/base/Clock.h"
#include "engine/base/Utf8.h"
#include "platform/java/Device.h"

CZunEditor* g_currentEditBox = nullptr;

namespace {

constexpr double kPasteFromSeconds = 1;
constexpr double kPasteUntilSeconds = 3;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAccountCharacter(char c) {
    return IsLetterOrDigit(c) || c == '@' || c == '_' || c == '.';
}

bool IsPrintableAscii(char c) {
    return c >= ' ' && c <= '~';
}

bool IsPunctuation(char c) {
    return IsPrintableAscii(c) && !IsLetterOrDigit(c);
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

/// A piece that breaks these is refused outright, return key and all.
bool IsForbidden(const InputFilter& filter, std::string_view typed) {
    return (filter.digitsOnly && !std::ranges::all_of(FirstLine(typed), IsDigit)) ||
           (filter.noPunctuation && std::ranges::any_of(typed, IsPunctuation));
}

/// Whether an account field takes the piece: its text up to the return key, which is no character of the name.
bool IsAccountName(std::string_view typed) {
    const std::string_view line = FirstLine(typed);
    return !line.empty() && std::ranges::all_of(line, IsAccountCharacter);
}

/// A piece that breaks these is not inserted, but a return key in it still counts.
bool IsWelcome(const InputFilter& filter, std::string_view typed) {
    return (!filter.accountCharactersOnly || IsAccountName(typed)) &&
           (!filter.noAscii || std::ranges::none_of(typed, IsPrintableAscii));
}

}  // namespace

bool CZunEditor::init() {
    setAnchor(anchor::kLowerLeft);
    setPlaceholderColor({79, 98, 117});
    CreateCursor();
    return true;
}

CZunEditor::~CZunEditor() {
    if (g_currentEditBox == this) g_currentEditBox = nullptr;
}

void CZunEditor::SetEditRect(const Rect& rect) {
    setBox(rect.size);
    setPosition(rect.origin);
    RefCursorPos();
}

void CZunEditor::SetEnable(bool enabled) {
    enabled_ = enabled;
    if (!enabled) DisactiveInput();
}

void CZunEditor::setText(std::string_view text) {
    TextField::setText(text);
    if (text.empty()) secret_.clear();
    RefCursorPos();
}

void CZunEditor::SetPassword(std::string_view secret) {
    secret_ = secret;
    UpdateCursorPosPsw();
}

void CZunEditor::UpdateCursorPosPsw() {
    setText(std::string(ZunCalcCharCount(secret_), '*'));
}

std::string CZunEditor::shownComposition() const {
    return password ? std::string(ZunCalcCharCount(composition()), '*') : TextField::shownComposition();
}

void CZunEditor::SetTyped(std::string_view typed) {
    password ? SetPassword(typed) : setText(typed);
}

bool CZunEditor::HasRoomFor(std::string_view typed) const {
    // The return key takes no room, also at the end of a pasted line.
    return filter.maxCharacters <= 0 || typed == "\n" ||
           ZunCalcCharCount(GetText()) + ZunCalcCharCount(FirstLine(typed)) <= filter.maxCharacters;
}

bool CZunEditor::Admits(std::string_view typed) const {
    return !IsForbidden(filter, typed) && IsWelcome(filter, typed) && HasRoomFor(typed);
}

void CZunEditor::insertText(std::string_view typed) {
    if (!enabled_ || IsForbidden(filter, typed)) return;
    if (HasRoomFor(typed) && IsWelcome(filter, typed)) {
        const std::string_view line = FirstLine(typed);
        if (!line.empty()) SetTyped(GetText() + std::string(line));
        if (line != typed) DisactiveInput();
    }
    if (typed.starts_with('\n')) on_return_(this);
}

void CZunEditor::deleteBackward() {
    SetTyped(std::string(engine::utf8::withoutLastCharacter(GetText())));
}

void CZunEditor::ActiveInput() {
    if (g_currentEditBox != this) DisactiveCurInput();
    g_currentEditBox = this;
    if (clearOnActivate) setText({});
    ShowCursor(true);
    openKeyboard();
    RefCursorPos();
    OnBeginLongTouch();
}

void CZunEditor::DisactiveInput() {
    if (g_currentEditBox == this) g_currentEditBox = nullptr;
    closeKeyboard();
    ShowCursor(false);
}

void CZunEditor::OnBeginLongTouch() {
    if (enabled_) pressed_at_ = engine::clock::steadySeconds();
}

void CZunEditor::OnEndLongTouch() {
    const std::optional<double> pressedAt = std::exchange(pressed_at_, std::nullopt);
    if (!enabled_ || !pressedAt) return;
    const double held = engine::clock::steadySeconds() - *pressedAt;
    if (held < kPasteFromSeconds || held >= kPasteUntilSeconds) return;
    const std::string clipboard = GetClipboardText();
    if (clipboard.empty()) return;
    // A plain field takes the clipboard in place of its text, and keeps its text when the filters refuse the
    // clipboard. A password field adds the clipboard to what was typed.
    if (!password) {
        const std::string before = GetText();
        setText({});
        if (!Admits(clipboard)) setText(before);
    }
    insertText(clipboard);
}

void CZunEditor::keyboardChanged(const engine::KeyboardNotice& notice) {
    using Kind = engine::KeyboardNotice::Kind;
    if (!IsUsable()) return;
    if (moveWithKeyboard && notice.kind == Kind::WillShow) {
        keyboard_offset_ = notice.frame.top() - (y() - height() / 2);
        ZunDoAnimaWhenKeyboardMoveWithDuration(notice.seconds, keyboard_offset_);
    } else if (moveWithKeyboard && notice.kind == Kind::WillHide) {
        ZunDoAnimaWhenKeyboardMoveWithDuration(notice.seconds, -keyboard_offset_);
    }
    on_keyboard_(this, notice);
}

bool CZunEditor::IsUnder(const Touch& touch) const {
    return Rect({}, size()).contains(worldToLocal(touch.location));
}

bool CZunEditor::touchBegan(const Touch& touch) {
    if (IsUsable() && IsUnder(touch)) {
        ActiveInput();
        return true;
    }
    pressed_at_.reset();
    DisactiveInput();
    return false;
}

void CZunEditor::touchEnded(const Touch& touch) {
    if (IsUsable() && !IsUnder(touch)) {
        DisactiveInput();
        OnEndLongTouch();
    } else if (IsUsable() && g_currentEditBox != this) {
        // Activating a field that is active could clear what this very touch has pasted.
        ActiveInput();
    }
    pressed_at_.reset();
}

void CZunEditor::CreateCursor() {
    const Size bar{4, std::round(fontSize())};
    cursor_ = engine::create<engine::ColorBox>(bar, Color{});
    cursor_->setVisible(false);
    addChild(cursor_);
}

void CZunEditor::ShowCursor(bool shown) {
    cursor_->stopAllActions();
    cursor_->setVisible(shown);
    cursor_->setOpacity(255);
    if (shown) RunSplash();
}

void CZunEditor::RunSplash() {
    cursor_->runAction(act::forever({act::fadeOut(0.5), act::fadeIn(0.5)}));
}

void CZunEditor::RefCursorPos() {
    cursor_->setPosition(caret() - Point(0, cursor_->height() / 2));
}

void DisactiveCurInput() {
    if (CZunEditor* active = std::exchange(g_currentEditBox, nullptr)) active->DisactiveInput();
}

void BeginInputLongTouch() {
    if (g_currentEditBox) g_currentEditBox->OnBeginLongTouch();
}

void EndInputLongTouch() {
    if (g_currentEditBox) g_currentEditBox->OnEndLongTouch();
}
