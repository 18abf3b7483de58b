#pragma once

#include "GavoCtrl/Cell.h"

struct CZnChatA;

enum class ChatSide { Received, Own };

/// One line of a conversation: the sender's avatar and a speech bubble. A line with an expression has no bubble.
CZunCell* MakeChatRow(const CZnChatA& chat, ChatSide side, float width);

/// The warning that follows a line which may be a fraud.
CZunCell* MakeRiskRow(float width);

/// An empty speech bubble for one line of that width, anchored at its lower-left corner.
Node* MakeBubble(ChatSide side, float textWidth);
