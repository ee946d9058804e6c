// quillamo-sim: the headless tools of the game, one subcommand each.
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "PlayCommand.h"
#include "RecordsCommand.h"
#include "ReplayCommand.h"
#include "platform/base/Device.h"
#include "screens/AppDelegate.h"

namespace {

// run gets the arguments after the subcommand's name, and its return value becomes the exit code
// of the process.
struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>& args);
    const char* (*usage)();
};

// Both the dispatch in main() and the help text walk this table, so a new subcommand needs only a
// row here.
const Command commands[] = {
    {"play", PlayCommand::run, PlayCommand::usage},
    {"records", RecordsCommand::run, RecordsCommand::usage},
    {"replay", ReplayCommand::run, ReplayCommand::usage},
};

// The stream is a parameter because requested help goes to standard output, while help after a
// mistake goes to standard error.
void writeUsage(std::ostream& out)
{
    out << "usage:\n";
    for (const Command& command : commands) {
        out << "  quillamo-sim " << command.usage() << '\n';
    }
    out << "  quillamo-sim --help       this help\n"
           "  quillamo-sim --version    the version of the game\n";
}

// Returns 2, the code ReplayCommand also uses for wrong arguments, so main() can pass it straight
// on.
int printUsage()
{
    writeUsage(std::cerr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Past a file-size limit a save fails and is reported; the run is not killed.
    std::signal(SIGXFSZ, SIG_IGN);
    AppDelegate::registerGame();
    if (argc < 2) {
        return printUsage();
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::cout << "quillamo-sim: the game's headless tools\n";
        writeUsage(std::cout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "quillamo-sim " << engine::Device::appVersion() << '\n';
        return 0;
    }
    for (const Command& command : commands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            // Skips the program's and the subcommand's names: "quillamo-sim replay a" passes
            // {"a"}. With no further arguments both pointers are equal and the vector is empty.
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    std::cerr << "quillamo-sim: unknown command \"" << argv[1] << "\"\n";
    return printUsage();
}
