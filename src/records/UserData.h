#pragma once

#include <cstdint>

// The player profile under "USERDATA": the level and experience last shown on the
// home screen, which compares them with the totals to announce what was gained.
class UserData {
public:
    // On false both outputs are untouched. A profile without a level section reads
    // as level 0, experience 0.
    static bool Load(std::uint32_t& level, std::uint32_t& experience);
    static bool Save(std::uint32_t level, std::uint32_t experience);
    static bool Exists();
    static bool Init();
};
