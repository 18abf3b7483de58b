#pragma once

#include "model/rules/Row.h"

/// Orders a complete row and gives it its made hand and royalty. Most callers want CZnPickCrd::makePokerScore.
void EvaluateRow(CZnPickCrd& row);

/// The royalty of a five-card hand: the bottom row's, or the middle row's for any other id.
int FullRowRoyalty(CCrdPoker poker, RowId id);
/// The royalty of three ordered cards.
int TopRowRoyalty(const CZnPickCrd& row);

// Each evaluator takes a row in evaluation order. When it accepts the row it sets the made hand and the royalty.
// None excludes the stronger hands, so they are tried from the top down.
bool IsPokerRoyalflush(CZnPickCrd& row);
bool IsPokerStraightflush(CZnPickCrd& row);
bool IsPokerFourkind(CZnPickCrd& row);
bool IsPokerFullhouse(CZnPickCrd& row);
bool IsPokerFlush(CZnPickCrd& row);
bool IsPokerStraight(CZnPickCrd& row);
bool IsPokerThreekind(CZnPickCrd& row);
bool IsPokerTwopairs(CZnPickCrd& row);
bool IsPokerOnepairs(CZnPickCrd& row);
bool IsPokerHighcard(CZnPickCrd& row);

/// The evaluator of the top row; accepts any three slots.
bool IsPokerOther(CZnPickCrd& row);
