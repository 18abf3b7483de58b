#pragma once

#include <string>

/// A row of "Table/Keys.csv".
struct CZnKeyValue1 {
    std::string key;
    std::string value;
    int number = 0;  ///< The value read as a number.
};

/// What to do about one server notification: a row of "Table/NftTip.csv".
struct NoticeRow {
    std::string text;
    std::string callback;  ///< The name of its handler.
    std::string name;      ///< The row's own name, by which a handler tells the rows of its notification apart.
};
