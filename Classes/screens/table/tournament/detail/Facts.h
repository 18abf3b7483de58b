#pragma once

// The two forms of the details tab: a tournament's terms before its start, and its figures afterwards.

#include <string>

#include "GavoCtrl/Engine.h"
#include "config/records/ChampItem.h"
#include "protocol/wire/TournamentMessages.h"

class CZunText;

inline bool HasStarted(const CZnChmpInf* detail) {
    return detail && detail->state >= ChampState::LateRegistration;
}
/// Empty until the start has passed.
std::string ElapsedText(const CZnChmpInf& detail);
/// The own rank and the survivors, as in "2 / 5".
std::string OwnPlaceText(const CZnChmpInf& detail);

class TermsSheet final : public Node {
public:
    explicit TermsSheet(const CZnChampItm& champ);

    void ShowSignUps(int count);

private:
    CZunText* sign_ups_ = nullptr;
};

class ProgressSheet final : public Node {
public:
    explicit ProgressSheet(const CZnChampItm& champ);

    void Show(const CZnChmpInf& detail);
    /// Only the time played and the two countdowns.
    void ShowTimes(const CZnChmpInf& detail);

private:
    const CZnChampItm& champ_;
    CZunText* sign_ups_ = nullptr;
    CZunText* elapsed_ = nullptr;
    CZunText* survivors_ = nullptr;
    CZunText* own_place_ = nullptr;
    CZunText* ante_ = nullptr;
    CZunText* next_ante_ = nullptr;
    CZunText* highest_ = nullptr;
    CZunText* average_ = nullptr;
    CZunText* lowest_ = nullptr;
    CZunText* to_break_ = nullptr;
    CZunText* to_ante_up_ = nullptr;
};
