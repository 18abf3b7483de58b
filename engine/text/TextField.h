#pragma once

#include "engine/text/Label.h"

namespace engine {

/// What the fields are told when the keyboard comes or goes. A desktop's keyboard covers nothing.
struct KeyboardNotice {
    enum class Kind { WillShow, DidShow, WillHide, DidHide };

    Kind kind;
    /// The part of the screen that the keyboard covers once it has moved, and how long it moves.
    Rect frame;
    float seconds = 0;
};

/// A label, left-aligned at first, that takes typed text while it has the keyboard.
class TextField : public Label {
public:
    TextField(std::string_view placeholder, std::string_view font, float fontSize);
    ~TextField() override;

    /// Shown while the text is empty.
    void setPlaceholder(std::string_view placeholder);
    void setPlaceholderColor(Color color) { placeholderColor_ = color; }
    /// Of a text that outgrows the box only the end shows, so that the player sees what he types.
    std::string shownText() const override;

    /// Where the next character will stand, half-way up its line.
    Point caret() const { return endOf(showsPlaceholder() ? std::string() : shownText()); }

    /// One field at a time has the keyboard. It loses it when it leaves the scene or dies.
    void openKeyboard();
    void closeKeyboard();
    bool hasKeyboard() const;

    /// Appends, through setText, the text before the first "\n"; a "\n" then closes the keyboard.
    virtual void insertText(std::string_view text);
    /// Takes the last character off, through setText.
    virtual void deleteBackward();
    /// What an input method is still composing: shown after the text, but no part of it.
    void setComposition(std::string_view composition);
    const std::string& composition() const { return composition_; }

    /// Reaches every running field, whichever has the keyboard.
    virtual void keyboardChanged(const KeyboardNotice&) {}

protected:
    void onExit() override { closeKeyboard(); }
    Color shownColor() const override;
    /// How the composition is drawn. A field that hides its text must hide this as well.
    virtual std::string shownComposition() const { return composition_; }

private:
    bool showsPlaceholder() const { return text().empty() && composition_.empty(); }

    std::string placeholder_;
    std::string composition_;
    Color placeholderColor_{127, 127, 127};
};

/// The host's side of text input.
namespace keyboard {

/// The field that has the keyboard, or null. The host shows its input method's candidates at this field.
TextField* focus();

/// Return is the text "\n".
void type(std::string_view text);
void deleteBackward();
void compose(std::string_view composition);

}  // namespace keyboard

}  // namespace engine
