/*
 * Decides from the item's type alone. A kind added to CZnItmT gets the use button unless listed
 * here, but no claim form until it is named.
 */
#include "config/records/ShopRecords.h"

bool CZnItmInI::ShowUseBTN() const {
    switch (type) {
        case CZnItmT::None:
        case CZnItmT::Talk:
        case CZnItmT::Effect:
        case CZnItmT::Nick:
        case CZnItmT::Ticket:
        case CZnItmT::CardFace:
        case CZnItmT::CardBack: return false;
        default: return true;
    }
}

bool CZnItmInI::ShowExchang() const {
    return type == CZnItmT::Apple || type == CZnItmT::Recharge || type == CZnItmT::Minote || type == CZnItmT::Lucky;
}
