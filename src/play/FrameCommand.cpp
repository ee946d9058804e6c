/*
 * Packs a frame's command into the bits of one integer and unpacks it, leaving the two flag bits
 * untouched.
 */
#include "play/FrameCommand.h"

#include <algorithm>

bool FrameCommand::isValid() const
{
    return (value_ & ~(flagBits | commandBits)) == 0;
}

void FrameCommand::take(const PlayCommand& command)
{
    // Drops the previous command, which the ORs below would otherwise mix into the new one.
    value_ &= flagBits;
    // Unclamped, a move of 16 would read back as -16.
    const int move = std::clamp(command.move, -MaxMove, MaxMove);
    value_ |= (static_cast<std::uint64_t>(move) & moveMask) << moveShift;
    value_ |= command.catchBlock ? catchBit : 0;
    value_ |= command.shoot ? shootBit : 0;
    value_ |= command.slide ? slideBit : 0;
    value_ |= command.power ? powerBit : 0;
}

PlayCommand FrameCommand::command() const
{
    PlayCommand command;
    const int bits = static_cast<int>((value_ >> moveShift) & moveMask);
    // Restores the sign: -3 is stored as 29, which is above 15, so 29 - 32 gives -3.
    command.move = bits > static_cast<int>(moveMask / 2) ? bits - static_cast<int>(moveMask + 1) : bits;
    command.catchBlock = (value_ & catchBit) != 0;
    command.shoot = (value_ & shootBit) != 0;
    command.slide = (value_ & slideBit) != 0;
    command.power = (value_ & powerBit) != 0;
    return command;
}
