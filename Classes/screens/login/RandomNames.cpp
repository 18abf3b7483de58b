/*
 * Reads name parts from a table once and joins a random family name to a random given name of the
 * wanted gender.
 */
#include "screens/login/RandomNames.h"

#include <cstdlib>

#include "GavoUtil/FileData.h"
#include "GavoUtil/formats/Csv.h"

namespace {

// An empty list gives an empty string, which also avoids a remainder by zero.
std::string AnyOf(const std::vector<std::string>& parts) {
    return parts.empty() ? std::string() : parts[static_cast<size_t>(lrand48()) % parts.size()];
}

}  // namespace

void RandomNames::LoadRolCfg() {
    CZunCsvUtl csv;
    if (!load_table(csv, "Table/Name.csv")) return;
    const auto column = [&csv](std::string_view name) {
        std::vector<std::string> parts;
        for (const CsvRow& row : csv.Rows()) parts.push_back(row.Text(name));
        // Blank cells would otherwise be drawn as empty names.
        std::erase(parts, "");
        return parts;
    };
    chinese_ = {column("cnfamily"), column("cnmale"), column("cnfemale")};
    foreign_ = {column("enfamily"), column("enmale"), column("enfemale")};
}

std::string RandomNames::Draw(bool male) const {
    const bool chinese = lrand48() % 2 == 0;
    const Parts& parts = chinese ? chinese_ : foreign_;
    const std::string family = AnyOf(parts.family);
    return family + (chinese ? "" : "·") + AnyOf(male ? parts.male : parts.female);
}
