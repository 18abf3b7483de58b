#pragma once

// Going through the tutorial and the rules, by touch. Cards are written as "As", "Td" or "9c".

#include <functional>

#include "model/rules/Row.h"
#include "tools/drive/Driver.h"

namespace drive {

/// Logs in a player for whom the tutorial is pending, and waits for its welcome.
void ReachWelcome(Driver& game);

/// From the hall, through the settings menu.
void OpenRulesViewer(Driver& game);
/// From the hall, through a table's menu.
void OpenRulesPanel(Driver& game);

/// Where a card lies face up; of two, the one that is drawn on top.
engine::Point PointOfFace(Driver& game, std::string_view card);

// The lesson. `look` is called at each moment worth seeing, with a name for it.

using Look = std::function<void(const std::string&)>;
/// From the lesson's first words until the practice begins.
void HearExplanations(Driver& game, const Look& look = {});
/// Waits for the pointing hand, and makes the two moves of the deal with that index. Does not confirm them.
void PlaceGuidedCards(Driver& game, size_t deal, const Look& look = {});
/// The middle of an own row.
engine::Point PointOfLessonRow(RowId row);
/// From the last confirmation to the farewell.
void HearTheScore(Driver& game, const Look& look = {});

// The test.

/// Drags the cards to the first free slots of a row.
void SetTestRow(Driver& game, RowId row, std::string_view cards);

}  // namespace drive
