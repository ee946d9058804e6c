#pragma once

#include <array>
#include <optional>
#include <vector>

#include "records/Bytes.h"

// The player's own keys and gamepad buttons for each action of a game, as bytes
// under "KeyBindings": a version byte (1), then for each action in order its key
// count, its keys, its button count and its buttons, one byte each. The codes are
// the engine's key and button numbers; what they mean is the game's business
// (ui/KeyBindings). Missing or damaged bytes read as nothing stored: the
// defaults hold.
class BindingSetting {
public:
    static constexpr int actionCount = 7;
    static constexpr std::size_t maxPerAction = 4;

    struct Action {
        std::vector<int> keys;
        std::vector<int> buttons;
        bool operator==(const Action&) const = default;
    };
    using Actions = std::array<Action, actionCount>;

    // The stored bindings, all or nothing: every list at most maxPerAction long,
    // no key and no button on two actions or twice on one, nothing after the end.
    static std::optional<Actions> Load();
    static std::optional<Actions> read(const Bytes& bytes);
    static Bytes write(const Actions& actions);
    // False when the store could not keep them.
    static bool Save(const Actions& actions);
    // Back to the defaults: the stored bindings go.
    static bool Clear();
};
