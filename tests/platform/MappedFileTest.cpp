#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/sdl/MappedFile.h"

using engine::sdl::MappedFile;

namespace {

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("mapped-file-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(MappedFileTest, HoldsTheFilesBytesAsTheyAre)
{
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 31 % 251);
    }
    const MappedFile file(write("face.otf", bytes));
    ASSERT_EQ(file.size(), bytes.size());
    EXPECT_EQ(std::memcmp(file.data(), bytes.data(), bytes.size()), 0);
}

// A font that is not there, not a file, or empty must read as nothing, so that the
// renderer says it cannot open it instead of handing FreeType a bad pointer.
TEST_F(MappedFileTest, WhatCannotBeMappedIsEmpty)
{
    const std::string cases[] = {(dir_ / "missing.otf").string(), dir_.string(), write("empty.otf", "")};
    for (const std::string& path : cases) {
        const MappedFile file(path);
        EXPECT_TRUE(file.empty()) << path;
        EXPECT_EQ(file.data(), nullptr) << path;
    }
}

}  // namespace
