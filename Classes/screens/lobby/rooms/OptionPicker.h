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

    /// It starts closed, on its first entry. `toggle` is called for its drop-down button and `picked` for a tap on
    /// an entry of its list, which is expected to hand the entry back to `Pick`.
    void AddTo(CZunLayer& screen, const Option& option, float left, Callback<void()> toggle,
               Callback<void(CZunCell*)> picked);

    bool IsOpen() const;
    void SetOpen(bool open);
    /// Writes the entry's text into the field and closes the list.
    void Pick(CZunCell* entry);

private:
    void AddEntry(std::string text, const Callback<void(CZunCell*)>& picked);
    /// The arrow points up while the list is open.
    void ChangeBtnImg();

    std::array<std::string, 4> texts_;
    CZunEditor* field_ = nullptr;
    CZunButton* button_ = nullptr;
    CZunView* list_ = nullptr;
    Node* list_ground_ = nullptr;
};
