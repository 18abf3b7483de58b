#pragma once

// The parts of the player card that only show something. Each knows its place on the card.

#include <optional>
#include <span>

#include "model/store/ViewedProfile.h"

class CZunLayer;

/// Above the card's frame and plates.
inline constexpr int kPanelZ = 10;

void AddGrade(CZunLayer& card, int level);
void AddExperienceBar(CZunLayer& card, float percent);
void AddLevelReward(CZunLayer& card, int level);
/// Only the own player's games of today are known.
void AddStatistics(CZunLayer& card, const CZnViewDT& player, std::optional<int> gamesToday);
void TitleBracelet(CZunLayer& card, std::span<const int32_t, 3> counts);
/// The best hand, top row first. A missing card shows its back.
void AddCard(CZunLayer& card, std::span<const CZnCard, kPlacedCardCount> hand);
