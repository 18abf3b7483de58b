/*
 * Settles a round in chips. SetHand fills the foul flag and royalties that compare_jeton reads,
 * and GavofinishJeton turns those points into chips. Each transfer changes both records, so the
 * order of the transfers matters.
 */
#include "model/rules/Settlement.h"

#include <algorithm>

void CZunOverJn::SetHand(const Rows& hand, bool isFoul) {
    rows = hand;
    fouled = isFoul;
    for (size_t i = 0; i < kRowCount; ++i) rowRoyalties[i] = fouled ? 0 : rows[i].royalty;
    royaltyTotal = fouled ? 0 : RoyaltyTotal(rows);
}

int CZunOverJn::compare_jeton(const CZunOverJn& other) const {
    return PointsAgainst({rows, fouled, royaltyTotal}, {other.rows, other.fouled, other.royaltyTotal});
}

bool GavofinishJeton(int64_t& amount, CZunOverJn* first, CZunOverJn* second) {
    amount = 0;
    if (!first || !second || first->chips < 0 || second->chips <= 0) return false;
    // The checks above keep zero between the two bounds, as std::clamp needs. 10 points at an ante
    // of 50 make 500, cut to 300 when the second player holds 300.
    amount = std::clamp(int64_t{first->compare_jeton(*second)} * first->ante, -first->chips, second->chips);
    first->chips += amount;
    second->chips -= amount;
    return true;
}

void GavoOrderByDeal(std::vector<CZunOverJn>& records) {
    // Without a dealer find_if gives the end, and the order stays.
    std::rotate(records.begin(), std::ranges::find_if(records, &CZunOverJn::dealer), records.end());
}

void GavoCompareWith(const std::vector<CZunOverJn>& records, std::vector<CZnOverJnGrp>& groups) {
    if (records.size() == 3) groups.push_back({0, 1, 2});
    if (records.size() == 2) groups.push_back({0, 1, 0});
}
