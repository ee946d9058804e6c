#include "play/FrameCommand.h"

#include "play/GameSession.h"

namespace {
constexpr std::uint64_t actionMask = 7;
constexpr int highestAction = static_cast<int>(FrameCommand::Action::Power);
}

bool FrameCommand::isValid() const
{
    if ((value_ >> (firstActionBit + MaxActions * actionBits)) != 0) {
        return false;
    }
    bool ended = false;
    for (int i = 0; i < MaxActions; ++i) {
        const int code = static_cast<int>((value_ >> (firstActionBit + i * actionBits)) & actionMask);
        if (code > highestAction || (ended && code != 0)) {
            return false;
        }
        ended = ended || code == 0;
    }
    return true;
}

void FrameCommand::add(const Action action)
{
    const int n = count();
    if (n < MaxActions) {
        value_ |= static_cast<std::uint64_t>(action) << (firstActionBit + n * actionBits);
    }
}

int FrameCommand::count() const
{
    int n = 0;
    while (n < MaxActions && at(n) != Action::None) {
        ++n;
    }
    return n;
}

FrameCommand::Action FrameCommand::at(const int index) const
{
    return static_cast<Action>((value_ >> (firstActionBit + index * actionBits)) & actionMask);
}

void FrameCommand::apply(GameSession& session) const
{
    for (int i = 0; i < count(); ++i) {
        switch (at(i)) {
        case Action::Left: session.move(-1); break;
        case Action::Right: session.move(1); break;
        case Action::Catch: session.catchBlock(); break;
        case Action::Shoot: session.shoot(); break;
        case Action::Slide: session.slide(); break;
        case Action::Power: session.power(); break;
        case Action::None: break;
        }
    }
}
