#include "GavoCtrl/text/Text.h"

#include <cstdarg>

#include "GavoCtrl/Placed.h"
#include "GavoUtil/text/Format.h"
#include "engine/base/Utf8.h"

namespace {

constexpr float kShadowOffset = 2;
constexpr size_t kMaxFormattedBytes = 1024;

std::string Limited(const std::string& formatted) {
    return std::string(engine::utf8::cutToBytes(formatted, kMaxFormattedBytes));
}

CZnTxtGrp Look(float fontSize, bool shadow, HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Center) {
    return {.shadow = shadow, .fontSize = fontSize, .horizontal = horizontal, .vertical = vertical};
}

CZnTxtGrp OutlinedLook(float fontSize, float outlineWidth, Color outline, HAlign horizontal = HAlign::Left,
                       VAlign vertical = VAlign::Center) {
    CZnTxtGrp look = Look(fontSize, false, horizontal, vertical);
    look.strokeWidth = outlineWidth;
    look.strokeColor = outline;
    return look;
}

}  // namespace

void CZunText::initWithW(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical) {
    removeAllChildren();
    builder_ = nullptr;
    text_ = text;
    const auto add = [&](Child role, Color ink, float x) -> Label* {
        return AddTo(this, MakeLabel(text_, fontSize, ink, box, horizontal, vertical)).CornerAt(x, 0).Z(role).Tag(role);
    };
    if (shadow_) add(kShadow, color::kBlack, kShadowOffset);
    const Label* label = add(kLabel, color::kWhite, 0);
    setSize({label->width() + kShadowOffset, label->height()});
    setAnchor(anchor::kCenter);
}

void CZunText::SetRichTextW(std::string_view text, float fontSize, Color ink) {
    SetRich(text, Look(fontSize, shadow_), ink, &CZnTxtGrp::NtfGenLabelSmplC);
}

void CZunText::SetRichTextW(std::string_view text, float fontSize, HAlign horizontal, VAlign vertical, Color ink) {
    SetRich(text, Look(fontSize, shadow_, horizontal, vertical), ink, &CZnTxtGrp::NtfGenLabelSmplA);
}

void CZunText::SetRichTextW(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical,
                            Color ink) {
    setSize(box);
    SetRichTextW(text, fontSize, horizontal, vertical, ink);
}

void CZunText::SetStrokeTxtW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline) {
    SetRich(text, OutlinedLook(fontSize, outlineWidth, outline), ink, &CZnTxtGrp::NtfGenLabelSmplC);
}

void CZunText::SetStrokeTxtW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline,
                             HAlign horizontal, VAlign vertical) {
    SetRich(text, OutlinedLook(fontSize, outlineWidth, outline, horizontal, vertical), ink,
            &CZnTxtGrp::NtfGenLabelSmplD);
}

void CZunText::SetMulStrokeTxtW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline,
                                HAlign horizontal, VAlign vertical) {
    SetRich(text, OutlinedLook(fontSize, outlineWidth, outline, horizontal, vertical), ink, &CZnTxtGrp::NtfGenLabelMul);
}

void CZunText::SetMulStrokeTxtW(std::string_view text, float fontSize, Size box, float outlineWidth, Color ink,
                                Color outline, HAlign horizontal, VAlign vertical) {
    setSize(box);
    SetMulStrokeTxtW(text, fontSize, outlineWidth, ink, outline, horizontal, vertical);
}

void CZunText::SetMulRichTextW(std::string_view text, float fontSize, HAlign horizontal, VAlign vertical, Color ink) {
    SetRich(text, Look(fontSize, shadow_, horizontal, vertical), ink, &CZnTxtGrp::NtfGenLabelMul);
}

void CZunText::SetMulRichTextW(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical,
                               Color ink) {
    setSize(box);
    SetMulRichTextW(text, fontSize, horizontal, vertical, ink);
}

void CZunText::SetRichHTMLTextW(std::string_view text, float fontSize, HAlign horizontal, VAlign vertical, Color ink) {
    SetRich(text, Look(fontSize, shadow_, horizontal, vertical), ink, &CZnTxtGrp::NtfGenLabelMul, true);
}

void CZunText::SetRichHTMLTextW(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical,
                                Color ink) {
    setSize(box);
    SetRichHTMLTextW(text, fontSize, horizontal, vertical, ink);
}

void CZunText::SetRich(std::string_view text, CZnTxtGrp look, Color ink, Builder builder, bool html) {
    text_ = text;
    group_ = std::move(look);
    ink_ = ink;
    builder_ = builder;
    html_ = html;
    Rebuild();
}

void CZunText::Rebuild() {
    removeAllChildren();
    if (html_) {
        group_.NtfSplitTextHTML(RestoreQuotes(text_), ink_);
    } else {
        group_.NtfSplitTextA(text_, ink_);
    }
    (group_.*builder_)(this);
}

void CZunText::SetTextValueW(std::string_view text) {
    text_ = text;
    if (builder_) return Rebuild();
    for (const Child role : {kShadow, kLabel}) {
        if (auto* label = child<Label>(role)) label->setText(text_);
    }
}

void CZunText::SetValueW(const char* format, ...) {
    va_list values;
    va_start(values, format);
    SetTextValueW(Limited(FormatList(format, values)));
    va_end(values);
}

void CZunText::SetValueA(const char* format, ...) {
    va_list values;
    va_start(values, format);
    SetTextValueA(Limited(FormatList(format, values)));
    va_end(values);
}

void CZunText::SetTextColor(Color ink) {
    ink_ = ink;
    if (builder_) return Rebuild();
    if (Node* label = child(kLabel)) label->setColor(ink);
}

CZunText* PlainText(std::string_view text, float fontSize, Color ink) {
    return BoxedText(text, fontSize, {}, HAlign::Center, VAlign::Center, ink);
}

CZunText* BoxedText(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical, Color ink) {
    CZunText* node = CZunText::create();
    node->initWithW(text, fontSize, box, horizontal, vertical);
    node->SetTextColor(ink);
    return node;
}

CZunText* RichText(std::string_view text, float fontSize, Color ink) {
    CZunText* node = CZunText::create();
    node->SetRichTextW(text, fontSize, ink);
    return node;
}

CZunText* OutlinedText(std::string_view text, float fontSize, Color ink, Color outline, float outlineWidth) {
    CZunText* node = CZunText::create();
    node->SetStrokeTxtW(text, fontSize, outlineWidth, ink, outline);
    return node;
}

CZunText* WrappedText(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical, Color ink) {
    CZunText* node = CZunText::create();
    node->SetMulRichTextW(text, fontSize, box, horizontal, vertical, ink);
    return node;
}
