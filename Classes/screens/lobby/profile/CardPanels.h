#pragma once

// The parts of the player card that only show something.

#include <optional>
#include <span>

#include "GavoCtrl/Engine.h"
#include "model/store/ViewedProfile.h"

class CZunLayer;

/// Above the card's frame and plates.
inline constexpr int kPanelZ = 10;

/// A card of a best hand. A missing one shows its back.
Sprite* FullCard(const CZnCard& card, float scale);

/// From 0 to 100.
float PercentOf(int64_t part, int64_t whole);
/// 100 on the last level.
float PercentToNextLevel(const CZnViewDT& player);
Node* ExperienceBar(float percent);

// Each of these knows its place on the card.

void AddGrade(CZunLayer& card, int level);
void AddExperience(CZunLayer& card, float percent);
void AddLevelReward(CZunLayer& card, int level);
/// Only the own player's games of today are known.
void AddStatistics(CZunLayer& card, const CZnViewDT& player, std::optional<int> gamesToday);
void TitleBracelet(CZunLayer& card, std::span<const int32_t, 3> counts);
/// The best hand, top row first.
void AddCard(CZunLayer& card, std::span<const CZnCard, kPlacedCardCount> hand);
