/*
 * Stores one hand history file for each account, with HistoryFormat doing the encoding. Failures
 * are logged or ignored, never thrown on to the caller as an error code.
 */
#include "model/store/HistoryFile.h"

#include <filesystem>

#include "GavoUtil/FileData.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/text/Format.h"
#include "engine/base/SafeFile.h"
#include "model/history/HistoryFormat.h"

// The id is padded to three digits: account 7 with the default name gives "Poker007.data".
std::string GetDatafile(int32_t accountId, std::string_view name) {
    return GetWritablePath().append(name) + Format("%03d.data", accountId);
}

bool WritePokerHis(int32_t accountId, const HandHistory& history) {
    const std::string path = GetDatafile(accountId);
    if (engine::writeFileSafely(path, EncodeHistory(history))) return true;
    ZunPrint(CZnLogLvl::Warn, "Cannot write the hand history %s", path.c_str());
    return false;
}

void ReadPokerHis(int32_t accountId, HandHistory& out) {
    const std::string path = GetDatafile(accountId);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return;

    // Decoded into a list of its own, so that a rewrite holds only this file's tables and not
    // those already in `out`.
    HandHistory tables;
    if (!DecodeHistory(engine::readWholeFile(path).value_or(""), tables)) {
        ZunPrint(CZnLogLvl::Warn, "The hand history %s is damaged; %zu tables are left", path.c_str(), tables.size());
        // The rewrite waits until the damaged file has been moved away; otherwise it would replace
        // it.
        if (engine::setAside(path) && !tables.empty()) std::ignore = WritePokerHis(accountId, tables);
    }
    out.splice(out.end(), tables);
}

void RemovePokerHis(int32_t accountId) {
    std::error_code ignored;
    std::filesystem::remove(GetDatafile(accountId), ignored);
}
