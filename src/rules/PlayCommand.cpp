/*
 * Merges two commands for one frame: moves add up, so opposite steps cancel, and requests are
 * OR-ed.
 */
#include "rules/PlayCommand.h"

PlayCommand& PlayCommand::operator+=(const PlayCommand& other)
{
    move += other.move;
    catchBlock = catchBlock || other.catchBlock;
    shoot = shoot || other.shoot;
    slide = slide || other.slide;
    power = power || other.power;
    pause = pause || other.pause;
    return *this;
}
