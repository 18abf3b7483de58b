#pragma once

#include "stage/PopupLayer.h"

/// Lets a seated player choose the kind of a further table. It is a child of the table manager.
class CZunLyrAddTable final : public PopupLayer {
public:
    CZunLyrAddTable() : PopupLayer(kNoPop) {}
    static CZunLyrAddTable* create() { return engine::create<CZunLyrAddTable>(); }

private:
    bool init() override;
    struct ModePlaces {
        float buttonX;
        float lightX;  ///< The middle of the light that falls on the button.
    };

    void AddMode(ModePlaces places, std::string_view label, CZunButton::Handler handler);
    void OnClickJbsBtn();
    void OnClickBZBtn();
    void OnClickXZBtn();
};
