#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "GavoCtrl/Engine.h"
#include "engine/animation/Skeleton.h"

using engine::Skeleton;

/// Translucent black, to be stretched over whatever lies behind a dialog.
inline constexpr std::string_view kDimPicture = "SmallImg/Pause.png";

/// Never null: an empty name or a missing file gives an empty sprite of 64 x 64.
Sprite* NtfCreateSprite(std::string_view file);
inline Sprite* Picture(std::string_view file) {
    return NtfCreateSprite(file);
}

/// A node that only holds others, anchored at its lower-left corner.
Node* Group(Size size = {});

/// The skeletal animation "BuilderAnimate/NAME", playing its first movement.
Skeleton* Animation(std::string_view name, Skeleton::Loop loop = Skeleton::Loop::AsInFile);

/// A sprite that shows the pictures one after another, once.
Sprite* CreateAnima(std::vector<std::string> files, float secondsEach);
/// The light that runs around a button for ever.
Sprite* AddBtnLightAnima(float secondsEach);

// Null when the frame cache has no such frame.
const engine::SpriteFrame* GetPlistImg(std::string_view name);
Sprite* CreateFrameSprite(std::string_view name);

// All of these ignore a null node.

/// Scales the node so that it fills the size.
void NtfScaleNode(Node* node, Size size);
/// Centres a node that is anchored at its lower-left corner in its parent.
void NtfCenterNodeA(Node* node);
void GavoGraySprite(Sprite* sprite);
void GavoRemoveGraySprite(Sprite* sprite);

/// One number kept with a node, such as the id of what a row shows.
void GavoSetUDT(Node* node, int value);
int GavoGetUDT(const Node* node);

/// Draws the node as if it stood at (0, 0) and saves that as a PNG file in the writable folder.
bool GavoRenderToTexture(Node* node, int width, int height, std::string_view file);

/// "prefix-2016-02-03_09-05-07.extension", by the server's time.
std::string GenCurTMfileName(const std::string& prefix, const std::string& extension);
