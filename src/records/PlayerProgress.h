#pragma once

#include <cstdint>

// The player's level and experience, as the home screen shows and stores them: the
// profile last shown (UserData) against the lifetime experience of the totals
// (CumulativeData), which are the authority. A value: it loads both, answers what
// home draws, and saves the profile when it has changed.
class PlayerProgress {
public:
    // What the bar shows for an experience total: the level, the experience into it
    // and the span of the level (0 at the table's end, where `within` is the whole).
    struct Bar {
        std::uint32_t level = 1;
        std::uint32_t within = 0;
        std::uint32_t span = 0;
        bool operator==(const Bar&) const = default;
    };

    // What came in since the profile was last shown.
    struct Gain {
        std::uint32_t fromExperience = 0;
        std::uint32_t toExperience = 0;
        std::uint32_t fromLevel = 1;
        std::uint32_t toLevel = 1;
        bool operator==(const Gain&) const = default;
    };

    static Bar barFor(std::uint32_t experience);

    // A missing or damaged profile is a new player's; missing totals are none.
    static PlayerProgress Load();

    // The profile as home first draws it: one ahead of the totals (they were reset) is
    // lowered, a level that does not fit its experience corrected, and saved if so.
    Bar reconcile();
    // The profile brought up to the totals and saved if it changed; what was gained.
    Gain takeGain();

    std::uint32_t level() const { return level_; }
    std::uint32_t experience() const { return experience_; }
    std::uint32_t lifetimeExperience() const { return lifetime_; }

    // The developer toolbar's: the totals' lifetime experience set and stored, and a
    // new player's profile with no experience.
    static void setLifetimeExperience(std::uint32_t experience);
    static void reset();

private:
    bool save() const;

    std::uint32_t level_ = 1;
    std::uint32_t experience_ = 0;
    std::uint32_t lifetime_ = 0;
};
