#pragma once

#include <optional>
#include <string>

#include "GavoCtrl/Engine.h"
#include "engine/text/TextField.h"

/// What a field lets in. A piece of text that fails is dropped whole.
struct InputFilter {
    int maxCharacters = 0;  ///< 0 for no limit.
    bool digitsOnly = false;
    bool accountCharactersOnly = false;  ///< ASCII letters, digits, "@", "_" and ".".
    bool noPunctuation = false;          ///< No ASCII punctuation and no space.
    bool noAscii = false;
};

/// The single-line text input. A touch activates it; holding it for one to three seconds pastes the clipboard.
class CZunEditor final : public engine::TextField, public engine::TouchListener {
public:
    using Handler = Callback<void(CZunEditor*)>;
    using KeyboardHandler = Callback<void(CZunEditor*, const engine::KeyboardNotice&)>;

    static CZunEditor* create(std::string_view placeholder, std::string_view font, float fontSize) {
        return engine::create<CZunEditor>(placeholder, font, fontSize);
    }
    using TextField::TextField;
    ~CZunEditor() override;

    // Options, which the owner sets after create.
    InputFilter filter;
    bool password = false;  ///< Shows a star for each character; GetText has what was typed.
    bool clearOnActivate = false;
    bool moveWithKeyboard = false;

    /// Places the field by its lower-left corner. The rectangle is also where it can be touched.
    void SetEditRect(const Rect& rect);
    /// Called for the return key.
    void AttachHandler(Handler handler) { on_return_ = std::move(handler); }
    void SetIMEHandler(KeyboardHandler handler) { on_keyboard_ = std::move(handler); }
    void SetEnable(bool enabled);

    /// What the player typed, also in a password field.
    const std::string& GetText() const { return password ? secret_ : text(); }
    void SetPassword(std::string_view secret);
    /// Sets what is shown. In a password field only an empty text also changes what was typed.
    void setText(std::string_view text) override;

    /// Takes the keyboard and the cursor from any other field.
    void ActiveInput();
    void DisactiveInput();
    void OnBeginLongTouch();
    void OnEndLongTouch();

    void insertText(std::string_view typed) override;
    void deleteBackward() override;
    void keyboardChanged(const engine::KeyboardNotice& notice) override;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { pressed_at_.reset(); }

protected:
    /// A password's composition shows as stars too, one for each character.
    std::string shownComposition() const override;

private:
    bool init() override;
    void onExit() override { DisactiveInput(); }

    bool IsUsable() const { return isVisible() && enabled_; }
    bool IsUnder(const Touch& touch) const;
    bool HasRoomFor(std::string_view typed) const;
    /// Whether the piece would be inserted whole.
    bool Admits(std::string_view typed) const;
    void SetTyped(std::string_view typed);

    void CreateCursor();
    void ShowCursor(bool shown);
    /// Makes the cursor blink.
    void RunSplash();
    void RefCursorPos();
    /// Shows the secret as stars, with the cursor behind them.
    void UpdateCursorPosPsw();

    Handler on_return_;
    KeyboardHandler on_keyboard_;
    Node* cursor_ = nullptr;
    std::string secret_;
    std::optional<double> pressed_at_;
    float keyboard_offset_ = 0;
    bool enabled_ = true;
};

/// The one active field, or null.
extern CZunEditor* g_currentEditBox;

// The stage calls the first at the start of every touch and the last at its end.
void DisactiveCurInput();
void BeginInputLongTouch();
void EndInputLongTouch();
