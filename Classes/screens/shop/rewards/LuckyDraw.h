#pragma once

#include <string_view>

#include "GavoCtrl/Choice.h"
#include "stage/PopupLayer.h"

/// The lucky draw. It is a display only: no control leads to it, and its buttons do no more than click.
class CZunLyrCutGavo final : public PopupLayer {
public:
    CZunLyrCutGavo() : PopupLayer(0.01f) {}
    static CZunLyrCutGavo* create();

private:
    bool init() override;
    void AddRules();
    Placed<CZunButton> AddKnife(std::string_view label, Rect area);
    void AddButtons();
    Placed<CZunButton> AddPlate(std::string_view label);
    void OnShowPine();

    Choice<CZunButton> knife_;
};
