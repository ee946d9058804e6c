#pragma once

class GameSession;

// What a finished game leaves in the records, once, as the game ends: the play
// record's last counters and experience, the lifetime totals, and for the standard
// and endless modes the history, the ranking and the removal of the snapshot.
class GameEndRecords {
public:
    // The records are one batch of the store, so the game is in all of them or, on
    // false or after a crash, in none; one synced commit keeps the frame short.
    static bool record(GameSession& session);
    // The last counters of the game's record (play count and points, best chain,
    // experience), which record() adds before storing: a replayed game ends with them too.
    static void settle(GameSession& session);

    // Experience of a game: a hundredth of its points, weighed by its rank band.
    static unsigned calculateExp(unsigned score, float evaluation);
};
