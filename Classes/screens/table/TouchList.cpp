#include "screens/table/TouchList.h"

void TouchList::PushFront(CZunLayer* layer) {
    Drop(layer);
    layers_.insert(layers_.begin(), layer);
}

void TouchList::PushBack(CZunLayer* layer) {
    Drop(layer);
    layers_.emplace_back(layer);
}

void TouchList::Drop(const CZunLayer* layer) {
    std::erase_if(layers_, [layer](const CZunLayer* listed) { return !listed || listed == layer; });
}

CZunLayer* TouchList::Offer(const Touch& touch) {
    // A copy, because a layer may open or close another while it is asked.
    for (CZunLayer* layer : std::vector(layers_)) {
        if (layer && layer->parent() && layer->OnTouchBegan(touch)) return layer;
    }
    return nullptr;
}
