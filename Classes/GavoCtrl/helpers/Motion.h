#pragma once

#include "GavoCtrl/Engine.h"

// Every function here ignores a null node.

// For the node and all its descendants.

void StopAllAction(Node* node);
/// Also stops the actions of the nodes that it changes.
void NtfSetOpacity(Node* node, uint8_t opacity);
/// From transparent.
void NtfRunFadeIn(Node* node, float seconds);
void NtfRunFadeIn2(Node* node, float delay, float seconds);
/// From opaque.
void NtfRunFadeOut(Node* node, float seconds);
void NtfRunFadeOut2(Node* node, float delay, float seconds);
/// From whatever opacity each node has.
void NtfRunFadeOut3(Node* node, float delay, float seconds);
/// From opaque, and then the node is removed.
void FadeAway(Node* node, float delay, float seconds);
/// Out and in for ever, each half taking the seconds.
void NtfRunFadeOutIn(Node* node, float seconds);
/// The same with one second's rest in each round, `delay` of it before the fade.
void NtfRunFadeOutIn2(Node* node, float delay, float seconds);

// For the node alone.

void NtfRunDelayfunc(Node* node, float seconds, Callback<void(Node*)> callback);
/// Removes the node after the seconds.
void AddRemoveAction(Node* node, float seconds);
void NtfRunScaleAction(Node* node, float seconds, float scale);
/// Between two scales for ever.
void NtfRepeatScale(Node* node, float seconds1, float scale1, float seconds2, float scale2);
/// The same with a shake and a rest in each round.
void NtfRepeatAction(Node* node, float seconds1, float scale1, float seconds2, float scale2);
/// Shakes sideways for ever.
void NtfRunShakeA(Node* node);
/// Shakes sideways once, after half a second.
void NtfRunShakeB(Node* node);

/// A glow that comes and goes once in every eleven seconds; `delay` staggers several of them.
Action AddFideOutInImg(float delay);

/// Uniform in [from, to).
float fgRangeRand(float from, float to);

/// Jitters a node at random around its place, and puts it back afterwards.
struct ShakeAction {
    static Action actionWithDuration(float seconds, float strengthX, float strengthY);
    static Action actionWithDuration(float seconds, float strength) {
        return actionWithDuration(seconds, strength, strength);
    }
};
