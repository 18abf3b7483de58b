/*
 * Creates the folder under the system's temporary directory and deletes it with the object.
 */
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gavo-XXXXXX";
    // mkdtemp writes the unique name over the X's in the string itself.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
