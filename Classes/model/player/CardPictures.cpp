/*
 * Turns a card, or the own player's card-back choice, into the path of a picture file. ChosenStyle
 * resolves the item id held in g_pSelf to a style number, and that number selects the file-name
 * pattern. Everything that reads a choice dereferences g_pSelf, so the own player must exist
 * first; GetNomalCardFace does not depend on it.
 */
#include "model/player/CardPictures.h"

#include "GavoUtil/text/Format.h"
#include "config/Lookups.h"
#include "model/player/Player.h"

namespace {

// The words end in a zero because the rank follows directly: the queen of hearts in style 1
// becomes Cards/one_heart012.png.
const char* SuitWord(CCrdGrp suit, bool fourColours) {
    switch (suit) {
        case CCrdGrp::Spade: return "spade0";
        case CCrdGrp::Heart: return "heart0";
        case CCrdGrp::Club: return fourColours ? "club0" : "blackClub0";
        case CCrdGrp::Diamond: return fourColours ? "diamond0" : "redDiamond0";
        default: return "";
    }
}

bool IsSuit(CCrdGrp suit) {
    return suit >= CCrdGrp::Spade && suit <= CCrdGrp::Diamond;
}

/// The style number of the item that the player chose for `kind`.
int ChosenStyle(CZnVType kind, int fallback) {
    const CZnItmInI* item = GetItmInI(g_pSelf->GetValue(kind));
    return item ? item->value : fallback;
}

}  // namespace

int GetChangeCard() {
    return ChosenStyle(CZnVType::CardFace, 1);
}

std::string GetCardFace(CCrdGrp suit, CCrdNum rank) {
    // Only the first and the third style come in two and in four colours.
    const char* chosen = SuitWord(suit, g_pSelf->HasFlag(CAcf::FourColourCards));
    const char* plain = SuitWord(suit, true);
    switch (GetChangeCard()) {
        case 1: return Format("Cards/one_%s%d.png", chosen, rank);
        case 2: return Format("Cards/two_%s0%d.png", plain, rank);
        case 3: return Format("Cards/third_%s%d.png", chosen, rank);
        case 4: return Format("Cards/fourth_%s%d.png", plain, rank);
        default: return {};
    }
}

std::string GetNomalCardFace(CCrdGrp suit, CCrdNum rank) {
    return Format("Cards/one_%s%d.png", SuitWord(suit, true), rank);
}

std::string GetCrdBkgA() {
    // Picture numbers do not follow style numbers: 103 gives 04 and 104 gives 03.
    switch (ChosenStyle(CZnVType::CardBack, 101)) {
        case 102: return "SmallImg/bkg_playboard02.png";
        case 104: return "SmallImg/bkg_playboard03.png";
        case 103: return "SmallImg/bkg_playboard04.png";
        default: return "SmallImg/bkg_playboard01.png";
    }
}

std::string CZnCard::GetImg() const {
    // Without the suit test, an empty card would produce a path such as Cards/one_0.png.
    return IsSuit(suit) ? GetCardFace(suit, rank) : std::string();
}

std::string CZnCard::GetImg2() const {
    return IsSuit(suit) ? GetNomalCardFace(suit, rank) : std::string();
}
