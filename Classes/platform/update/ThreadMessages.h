#pragma once

// What the download thread tells the update screen.

#include <string>
#include <variant>

enum class ErrorCode {
    NoHttpHandle = 1,
    NoVersionUrl,
    VersionUnreadable,
    NoNewVersion,
    UpdateStarts,
    Downloading,
    DownloadFailed,
    Downloaded,
    Unpacking,
    UnpackFailed,
    CannotCreateFile,
};

/// A step of the update as a whole.
struct CZnTMsgDwnCode {
    ErrorCode code;
};

/// A step of one archive.
struct CZnTMsgFileOp {
    ErrorCode code;
    std::string file;
};

struct CZnTMsgOpProg {
    int percent;
};

/// Always the last message.
struct CZnTMsgDwnEnd {};

using CZnThrdMsg = std::variant<CZnTMsgDwnCode, CZnTMsgFileOp, CZnTMsgOpProg, CZnTMsgDwnEnd>;
