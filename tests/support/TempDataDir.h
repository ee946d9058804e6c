#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/KeyValueStore.h"
#include "rules/Global.h"

// Each test gets a fresh, empty data directory for the key-value store, removed
// afterwards, so tests never see each other's records or the player's own.
class TempDataDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillamo-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::KeyValueStore::setReadOnly(false);
        engine::KeyValueStore::setName(Global::dataName);
        engine::KeyValueStore::setDirectory(dir);
    }

    void TearDown() override
    {
        engine::KeyValueStore::setReadOnly(false);
        engine::KeyValueStore::getInstance().close();
        std::filesystem::remove_all(dir);
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

    // Points the store at a directory that cannot exist (it would lie below a
    // regular file), so that every write fails for real, also when run as root.
    void makeStoreUnwritable()
    {
        std::ofstream(dir + "/plain") << "x";
        engine::KeyValueStore::setDirectory(dir + "/plain/below");
    }

    std::string dir;
};
