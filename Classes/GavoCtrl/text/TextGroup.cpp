/*
 * Turns parsed runs of text and face icons into child nodes of a given node. The builders lay runs
 * side by side from the origin, adding up an extent as they go, and then either give the node that
 * extent or shift the finished children to match the alignment. Runs, font and alignment must
 * therefore be set before a builder is called.
 */
#include "GavoCtrl/text/TextGroup.h"

#include <algorithm>
#include <vector>

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/FaceIcon.h"
#include "GavoCtrl/text/LineWrap.h"

namespace {

constexpr float kGroundMargin = 5;

// Moves whatever the node holds, including children that were there before the builder ran, so the
// builders that align this way expect a node without unrelated children.
void MoveChildren(Node* node, Point distance) {
    for (Node* child : node->children()) child->setPosition(child->position() + distance);
}

Node* AddFaceIcon(Node* node, int id, float x) {
    Node* icon = CreateFaceIconAnima(id);
    if (icon) AddTo(node, icon).At(Point(x, 0) + icon->size().center());
    return icon;
}

// Widths add up while the height is the tallest so far: 30x20 extended by 10x24 gives 40x24. A
// null node, such as a face icon that could not be made, takes no room.
Size Extended(Size line, const Node* added) {
    return added ? Size(line.width + added->width(), std::max(line.height, added->height())) : line;
}

}  // namespace

Point CZnTxtGrp::Alignment() const {
    const float x = horizontal == HAlign::Left ? 0 : horizontal == HAlign::Center ? 0.5f : 1;
    const float y = vertical == VAlign::Bottom ? 0 : vertical == VAlign::Center ? 0.5f : 1;
    return {x, y};
}

// Returns only the coloured label, so callers measure the text without its shadow or the shadow's
// offset.
Label* CZnTxtGrp::AddRun(Node* node, const CZnGlyph& run, float x) const {
    const auto add = [&](Color ink, Point corner) -> Label* {
        return AddTo(node, engine::create<Label>(run.text, font, fontSize)).At(corner, anchor::kLowerLeft).Tint(ink);
    };
    if (shadow) add(strokeColor, Point(x, 0) + shadowOffset);
    Label* label = add(run.color, {x, 0});
    if (!shadow && strokeWidth >= 1) label->setOutline(strokeColor, strokeWidth);
    return label;
}

Size CZnTxtGrp::NtfGenLabelLine(Node* node, const TextRuns& line, bool withFaceIcons) const {
    Size extent;
    for (const CZnGlyph& run : line) {
        if (!run.IsFaceIcon()) {
            extent = Extended(extent, AddRun(node, run, extent.width));
        } else if (withFaceIcons) {
            extent = Extended(extent, AddFaceIcon(node, run.faceIcon, extent.width));
        }
    }
    return extent;
}

void CZnTxtGrp::NtfGenLabelSmplA(Node* node) const {
    CZnTxtGrp shadowed = *this;
    shadowed.shadow = true;
    const Size extent = shadowed.NtfGenLabelLine(node, runs, false);
    MoveChildren(node, node->size().at(Alignment()) - extent.at(Alignment()));
}

void CZnTxtGrp::NtfGenLabelSmplB(Node* node) const {
    Size extent;
    for (const CZnGlyph& run : runs) {
        if (run.IsFaceIcon()) continue;
        const Label* label = Describe(AddRun(node, run, extent.width)).Z(2);
        // The extent grows by the label alone, so the margins stick out. A label 40 wide at x = 50
        // gets a ground from 45 to 95.
        AddTo(node, Picture("SmallImg/bkgTipsUp.png"))
            .CornerAt(extent.width - kGroundMargin, -kGroundMargin)
            .Stretch({label->width() + 2 * kGroundMargin, label->height() + 2 * kGroundMargin})
            .Z(1);
        extent = Extended(extent, label);
    }
    node->setSize(extent);
}

void CZnTxtGrp::NtfGenLabelSmplC(Node* node) const {
    node->setSize(NtfGenLabelLine(node, runs, true));
}

void CZnTxtGrp::NtfGenLabelSmplD(Node* node) const {
    const Point alignment = Alignment();
    // Each run hangs from, stands on or is centred on the origin by its own height. Along the line the runs are
    // aligned as one, since runs of different widths, each aligned on its own, would leave gaps or overlap.
    float width = 0;
    for (const CZnGlyph& run : runs) {
        // A run can add no child, one, or two with a shadow, so its children are found by the
        // count before it. They were laid from x = 0 and still need the width of the earlier runs.
        const size_t before = node->children().size();
        const Size extent = NtfGenLabelLine(node, {run}, true);
        const std::vector<Node*> added = node->children();
        for (size_t i = before; i < added.size(); ++i) {
            added[i]->setPosition(added[i]->position() + Point(width, -extent.height * alignment.y));
        }
        width += extent.width;
    }
    MoveChildren(node, {-width * alignment.x, 0});
}

// Works down from the node's top edge until less than one font size is left. With height 100, font
// size 32 and rows 40 high, two rows fit and 20 remains; centring then lowers them by 10, bottom
// alignment by 20.
void CZnTxtGrp::NtfGenLabelMul(Node* node) const {
    const auto measure = [this](std::string_view text) { return CalRect(text, font, fontSize).width; };
    const Point alignment = Alignment();
    float top = node->height();
    for (const TextRuns& line : NtfToMulLine(runs, node->width(), fontSize, measure)) {
        if (top < fontSize) break;
        Node* row = Group();
        row->setSize(NtfGenLabelLine(row, line, false));
        top -= row->height();
        AddTo(node, row).At((node->width() - row->width()) * alignment.x, top);
    }
    // The lines hang from the top so far; `top` is the room left below them.
    MoveChildren(node, {0, -top * (1 - alignment.y)});
}
