#pragma once

#include <string>

#include "GavoCtrl/Engine.h"
#include "model/rules/PlayerEnums.h"

/// The picture of the title that a player of this level holds.
std::string JudgeGradeName(int level);

/// The ring of a level's grade, 146 x 153. From the third grade on it has a star, and sparkles if asked.
Node* AddRingImg(int level, float scale, bool sparkle);

/// The picture of the player's gender.
std::string GetXingBieImg(AccountFlags flags);
