#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/rules/Card.h"
#include "model/rules/PlayerEnums.h"
#include "protocol/wire/TournamentMessages.h"

/// A player's values, as the server sends them.
class CZunGmPly {
public:
    std::string nickname;
    std::string signature;
    std::vector<CAccChmpInf> signUps;
    std::vector<CZnCard> bestHand;  ///< Top row first; empty until the server sends it.
    std::vector<int32_t> ownedIcons;
    std::vector<int32_t> ownedCardBacks;
    std::vector<int32_t> ownedCardFaces;

    /// Forgets the account, ready for the next login.
    void DefaultMenber();

    /// 0 for a kind that was never set.
    int64_t GetINT64(CZnVType kind) const;
    /// The low word of GetINT64.
    int32_t GetValue(CZnVType kind) const { return static_cast<int32_t>(GetINT64(kind)); }
    /// Calls no change callback.
    void SetValue(CZnVType kind, int64_t value) { values_[kind] = value; }

    AccountFlags GetFlags() const { return AccountFlags(static_cast<uint32_t>(GetINT64(CZnVType::AccountFlags))); }
    bool HasFlag(CAcf flag) const { return GetFlags().Has(flag); }
    bool NoFlag(CAcf flag) const { return !HasFlag(flag); }
    bool IsMale() const { return HasFlag(CAcf::Male); }
    bool Isfemale() const { return !IsMale(); }

    /// The head icon's picture; empty when there is none.
    std::string GetSelfIcon() const;
    bool IsIconBuy(int32_t iconId) const;
    bool IsImgBack(int32_t cardBackId) const;
    bool IsImgBrand(int32_t cardFaceId) const;
    int32_t GetBagItemCount(int32_t itemId) const;

    /// The own entry in a tournament, or null.
    const CAccChmpInf* GetJoinChamp(int32_t champId) const;
    bool IsChampSign(int32_t champId) const { return GetJoinChamp(champId) != nullptr; }

private:
    std::map<CZnVType, int64_t> values_;
};

/// The own player. The stage creates it, and drops it when it goes.
extern std::unique_ptr<CZunGmPly> g_pSelf;

/// The own account id; 0 without an own player.
int32_t GetMasterID();
int32_t GetNetKEY();

inline void Changeflags(AccountFlags& flags, CAcf flag, bool set) {
    flags.Set(flag, set);
}

inline std::string ZnNumToStr(int number) {
    return std::to_string(number);
}
