#pragma once

/// Shows a player's card: the own one at once, another's when the server has sent it.
void ViewPlayer(int accountId);

/// g_ViewDT holds the profile that was asked for. Hands it to the screen that wanted it, or else shows its card.
void NtfShowViewInfo(int accountId);
