#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/Files.h"
#include "tests/support/TempFolder.h"

/// A test of code that reads and writes files, without a running game: it has an empty package and data folder.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() { engine::files::setFolders(package_.Path(), data_.Path()); }

    static void Write(const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    TempFolder package_;
    TempFolder data_;
};
