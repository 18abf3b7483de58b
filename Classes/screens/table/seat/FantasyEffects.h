#pragma once

#include "GavoCtrl/Engine.h"

/// The twinkling frame around the rows of a player who is in Fantasy Land, or has just earned it.
Node* ShowDreamAntima();

/// The full-screen announcement that the own player goes to Fantasy Land. It removes itself.
Node* EnableAntiAnima();
