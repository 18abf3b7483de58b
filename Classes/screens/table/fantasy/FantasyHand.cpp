/*
 * Keeps a dealt hand split between three rows and the unplaced cards, as lists of pointers into
 * one vector of cards. Changes of the rows go through Move or SwapCardNode, and both end in Sort,
 * which drops the suggestion and the selection. Code that needs the selection across a move must
 * therefore copy it first. HasPoker and Suggest both rely on Candidates, which searches the
 * unplaced cards only.
 */
#include "screens/table/fantasy/FantasyHand.h"

#include <algorithm>

#include "model/rules/finder/HandFinder.h"

namespace {

bool Holds(const CardSet& pile, const CZnAnti* card) {
    return std::ranges::find(pile, card) != pile.end();
}

bool CompareAntiBySuit(const CZnAnti* a, const CZnAnti* b) {
    return a->suit != b->suit ? a->suit < b->suit : a->rank > b->rank;
}

}  // namespace

FantasyHand::FantasyHand(std::span<const CZnPickH> deal) {
    for (const CZnPickH& card : deal) {
        if (!card.IsValid() || cards_.size() == kLargestDeal) break;
        cards_.push_back({.handIndex = static_cast<int32_t>(cards_.size()), .suit = card.suit, .rank = card.rank});
    }
    // Pointers are taken only after cards_ has stopped growing, since push_back may move its
    // elements.
    for (CZnAnti& card : cards_) hand_.push_back(&card);
    Sort(order_);
}

Rows FantasyHand::CopyToTempPick() const {
    Rows rows = EmptyRows();
    for (const RowId id : kPlacedRows) {
        for (size_t index = 0; index < Row(id).size(); ++index) {
            CZnPickH& slot = rows[RowIndex(id)].slots[index];
            slot.SetCard(Row(id)[index]->GetCard());
            // The source is the card's index in the deal, which sorting and moving never change.
            slot.source = Row(id)[index]->handIndex;
            slot.target = static_cast<int32_t>(index);
        }
    }
    return rows;
}

void FantasyHand::Sort(Order order) {
    order_ = order;
    order == Order::BySuit ? std::sort(hand_.begin(), hand_.end(), CompareAntiBySuit) : SortByRank(hand_);
    normal_make();
    ResetHands();
}

void FantasyHand::UpHandCard(CardSet cards) {
    selection_ = std::move(cards);
    for (CZnAnti& card : cards_) card.raised = Holds(selection_, &card);
}

void FantasyHand::upClickedCard(CZnAnti* card) {
    // erase returns how many it removed: zero means the card was not selected, so it is raised
    // now.
    card->raised = std::erase(selection_, card) == 0;
    if (card->raised) selection_.push_back(card);
}

CardSet FantasyHand::GenHands() const {
    CardSet cards = hand_;
    SortByRank(cards);
    return cards;
}

CardGroups FantasyHand::Candidates(CCrdPoker poker) const {
    CardGroups candidates;
    // The first generator belongs to the enumerator with value 1, so None must not be passed.
    kHandGenerators[static_cast<size_t>(poker) - 1](candidates, GenHands(), IsSecondThirdFull());
    return candidates;
}

void FantasyHand::Suggest(CCrdPoker poker) {
    // Repeating the same made hand moves to its next way, and the remainder below wraps around:
    // with three ways the fourth request gives 3 % 3 = 0, the first again.
    suggestion_ = poker == suggested_ ? suggestion_ + 1 : 0;
    suggested_ = poker;
    const CardGroups candidates = Candidates(poker);
    UpHandCard(candidates.empty() ? CardSet() : candidates[suggestion_ % candidates.size()]);
}

void FantasyHand::UpTreeLargeCrd() {
    Sort(order_);
    if (!IsSecondThirdFull()) return;
    const size_t room = kTopRowSize - Row(RowId::Top).size();
    if (room >= 3 && HasPoker(CCrdPoker::ThreeKind)) {
        Suggest(CCrdPoker::ThreeKind);
    } else if (room >= 2 && HasPoker(CCrdPoker::OnePair)) {
        Suggest(CCrdPoker::OnePair);
    }
    // The highest unraised cards fill what room is left. With three places open and two cards
    // raised as a pair, one more is added.
    for (CZnAnti* card : GenHands()) {
        if (selection_.size() < room && !card->raised) upClickedCard(card);
    }
}

CardSet& FantasyHand::PileOf(const CZnAnti* card) {
    for (CardSet& row : rows_) {
        if (Holds(row, card)) return row;
    }
    // A card in none of the rows is taken to be in the hand; there is no other check.
    return hand_;
}

void FantasyHand::Move(CZnAnti* card, CardSet& pile) {
    std::erase(PileOf(card), card);
    pile.push_back(card);
    Sort(order_);
}

void FantasyHand::MoveToRow(CZnAnti* card, RowId id) {
    Move(card, rows_[RowIndex(id)]);
}

void FantasyHand::MoveToHand(CZnAnti* card) {
    Move(card, hand_);
}

void FantasyHand::SwapCardNode(CZnAnti* a, CZnAnti* b) {
    // Exchanging the two positions keeps both piles the same size, and also works for two cards of
    // one row.
    std::iter_swap(std::ranges::find(PileOf(a), a), std::ranges::find(PileOf(b), b));
    Sort(order_);
}

void FantasyHand::AddPick(RowId id) {
    // A copy is needed because each move sorts the hand and so empties selection_.
    const CardSet chosen = selection_;
    if (Row(id).size() + chosen.size() > RowSize(id)) ClearPick(id);
    for (CZnAnti* card : chosen) MoveToRow(card, id);
    // A row button lets go of the made hand even when nothing was selected.
    Sort(order_);
}

void FantasyHand::ClearPick(RowId id) {
    while (!Row(id).empty()) MoveToHand(Row(id).back());
}

bool FantasyHand::FillWithHighest() {
    // With at least thirteen cards the hand cannot run out while the rows fill, so front below
    // always has a card.
    if (cards_.size() < kPlacedCardCount || IsComplete()) return false;
    for (const RowId id : {RowId::Bottom, RowId::Middle, RowId::Top}) {
        while (HasRoom(id)) MoveToRow(GenHands().front(), id);
    }
    return true;
}
