#pragma once

#include "GavoCtrl/GavoLayer.h"

/// The layer for a rain of chips. It shows nothing, and nothing opens it.
class CGavoJetRain final : public CZunLayer {
public:
    static CGavoJetRain* create() { return engine::create<CGavoJetRain>(); }
};
