#include "XServerClock.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

XServerClock::XServerClock()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return;
    }
    // ":99" or ":99.0" names the server started with ":99".
    std::string wanted = display;
    wanted = wanted.substr(0, wanted.find('.', wanted.find(':')));
    // Processes come and go while /proc is read (other servers of other runs among
    // them): an entry that cannot be read is passed over.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name != "Xvfb" && name != "Xorg") {
            continue;
        }
        std::ifstream cmdline(entry.path() / "cmdline");
        const std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
        std::istringstream words(args);
        std::string word;
        while (std::getline(words, word, '\0')) {
            if (word == wanted) {
                pid_ = std::atoi(pid.c_str());
                statPath_ = (entry.path() / "stat").string();
                taskPath_ = (entry.path() / "task").string();
                return;
            }
        }
    }
}

double XServerClock::cpuSeconds() const
{
    if (pid_ <= 0) {
        return 0.0;
    }
    // The scheduler's own count, in nanoseconds, summed over the server's threads: the
    // clock ticks of /proc/PID/stat (10 ms) are a fifth of an idle screen's budget over
    // its five seconds.
    long long nanoseconds = 0;
    bool counted = false;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(taskPath_, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu) {
            nanoseconds += onCpu;
            counted = true;
        }
    }
    if (counted) {
        return static_cast<double>(nanoseconds) * 1e-9;
    }
    std::ifstream stat(statPath_);
    std::string line;
    std::getline(stat, line);
    // After the command's name in parentheses: state is field 3, utime 14, stime 15.
    // A server gone since it was found leaves nothing to read.
    const std::size_t name = line.rfind(')');
    if (name == std::string::npos || name + 2 > line.size()) {
        return 0.0;
    }
    std::istringstream fields(line.substr(name + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::atol(field.c_str());
        } else if (i == 15) {
            stime = std::atol(field.c_str());
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
