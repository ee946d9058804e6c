/*
 * Turns what a game did in a frame into sound effects and music, reading the session without
 * changing it. start has to run first: it takes the session's present values as the baseline and
 * sets the music going. After that, afterFrame plays the sounds of the frame's events, then
 * compares the state with the values kept from the call before and stores the new ones for the
 * next call.
 */
#include "play/GameSounds.h"

#include "platform/host/Audio.h"
#include "play/GameSession.h"
#include "ui/SoundResource.h"

namespace {

void cue(const char* name)
{
    engine::Audio::getInstance().playEffect(name);
}

bool gaugeFull(const GameSession& session)
{
    return session.score.gauge >= Score::GaugeCap;
}

bool goalOnField(const GameSession& session)
{
    // Rows run from 0 to 10, so the session's starting value of 999 counts as no goal line on the
    // field.
    return session.goalLine >= 0 && session.goalLine < GameSession::rows;
}

// The music gives way quickly to the jingle of the end.
constexpr float endFadeSeconds = 0.4f;

}  // namespace

void GameSounds::start(const GameSession& session)
{
    linesPushed_ = session.linesPushed;
    gaugeFull_ = gaugeFull(session);
    goalOnField_ = goalOnField(session);
    borderWarning_ = false;
    music(session.gameLevel);
}

void GameSounds::afterFrame(const GameSession& session, bool borderWarning)
{
    actions(session);
    changes(session, borderWarning);
}

// The player's moves and what they set off, straight from the frame's events.
void GameSounds::actions(const GameSession& session)
{
    const FrameEvents& events = session.events;
    if (session.caughtThisFrame) {
        cue(SoundResource::catchBlock);
    }
    if (!events.shotBlocks.empty()) {
        cue(SoundResource::shoot);
        cue(SoundResource::land);
    }
    // The power move sounds in place of the erase, so a frame with both plays only the first. An
    // erase without a chain label counts as a chain of 1.
    if (events.powerFlash) {
        cue(SoundResource::power);
    } else if (!events.hits.empty()) {
        cue(SoundResource::erase(events.chainLabel ? events.chainLabel->count : 1));
    }
    if (!events.falls.empty()) {
        cue(SoundResource::drop);
    }
}

// What the frame changed in the game's state: each sounds once, when it begins.
void GameSounds::changes(const GameSession& session, bool borderWarning)
{
    // One sound however many lines came in: a step from 5 to 7 plays it once.
    if (session.linesPushed > linesPushed_) {
        cue(SoundResource::newLine);
    }
    linesPushed_ = session.linesPushed;
    // Sounds on the step from not full to full, so the gauge has to drop below GaugeCap before it
    // can sound again.
    if (gaugeFull(session) && !gaugeFull_) {
        cue(SoundResource::powerReady);
    }
    gaugeFull_ = gaugeFull(session);
    if (borderWarning && !borderWarning_) {
        cue(SoundResource::warning);
    }
    borderWarning_ = borderWarning;
    if (goalOnField(session) && !goalOnField_) {
        cue(SoundResource::goalLine);
    }
    goalOnField_ = goalOnField(session);
    if (session.events.levelChanged) {
        cue(SoundResource::levelUp);
        music(session.gameLevel);
    }
}

void GameSounds::music(int level)
{
    const char* loop = level >= SoundResource::briskLevel ? SoundResource::briskPlayMusic : SoundResource::playMusic;
    engine::Audio::getInstance().playMusic(loop, SoundResource::musicFade);
}

void GameSounds::ready()
{
    cue(SoundResource::ready);
}

void GameSounds::go()
{
    cue(SoundResource::go);
}

void GameSounds::ended(bool cleared)
{
    engine::Audio::getInstance().stopMusic(endFadeSeconds);
    cue(cleared ? SoundResource::clear : SoundResource::over);
}
