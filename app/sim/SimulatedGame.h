#pragma once

#include "records/PlayData.h"
#include "records/ReplayData.h"

class GameMainScene;

namespace engine {
class HeadlessRunner;
}

// One real game played by the autoplayer: a fresh game scene on the headless
// engine, stepped at the frame interval without drawing, from its start banner to
// its result screen. The game keeps its records itself, as any finished game does.
class SimulatedGame {
public:
    // A safety net only, against a game that never ends: a day of play. The
    // deepest autoplayer keeps an endless game going for 40 minutes in the median,
    // and one in a few hundred for over four hours, so a smaller cap would stop
    // real games; nothing has come near a day. A game stopped here says so and
    // records nothing.
    static constexpr long frameCap = 24L * 60 * 60 * 60;

    struct Outcome {
        PlayData record;
        ReplayData replay;
        long frames = 0;
        bool cleared = false;
        bool capped = false;
        bool stored = false;             // its records reached the store
        double worstFrameMicros = 0.0;   // the slowest single frame's logic
    };

    // The game of GlobalControlData::gameCondition; the autoplayer's setting comes
    // from DebugSetting. A quit signal stops it between two frames.
    static Outcome play(engine::HeadlessRunner& runner);

private:
    static GameMainScene* enter();
    static bool finished(const GameMainScene& scene);
};
