/*
 * Records a game as segments, each with a seed, the snapshot it starts from and the commands of
 * its frames. Starting or resuming must come first, since frames and the finish are ignored while
 * there is no segment.
 */
#include "play/ReplayRecorder.h"

#include "condition/DebugSetting.h"
#include "platform/base/Device.h"
#include "play/DailyGame.h"
#include "play/GameSession.h"

void ReplayRecorder::startNew(const GameSession& session)
{
    replay_ = ReplayData{};
    replay_.programVersion = engine::Device::appVersion();
    replay_.condition = session.condition();
    replay_.player = DebugSetting::isAutoPlay ? DebugSetting::autoPlayMode : ReplayData::Person;
    replay_.segments.push_back({session.lineSeed, {}, {}});
}

void ReplayRecorder::resume(const GameSession& session, const SuspendData::State& resumedFrom)
{
    const Bytes snapshot = SuspendData::sealed(resumedFrom);
    ReplayData kept;
    // The match is the empty last segment that keepInProgress() added; its seed of 0 is replaced
    // below.
    if (DailyGame::loadReplayInProgress(resumedFrom.gameCondition.gameMode, kept) && !kept.finished
        && kept.segments.back().snapshot == snapshot && kept.segments.back().runs.empty()) {
        replay_ = std::move(kept);
        replay_.segments.back().seed = session.lineSeed;
        return;
    }
    startNew(session);
    replay_.segments.back().snapshot = snapshot;
}

void ReplayRecorder::addFrame(const GameSession& session)
{
    const bool beforePlay = session.phase == GamePhase::Init || session.phase == GamePhase::Ready;
    if (!replay_.segments.empty() && !replay_.finished && (beforePlay || session.command.inPlay())) {
        replay_.segments.back().add(session.command.value());
    }
}

void ReplayRecorder::keepInProgress(const GameSession& session) const
{
    // At the limit nothing is written, so the replay kept earlier stays as it was.
    if (replay_.segments.size() >= ReplayData::MaxSegments) {
        return;
    }
    // The extra segment goes into a copy, so the running game keeps adding to its own last
    // segment.
    ReplayData kept = replay_;
    kept.segments.push_back({0, SuspendData::sealed(session.snapshot()), {}});
    DailyGame::keepReplayInProgress(kept);
}

void ReplayRecorder::finish(const GameSession& session)
{
    if (replay_.segments.empty() || replay_.finished) {
        return;
    }
    // From here on addFrame() and a second finish() do nothing.
    replay_.finished = true;
    replay_.result = ReplayData::Result::of(session.playData);
    DailyGame::keepFinishedReplay(replay_);
}
