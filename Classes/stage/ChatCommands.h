#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Receives all the words of the line, the command's own name first.
using ChatCommand = std::function<void(const std::vector<std::string>& words)>;

/// A name that is already registered gets the new command.
void NtfRegGmCmdfunc(const std::string& name, ChatCommand command);

/// Runs a chat line of the form "/name words". False when the line is no command, and so is to be sent as chat.
bool ZunApplyGMCmd(std::string_view text);
