#pragma once

#include "rules/BlockMarker.h"

// The player: the column he stands under and the block he is about to shoot.
struct PlayerBlock : BlockMarker {
    // Moves |dx| columns towards the sign of dx, one at a time. Stops at an edge and
    // returns false, keeping the steps made; true when every step was made.
    // The second argument is not used.
    bool move(int dx, int unused);
};
