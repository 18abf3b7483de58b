/*
 * Lets one field at a time take typed text, and tells the running fields when the keyboard comes
 * or goes. The host's calls in the keyboard namespace go to the focused field, or do nothing
 * without one. Both globals hold weak references, so a field that dies drops out by itself.
 * Changes to text, composition or placeholder end in layOut(), which asks shownText() what to
 * show.
 */
#include "engine/text/TextField.h"

#include <vector>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

std::vector<Weak<TextField>> allFields;
Weak<TextField> focused;

void announce(KeyboardNotice::Kind before, KeyboardNotice::Kind after) {
    for (const KeyboardNotice::Kind kind : {before, after}) {
        // Walks a copy, because a handler may create a field and so change allFields. Each kind
        // reaches all running fields before the next kind starts.
        for (TextField* field : std::vector(allFields)) {
            if (field && field->isRunning()) field->keyboardChanged({kind, {}, 0});
        }
    }
}

}  // namespace

TextField::TextField(std::string_view placeholder, std::string_view font, float fontSize)
    : Label({}, font, fontSize, {}, HAlign::Left) {
    std::erase(allFields, nullptr);
    allFields.emplace_back(this);
    setPlaceholder(placeholder);
}

TextField::~TextField() = default;

void TextField::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    layOut();
}

std::string TextField::shownText() const {
    if (showsPlaceholder()) return placeholder_;
    const std::string typed = text() + shownComposition();
    // Drops whole characters from the front until the rest fits. This ends at the latest with the
    // empty text, which has no lines.
    std::string_view end = typed;
    while (!hasRoomFor(end)) utf8::takeCharacter(end);
    return std::string(end);
}

Color TextField::shownColor() const {
    return showsPlaceholder() ? placeholderColor_ : color();
}

void TextField::openKeyboard() {
    TextField* previous = std::exchange(focused, this);
    // Passing the keyboard from one field to another sends no notices; the earlier field just
    // loses its unfinished composition.
    if (!previous) announce(KeyboardNotice::Kind::WillShow, KeyboardNotice::Kind::DidShow);
    if (previous && previous != this) previous->setComposition({});
}

void TextField::closeKeyboard() {
    if (!hasKeyboard()) return;
    // Cleared before the notices go out, so handlers see no focus and a nested closeKeyboard()
    // returns at once.
    focused = nullptr;
    setComposition({});
    announce(KeyboardNotice::Kind::WillHide, KeyboardNotice::Kind::DidHide);
}

bool TextField::hasKeyboard() const {
    return focused == this;
}

void TextField::insertText(std::string_view typed) {
    const size_t end = typed.find('\n');
    // "ab\ncd" appends "ab" and closes the keyboard; "cd" is dropped.
    if (end != 0 && !typed.empty()) setText(text() + std::string(typed.substr(0, end)));
    if (end != std::string_view::npos) closeKeyboard();
}

void TextField::deleteBackward() {
    setText(std::string(utf8::withoutLastCharacter(text())));
}

void TextField::setComposition(std::string_view composition) {
    composition_ = composition;
    layOut();
}

namespace keyboard {

TextField* focus() {
    return focused;
}

void type(std::string_view text) {
    // Typed text takes the place of the composition, which would otherwise still show after it.
    compose({});
    if (focused) focused->insertText(text);
}

void deleteBackward() {
    if (focused) focused->deleteBackward();
}

void compose(std::string_view composition) {
    if (focused) focused->setComposition(composition);
}

}  // namespace keyboard

}  // namespace engine
