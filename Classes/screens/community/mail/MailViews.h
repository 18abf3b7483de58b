#pragma once

// How a mail is drawn in the mail box.

#include "GavoCtrl/Cell.h"

struct CZnMailDB;

/// Gives a row of the list its title, time and envelope.
void AddMailToCell(CZunCell& cell, const CZnMailDB& mail);
/// An open or a sealed one, in place of the row's last.
void ShowEnvelope(CZunCell& cell, bool read);

/// The mail's items, and its coins in the first free slot, placed for the mail box's three frames.
void AddItems(Node& shelf, const CZnMailDB& mail);
