#pragma once

#include "stage/PopupLayer.h"

/// A sample of a list of prizes won. No control leads to it, and it sends nothing.
class CZunLyrExchange final : public PopupLayer {
public:
    CZunLyrExchange() : PopupLayer(kNoPop) {}
    static CZunLyrExchange* create() { return engine::create<CZunLyrExchange>(); }

    void NtfExitScene() override { SlideOut({x(), y() - height()}, 0.2f); }

private:
    bool init() override;
};
