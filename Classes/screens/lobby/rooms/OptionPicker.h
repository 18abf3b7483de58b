#pragma once

#include <array>
#include <string>

#include "GavoCtrl/Engine.h"

class CZunButton;
class CZunCell;
class CZunEditor;
class CZunLayer;
class CZunView;

/// An option of a new room: a field to type a number into, and a drop-down list that fills it. Its parts are
/// children of the screen, because the list hangs over whatever lies below.
class OptionPicker {
public:
    struct Option {
        std::string_view label;
        std::array<int, 3> amounts;  ///< "No limit" follows them.
        const char* unit;
    };

    /// It starts closed, on its first entry. `toggle` is called for its drop-down button.
    void AddTo(CZunLayer& screen, const Option& option, float left, Callback<void()> toggle);

    bool IsOpen() const;
    void SetOpen(bool open);

private:
    void AddEntry(const std::string& text);
    void Pick(CZunCell* entry, std::string_view text);
    /// The arrow points up while the list is open.
    void ChangeBtnImg();

    CZunEditor* field_ = nullptr;
    CZunButton* button_ = nullptr;
    CZunView* list_ = nullptr;
    Node* list_ground_ = nullptr;
};
