#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

// An xdg-open of the test's own first on PATH, which notes that it ran and ends
// with `status` at once (3 is xdg-open's "no handler for the address"); PATH is
// put back afterwards.
class FakeBrowser {
public:
    explicit FakeBrowser(const int status)
        : folder_(std::filesystem::temp_directory_path() / ("quillamo-xdg-" + std::to_string(::getpid()))),
          path_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        std::filesystem::create_directories(folder_);
        const std::filesystem::path program = folder_ / "xdg-open";
        std::ofstream(program) << "#!/bin/sh\n: > " << (folder_ / "ran").string() << "\nexit " << status << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        ::setenv("PATH", (folder_.string() + ":" + path_).c_str(), 1);
    }
    ~FakeBrowser()
    {
        ::setenv("PATH", path_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    FakeBrowser(const FakeBrowser&) = delete;
    FakeBrowser& operator=(const FakeBrowser&) = delete;

    bool ran() const { return std::filesystem::exists(folder_ / "ran"); }

    // Waits (at most five seconds) for `done` while the browser runs on its own.
    template <class Done>
    static bool waitFor(const Done& done)
    {
        for (int tries = 0; tries < 500; ++tries) {
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::filesystem::path folder_;
    std::string path_;
};
