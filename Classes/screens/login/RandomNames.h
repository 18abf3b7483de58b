#pragma once

#include <string>
#include <vector>

/// Makes up nicknames from the parts in "Table/Name.csv".
class RandomNames {
public:
    void LoadRolCfg();
    /// With equal chance a Chinese name or a foreign-style one.
    std::string Draw(bool male) const;

private:
    struct Parts {
        std::vector<std::string> family;
        std::vector<std::string> male;
        std::vector<std::string> female;
    };

    Parts chinese_;
    Parts foreign_;
};
