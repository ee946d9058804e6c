#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {
class Sprite;
}

// The picture of one numbered block: its tile, and the short animations a block
// plays when it is erased, drops off, vanishes, is shot or caught, or slides in.
// The block's position is the centre of its tile.
class Block : public engine::Node {
public:
    enum BlockKind { Normal = 0, Guide = 1 };

    static Block* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    void setKind(BlockKind kind);
    void setNumber(int number);
    BlockKind getKind() const { return kind; }
    int getNumber() const { return number; }
    // Null before the first number and once the block has been hit.
    engine::Sprite* getPicture() const { return picture; }

    void makeSprite();
    // Shows the bottom s pixels of the tile (a next-line block coming into view);
    // s < 0 shows the whole tile.
    void setSlide(int s);

    // Erased: blinks, squashes and goes; calm, or with reduced motion, it only
    // fades (many blocks blinking at once would flash a large part of the screen).
    void Hit(bool calm = false);
    // Dropped off the field: falls faster and faster until it is below the screen.
    void Fall(float delay);
    // A next-line block at the end of a game: fades away.
    void Vanish(float delay);
    // A short white glint over the tile; none with reduced motion.
    void Flash();
    // The trail of a shot (direction -1, reaching down) or of a catch (+1, up).
    void Residual(float direction);

protected:
    Block() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    static void registerFrames();
    void removeAfter(float seconds);
    void fadePicture(float delay);
    engine::Vec2 centre() const;

    engine::Sprite* picture = nullptr;
    BlockKind kind = Normal;
    int number = 0;
};
