/*
 * Gives tests the finished pack through the same lookup that the engine uses, so both direct reads
 * and engine loads see the same files.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "GavoUtil/formats/ResourcePack.h"
#include "engine/services/Files.h"

/// The pack that the build made, opened with the game's reader and put in front of the engine.
class BuiltPack : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pack_.Open(GAVO_PACK));
        engine::files::setLookup([this](std::string_view name) { return pack_.Read(name); });
    }
    // The lookup holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { engine::files::setLookup({}); }

    bool Has(const std::string& name) const { return pack_.Index().contains(name); }
    // A missing entry reads as an empty string, just like an empty file.
    std::string Read(std::string_view name) const { return pack_.Read(name).value_or(""); }

    std::vector<std::string> NamesEndingIn(std::string_view suffix) const {
        std::vector<std::string> names;
        for (const auto& entry : pack_.Index()) {
            if (entry.first.ends_with(suffix)) names.push_back(entry.first);
        }
        // Without this, a loop over no names would pass without checking anything.
        EXPECT_FALSE(names.empty()) << suffix;
        return names;
    }

private:
    ResourcePack pack_;
};
