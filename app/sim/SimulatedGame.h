#pragma once

#include "records/PlayData.h"

class GameMainScene;

namespace engine {
class HeadlessRunner;
}

// One real game played by the autoplayer: a fresh game scene on the headless
// engine, stepped at the frame interval without drawing, from its start banner to
// its result screen. The game keeps its records itself, as any finished game does.
class SimulatedGame {
public:
    // A safety net only: an endless game ends by overflow long before this (four
    // hours of play; long ones take about one). A game stopped here says so and
    // records nothing.
    static constexpr long frameCap = 4L * 60 * 60 * 60;

    struct Outcome {
        PlayData record;
        long frames = 0;
        bool cleared = false;
        bool capped = false;
        bool stored = false;             // its records reached the store
        double worstFrameMicros = 0.0;   // the slowest single frame's logic
    };

    // The game of GlobalControlData::gameCondition; the autoplayer's setting comes
    // from DebugSetting.
    static Outcome play(engine::HeadlessRunner& runner);

private:
    static GameMainScene* enter();
    static bool finished(const GameMainScene& scene);
};
