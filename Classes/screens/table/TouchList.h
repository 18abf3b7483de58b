#pragma once

#include <vector>

#include "GavoCtrl/GavoLayer.h"

/// The layers to which a parent offers a touch, in an order of its own choosing. A removed layer drops out.
class TouchList {
public:
    void PushFront(CZunLayer* layer);
    void PushBack(CZunLayer* layer);
    void Clear() { layers_.clear(); }

    /// The first layer that takes the touch, or null.
    CZunLayer* Offer(const Touch& touch);

private:
    void Drop(const CZunLayer* layer);

    std::vector<Weak<CZunLayer>> layers_;
};
