// quillamo-sim: the headless tools of the game, one subcommand each.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "PlayCommand.h"
#include "RecordsCommand.h"

namespace {

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>& args);
    const char* (*usage)();
};

const Command commands[] = {
    {"play", PlayCommand::run, PlayCommand::usage},
    {"records", RecordsCommand::run, RecordsCommand::usage},
};

int printUsage()
{
    std::cerr << "usage:\n";
    for (const Command& command : commands) {
        std::cerr << "  quillamo-sim " << command.usage() << '\n';
    }
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return printUsage();
    }
    for (const Command& command : commands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    std::cerr << "quillamo-sim: unknown command \"" << argv[1] << "\"\n";
    return printUsage();
}
