#pragma once

// The account flags that one ValueChange replaces together.

#include "model/rules/PlayerEnums.h"

inline constexpr AccountFlags kSystemFlags{CAcf::FourColourCards, CAcf::AutoSeat};
inline constexpr AccountFlags kPrivacyFlags{CAcf::RefuseAskfor, CAcf::RefuseInvite,   CAcf::RefuseOnLook,
                                            CAcf::RefuseVoice,  CAcf::RefuseStranger, CAcf::RefuseWorth};
