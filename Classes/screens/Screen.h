#pragma once

// What nearly every screen builds with; docs/screens.md shows how. Lists, input fields and other widgets are
// included by the screens that use them.

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Cell.h"
#include "GavoCtrl/Colors.h"
#include "GavoCtrl/Engine.h"
#include "GavoCtrl/GavoLayer.h"
#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Digits.h"
#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/helpers/Masks.h"
#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/PlayerBadges.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Text.h"
#include "GavoUtil/Sound.h"
#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"
#include "platform/analytics/Analytics.h"
#include "stage/PopupLayer.h"
#include "stage/RoundAvatar.h"
#include "stage/Screens.h"
#include "stage/Stage.h"
#include "stage/prompts/MessageBox.h"
#include "stage/prompts/Tips.h"
#include "stage/prompts/Wait.h"
