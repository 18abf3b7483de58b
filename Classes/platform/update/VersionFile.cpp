/*
 * Turns the text of a version file into the queue of archives still to be fetched.
 */
#include "platform/update/VersionFile.h"

#include <cstdint>
#include <sstream>

std::deque<UpdateItem> ParseVersionFile(const std::string& text, int localVersion) {
    std::istringstream tokens(text);
    int16_t count = 0;
    tokens >> count;

    std::deque<UpdateItem> items;
    // A missing or malformed pair ends the reading, and the pairs before it are kept.
    for (UpdateItem item; count > 0 && tokens >> item.version >> item.url; --count) {
        // With local version 3, lines for 5, 4 and 3 give 4, then 5.
        if (item.version > localVersion) items.push_front(item);
    }
    return items;
}
