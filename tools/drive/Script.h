#pragma once

#include <iosfwd>

#include "tools/drive/Driver.h"

namespace drive {

extern const char* const kScriptHelp;

/// Plays a script, one command a line. Throws a Failure that names the line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace drive
