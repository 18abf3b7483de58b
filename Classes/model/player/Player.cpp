/*
 * Answers questions about the own player from stored values, owned-item lists and tournament
 * sign-ups. Values live in one map keyed by kind, while bag counts come from the shared g_pDTMng.
 * The free functions read g_pSelf and give 0 while it is null.
 */
#include "model/player/Player.h"

#include <algorithm>

#include "GavoUtil/Clock.h"
#include "GavoUtil/Lookup.h"
#include "GavoUtil/Settings.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"

std::unique_ptr<CZunGmPly> g_pSelf;

// The whole object is replaced first, so the values set afterwards survive; lists, sign-ups and
// names end up empty.
void CZunGmPly::DefaultMenber() {
    constexpr int kFirstHeadIcon = 1;
    *this = {};
    SetValue(CZnVType::NetKey, 0);
    SetValue(CZnVType::CreatedTime, GetCurTM());
    SetValue(CZnVType::LoginTime, GetCurTM());
    SetValue(CZnVType::HeadIcon, kFirstHeadIcon);
}

int64_t CZunGmPly::GetINT64(CZnVType kind) const {
    return ValueOr(values_, kind);
}

std::string CZunGmPly::GetSelfIcon() const {
    const std::string picture = GetImgRes(GetValue(CZnVType::HeadIcon));
    return picture.empty() ? GetZunString(setting::kHeadIcon) : picture;
}

bool CZunGmPly::IsIconBuy(int32_t iconId) const {
    return std::ranges::count(ownedIcons, iconId) > 0;
}

bool CZunGmPly::IsImgBack(int32_t cardBackId) const {
    return std::ranges::count(ownedCardBacks, cardBackId) > 0;
}

bool CZunGmPly::IsImgBrand(int32_t cardFaceId) const {
    return std::ranges::count(ownedCardFaces, cardFaceId) > 0;
}

int32_t CZunGmPly::GetBagItemCount(int32_t itemId) const {
    // The search compares the entry's itemId, not the map key, and only the first match is
    // counted.
    const auto* entry = FindIf(g_pDTMng->bag, [&](const auto& keyed) { return keyed.second.itemId == itemId; });
    return entry ? entry->second.count : 0;
}

const CAccChmpInf* CZunGmPly::GetJoinChamp(int32_t champId) const {
    return FindBy(signUps, &CAccChmpInf::champId, champId);
}

int32_t GetMasterID() {
    return g_pSelf ? g_pSelf->GetValue(CZnVType::AccountId) : 0;
}

int32_t GetNetKEY() {
    return g_pSelf ? g_pSelf->GetValue(CZnVType::NetKey) : 0;
}
