#pragma once

class CZunLayer;

/// The lounge with its canopy, spotlights, signs and twinkles.
void DecorateHall(CZunLayer& hall);
