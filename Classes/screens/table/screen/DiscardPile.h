#pragma once

#include <array>
#include <span>

#include "GavoCtrl/Engine.h"
#include "model/rules/Card.h"

/// The four places in the table's corner where the own player's discards lie. It is laid out in the table's space.
class DiscardPile final : public Node {
public:
    bool init() override;

    /// The last `flying` cards come from the hand.
    void Show(std::span<const CZnCard> discards, int flying = 0);

private:
    static constexpr size_t kPlaceCount = 4;

    Node* words_ = nullptr;
    Node* cards_ = nullptr;
};
