#pragma once

#include <span>
#include <string_view>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Cell.h"
#include "GavoCtrl/Placed.h"

class CZunView;

// Small pieces that the shop's screens share.

/// The dark hollow that holds a dialog's page.
Placed<Sprite> AddWell(Node* dialog);
/// The row of a three-column list that holds the entry with this index, from 0. Entries are added in order.
CZunCell* RowOfThree(CZunView* list, int index, float height);
/// Empties the view, and fills it with one text that scrolls.
void FillWithText(CZunView* view, std::string_view text, float textHeight, Color ink = color::kWhite);

Placed<CZunButton> AddOrangeButton(Node* parent, std::string_view label, Size size = {163, 55}, float fontSize = 24);
Placed<CZunButton> AddBlueButton(Node* parent, std::string_view label, Size size = {163, 55});
/// A light that sweeps to and fro across the button.
void AddShine(CZunButton* button);
/// Disables an orange button.
void GreyOut(CZunButton* button, std::string_view label);

struct Sparkle {
    Point corner;
    float fadeSeconds;
};
void AddSparkles(Node* parent, std::span<const Sparkle> sparkles, float scale = 1);

/// Turns by that many degrees every half second, for ever.
Action Turning(float degrees);
/// Two sunbursts in the middle of the screen that turn against each other.
void AddSpinningLights(Node* screen);
