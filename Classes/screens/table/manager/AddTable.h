#pragma once

#include "stage/PopupLayer.h"

/// Lets a seated player choose the kind of a further table. It is a child of the table manager.
class CZunLyrAddTable final : public PopupLayer {
public:
    CZunLyrAddTable() : PopupLayer(kNoPop) {}
    static CZunLyrAddTable* create() { return engine::create<CZunLyrAddTable>(); }

private:
    bool init() override;
    void AddMode(float x, std::string_view label, CZunButton::Handler handler);
    void OnClickJbsBtn();
    void OnClickBZBtn();
    void OnClickXZBtn();
};
