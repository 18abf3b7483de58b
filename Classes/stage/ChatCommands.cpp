/*
 * Keeps chat commands in a map by name, and runs the one named by the first word after a leading
 * slash.
 */
#include "stage/ChatCommands.h"

#include <algorithm>
#include <map>

namespace {

std::map<std::string, ChatCommand> g_commands;

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        // After the last space find gives npos, which min cuts to the text's length. Repeated
        // spaces give end equal to start, and so no empty word.
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

void NtfRegGmCmdfunc(const std::string& name, ChatCommand command) {
    g_commands[name] = std::move(command);
}

bool ZunApplyGMCmd(std::string_view text) {
    if (!text.starts_with('/')) return false;
    const auto words = SplitWords(text.substr(1));
    const auto command = words.empty() ? g_commands.end() : g_commands.find(words.front());
    if (command == g_commands.end()) return false;
    command->second(words);
    return true;
}
