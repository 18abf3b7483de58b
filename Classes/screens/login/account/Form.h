#pragma once

#include "GavoCtrl/input/Editor.h"
#include "screens/Screen.h"

/// One line of an account form: a caption, and a text field on its ground.
struct FormField {
    std::string_view caption;
    std::string_view placeholder;
    /// Of the ground; the caption ends left of it.
    Rect area;
    InputFilter filter;
    bool password = false;
    float fontSize = 24;
    std::string_view ground = "SmallImg/bkgRegist_edit.png";
    /// Between the caption's right end and the ground.
    float captionGap = 13;
};

CZunEditor* AddFormField(CZunLayer& form, const FormField& field);

/// The long button at the foot of a form, centred on `x`.
Placed<CZunButton> AddFormButton(CZunLayer& form, std::string_view caption, float x = 568, float y = 86);

/// What is wrong with a new password and its repetition; empty when nothing is.
std::string_view FaultOfNewPassword(std::string_view password, std::string_view repeated);
