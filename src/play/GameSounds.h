#pragma once

class GameSession;

// What a game sounds like. After each frame it reads what the frame did, from the
// same events and state the play screen draws from, and raises one cue for each:
// a catch, a shot and its landing, an erase climbing with the chain, a drop, the
// power move, a new line, the gauge filling, the border warning, a level, the goal
// line coming in. The phases add READY and GO, the end's jingle, and the music of
// play, which picks up its pace from level 10. The session never hears of it.
class GameSounds {
public:
    // The state a game starts (or resumes) in, so nothing already true sounds, and
    // the music of its level.
    void start(const GameSession& session);
    void afterFrame(const GameSession& session, bool borderWarning);
    void ready();
    void go();
    // The music stops and the jingle of the ending plays.
    void ended(bool cleared);

private:
    void actions(const GameSession& session);
    void changes(const GameSession& session, bool borderWarning);
    void music(int level);

    int linesPushed_ = 0;
    bool gaugeFull_ = false;
    bool goalOnField_ = false;
    bool borderWarning_ = false;
};
