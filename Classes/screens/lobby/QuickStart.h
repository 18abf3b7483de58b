#pragma once

/// Asks for a seat at any table that suits the player's coins. The answer opens the table and ends the wait.
void QuickStart();
