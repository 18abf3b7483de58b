#pragma once

#include <string>
#include <string_view>

#include "GavoCtrl/Colors.h"
#include "GavoCtrl/text/Labels.h"
#include "GavoCtrl/text/Markup.h"

/// Parsed rich text with its look. Each builder adds the runs to a node as labels.
struct CZnTxtGrp {
    bool shadow = false;
    float fontSize = 32;
    /// From 1 on, text without a shadow is outlined.
    float strokeWidth = 0;
    /// Of the outline and of the shadow.
    Color strokeColor = color::kBlack;
    Point shadowOffset{2, 0};
    TextRuns runs;
    std::string font{Getfont()};
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Center;

    void NtfDefault() { *this = {}; }

    void NtfSplitTextA(std::string_view text, Color plain) { runs = ParseBraceMarkup(text, plain); }
    void NtfSplitTextHTML(std::string_view text, Color plain) { runs = ParseHtmlMarkup(text, plain); }

    /// One shadowed line without expressions, aligned inside the node's size.
    void NtfGenLabelSmplA(Node* node) const;
    /// One line without expressions, each run on a dark ground. Sizes the node.
    void NtfGenLabelSmplB(Node* node) const;
    /// One line. Sizes the node.
    void NtfGenLabelSmplC(Node* node) const;
    /// One line, aligned around the node's origin.
    void NtfGenLabelSmplD(Node* node) const;
    /// Wrapped lines without expressions, aligned inside the node's size. Lines that do not fit are dropped.
    void NtfGenLabelMul(Node* node) const;

private:
    /// Adds the runs side by side from the node's origin, and gives their extent.
    Size NtfGenLabelLine(Node* node, const TextRuns& line, bool withFaceIcons) const;
    Label* AddRun(Node* node, const CZnGlyph& run, float x) const;
    /// The point of a box that the alignments name, in fractions of its size.
    Point Alignment() const;
};
