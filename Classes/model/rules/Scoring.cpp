/*
 * Judges and scores hands of three evaluated rows. JudgeHand wants every row made before it tests
 * for a foul, and looks at Fantasy Land last. PointsAgainst takes the foul flags and royalties as
 * ShownHand gives them.
 */
#include "model/rules/Scoring.h"

#include <algorithm>

Rows EmptyRows() {
    return {CZnPickCrd::LaidOut(RowId::Top), CZnPickCrd::LaidOut(RowId::Middle), CZnPickCrd::LaidOut(RowId::Bottom)};
}

bool IsFoul(const Rows& rows) {
    const auto& [top, middle, bottom] = rows;
    return top.Is1stBig(middle) || middle.Is2stBig(bottom);
}

int RoyaltyTotal(const Rows& rows) {
    return rows[0].royalty + rows[1].royalty + rows[2].royalty;
}

HandVerdict JudgeHand(const Rows& rows, bool inFantasy) {
    if (std::ranges::count(rows, CCrdPoker::None, &CZnPickCrd::poker) > 0) return HandVerdict::Incomplete;
    if (IsFoul(rows)) return HandVerdict::Foul;
    const auto& [top, middle, bottom] = rows;
    if (!inFantasy) return top.IsUpQQ() ? HandVerdict::EntersFantasy : HandVerdict::Valid;
    // Relies on CCrdPoker listing the stronger hands first.
    const bool stays = bottom.poker <= CCrdPoker::FourKind || top.poker <= CCrdPoker::ThreeKind;
    return stays ? HandVerdict::StaysInFantasy : HandVerdict::Valid;
}

int PointsAgainst(const ShownHand& mine, const ShownHand& theirs) {
    constexpr int kAllRows = kRowCount;
    if (theirs.fouled) return mine.fouled ? 0 : kAllRows + kScoopBonus + mine.royalty;
    // The swapped call ends at the line above, because its `theirs` is the fouled hand. With 4
    // royalties on the other side this gives -(3 + 3 + 4) = -10.
    if (mine.fouled) return -PointsAgainst(theirs, mine);

    int balance = 0;
    for (size_t i = 0; i < kRowCount; ++i) {
        const RowResult result = mine.rows[i].IsBig(theirs.rows[i]);
        balance += (result == RowResult::Win) - (result == RowResult::Loss);
    }
    // Two wins and a loss leave 1 and no bonus; three wins make 3 + 3 = 6 before royalties.
    const int scoop = balance == kAllRows ? kScoopBonus : balance == -kAllRows ? -kScoopBonus : 0;
    return balance + scoop + mine.royalty - theirs.royalty;
}
