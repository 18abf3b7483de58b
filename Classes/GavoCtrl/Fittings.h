#pragma once

#include <span>
#include <string_view>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Cell.h"
#include "GavoCtrl/Placed.h"

class CZunView;

// Small pieces that many screens share.

/// The dark hollow that holds a dialog's page.
Placed<Sprite> AddWell(Node* dialog);
/// The row of a three-column list that holds the entry with this index, from 0. Entries are added in order.
CZunCell* RowOfThree(CZunView* list, int index, float height);
/// Empties the view, and fills it with one text that scrolls.
void FillWithText(CZunView* view, std::string_view text, float textHeight, Color ink = color::kWhite);

/// The common blue button, as large as its picture or stretched to a size. It turns grey when disabled.
CZunButton* BlueButton();
CZunButton* BlueButton(Size size);
Placed<CZunButton> AddOrangeButton(Node* parent, std::string_view label, Size size = {163, 55}, float fontSize = 24);
Placed<CZunButton> AddBlueButton(Node* parent, std::string_view label, Size size = {163, 55});
/// A light that sweeps to and fro across the button.
void AddShine(CZunButton* button);
/// The same, with the light at that scale of its own size.
void AddShine(CZunButton* button, float scale);
/// Enables or disables a button, and writes its caption in white or in grey to match.
void SetUsable(CZunButton* button, std::string_view caption, bool usable, Color outline = color::kOutline,
               float fontSize = 24);
inline void GreyOut(CZunButton* button, std::string_view caption) {
    SetUsable(button, caption, false);
}

struct Sparkle {
    Point corner;
    float fadeSeconds;
    float scale = 1;
};
/// Little stars that fade out and in for ever. `scale` is for all of them; `pivot` is the point of each star that
/// stands on its `corner`.
void AddSparkles(Node* parent, std::span<const Sparkle> sparkles, float scale = 1, int z = 100,
                 Point pivot = anchor::kLowerLeft);

/// Turns by that many degrees every half second, for ever.
Action Turning(float degrees);
/// Two sunbursts in the middle of the screen that turn against each other.
void AddSpinningLights(Node* screen);
