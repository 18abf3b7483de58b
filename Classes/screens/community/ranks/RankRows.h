#pragma once

// The rows of the rank lists.

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Cell.h"
#include "protocol/wire/LobbyMessages.h"

inline constexpr int kUnranked = -1;
/// A later place reads "99+".
inline constexpr int kLastNumberedPlace = 99;

/// The player's place in the data store's list, from 1, or kUnranked.
int PlaceInList(CZnTopType list, int accountId);

/// One ranked player. Its user value is his account id.
class GavoListCell final : public CZunCell {
public:
    void setCellData(CZnTopType list, const CZnTopDT& entry, int place);
    /// The magnifier of the best-hand list.
    void AddLookButton(CZunButton::Handler handler);

private:
    void AddRankToCell(const CZnTopDT& entry, int place);
};

/// The only row of an empty list.
CZunCell* MakeEmptyRankRow();

/// The own player's avatar, name and value, which stand above the list.
Node* AddMyRankNode(CZnTopType list);
/// The own place, to the left of that.
Node* MakeOwnPlace(int place);
