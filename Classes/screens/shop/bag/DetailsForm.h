#pragma once

#include <string_view>

#include "GavoCtrl/input/Editor.h"
#include "stage/PopupLayer.h"

/// A dialog of labelled text fields, one under the other.
class DetailsForm : public PopupLayer {
protected:
    struct Field {
        std::string_view label;
        std::string_view placeholder;
        InputFilter filter = {};
        std::string_view mark = "*必 填";
        bool tall = false;
    };

    DetailsForm() : PopupLayer(kNoPop) {}

    /// The frame, the back button and a title in words.
    void AddSheet(std::string_view title);
    /// `labelY` is the middle of the label and of its mark, `fieldY` that of the field.
    CZunEditor* AddField(const Field& field, float labelY, float fieldY);
    CZunEditor* AddField(const Field& field, float y) { return AddField(field, y, y); }
};
