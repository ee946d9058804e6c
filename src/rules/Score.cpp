/*
 * Keeps three capped counters and animates their display: addScoreNum() raises a value at once and
 * picks a step, then each drawCtl() call moves the shown figures one step closer.
 */
#include "rules/Score.h"

#include <algorithm>

namespace {

void countUp(int& shown, const int step, const int value)
{
    if (shown < value) {
        shown = static_cast<int>(std::min(static_cast<long long>(shown) + step, static_cast<long long>(value)));
    }
}

} // namespace

void Score::initProc()
{
    *this = Score{};
}

int Score::addScoreNum(int& value, int& shown, int& step, const int add, const int cap)
{
    value = static_cast<int>(std::min(static_cast<long long>(value) + add, static_cast<long long>(cap)));
    if (shown < value) {
        const long long gap = static_cast<long long>(value) - shown;
        // A gap of 1,990 gives a step of 99: 20 frames cover 1,980 and countUp() clamps the 21st
        // to the value. Below 20 the division would yield 0 and the count would stall, hence the
        // 1.
        step = gap >= 20 ? static_cast<int>(gap / 20) : 1;
    }
    return value;
}

void Score::addPoint(const int add)
{
    addScoreNum(points, pointsShown, pointsStep, add, PointsCap);
}

void Score::add(const int shaveCount, int, const int shaveSevenCount, const int fallCount, int, const int fallSevenCount,
                int, int)
{
    const int sevens = shaveSevenCount + fallSevenCount;
    const int others = shaveCount - shaveSevenCount + fallCount - fallSevenCount;
    addScoreNum(blocks, blocksShown, blocksStep, shaveCount + fallCount, BlocksCap);
    // Five blocks with one 7 among them add 10 * 4 + 1,000 = 1,040.
    addScoreNum(gauge, gaugeShown, gaugeStep, 10 * others + 1'000 * sevens, GaugeCap);
}

void Score::drawCtl()
{
    countUp(pointsShown, pointsStep, points);
    countUp(blocksShown, blocksStep, blocks);
    countUp(gaugeShown, gaugeStep, gauge);
}
