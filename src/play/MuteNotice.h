#pragma once

#include "platform/scene/Node.h"

namespace engine {
class Sprite;
}

// What the M key did during a game: the speaker icon, on or crossed out, shows for
// a moment in the empty corner left of the score and fades away. It only looks on
// (the sound switch's event); the game's play never hears of it, and until M is
// pressed it draws nothing at all.
class MuteNotice : public engine::Node {
public:
    static MuteNotice* create();

    // Where it shows: design units, left of the score, under the banner's strip.
    static constexpr float centreX = 200.0f;
    static constexpr float centreY = 1690.0f;

protected:
    MuteNotice() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void show();

    engine::Sprite* on_ = nullptr;
    engine::Sprite* off_ = nullptr;
};
