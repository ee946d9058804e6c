#pragma once

#include <string>
#include <vector>

// `quillamo-sim records [--data-dir DIR]`: prints every stored record as one JSON
// document: the store file, the lifetime totals, the profile, the operation mode,
// and per recorded mode each ranking place, each history slot and the suspended
// game. Every record says whether it is valid, damaged or missing. The store is
// opened read-only, so looking never changes what is stored.
class RecordsCommand {
public:
    // The arguments after the command's name. 0 on success, 2 for a usage error.
    static int run(const std::vector<std::string>& args);
    static const char* usage();
};
