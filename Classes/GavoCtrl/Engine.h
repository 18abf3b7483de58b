#pragma once

// The engine's everyday names, brought into the game's scope.

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace act = engine::act;
namespace anchor = engine::anchor;

using engine::Action;
using engine::Callback;
using engine::Color;
using engine::Easing;
using engine::HAlign;
using engine::kDesignSize;
using engine::Label;
using engine::Layer;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Ref;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::VAlign;
using engine::Weak;
