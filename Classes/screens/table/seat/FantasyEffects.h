#pragma once

#include "GavoCtrl/Engine.h"

/// The twinkling frame around the rows of a player who is in Fantasy Land, or has just earned it.
/// On a side seat the frame is drawn to the mark's size.
Node* ShowDreamAntima(bool fitToMark);

/// The full-screen announcement that the own player goes to Fantasy Land. It removes itself.
Node* EnableAntiAnima();
