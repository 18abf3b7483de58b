#pragma once

#include "GavoCtrl/Engine.h"

/// The hall's hostess. She walks in, blinks, and nods when she is touched.
class Hostess final : public Node {
public:
    Size FigureSize() const { return figure_->size(); }
    void OnClickWoman();

private:
    bool init() override;
    void GirlMoveIn();
    void AddWomenShake();
    void AddWomenBlink();

    Sprite* figure_ = nullptr;
    Sprite* head_ = nullptr;
};
