#pragma once

#include <string>

/// What every login name of this channel starts with: "22.".
std::string GetAccPrefix();

/// The prefix of another channel.
std::string GetAccPrefixByChannel(const std::string& channel);

/// This installation's guest account, the same on every start.
std::string ZunGenAccount();

/// The device's id, or a random one when it has none.
std::string ZunGenDeviceID();
