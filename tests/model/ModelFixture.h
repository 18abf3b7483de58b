/*
 * Builds the model's global objects before a test and tears them down after it, with their files
 * in a temporary folder. The folders are set before the managers are created.
 */
#pragma once

#include <gtest/gtest.h>

#include "config/TableMng.h"
#include "engine/services/Files.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "tests/support/TempFolder.h"

/// The model's globals, with empty tables and the own player logged in.
class ModelFixture : public testing::Test {
protected:
    static constexpr int32_t kMe = 42;

    ModelFixture() {
        engine::files::setFolders(folder_.Path(), folder_.Path());
        CZunDTMng::create();
        CTableMng::create();
        g_pSelf = std::make_unique<CZunGmPly>();
        g_pSelf->SetValue(CZnVType::AccountId, kMe);
    }
    ~ModelFixture() override {
        g_pSelf.reset();
        CZunDTMng::destroy();
        CTableMng::destroy();
    }

    // Destroyed only after the destructor's body has run, so a save during teardown still finds
    // its folder.
    TempFolder folder_;
};
