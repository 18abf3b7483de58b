#include "protocol/client/ShopSenders.h"

#include <algorithm>

void CZnCSGift::PostToSever(SendGiftBody gift) {
    gift.items.resize(std::min(gift.items.size(), SendGiftBody::kMaxItems));
    Post(std::move(gift));
}

void CZnCSExchCode::PostToSever(std::string_view code) {
    std::string upper(code);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    }
    Post({std::move(upper)});
}
