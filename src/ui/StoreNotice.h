#pragma once

#include <string>

namespace engine {
class Node;
}

// What the player is told when the records cannot be kept as they should: a line on
// the home screen while the store refuses writes, a line on the result screen of a
// game whose records could not be saved, and a message, once, when an unreadable
// records file was kept aside and new records started. Silence would let the player
// believe that games are being recorded.
class StoreNotice {
public:
    // The home screen's line, or null while a save would land: that the records
    // cannot be read (a file this user may not read) or cannot be saved.
    static engine::Node* createUnwritableNotice();
    // The game screen's line when the game in play could not be kept.
    static engine::Node* createUnkeptGameNotice();
    // The result screen's line for a game whose records were not saved.
    static engine::Node* createUnsavedGameNotice();
    // The message that an unreadable file was kept aside, the first time it is asked
    // for after that happened, else false.
    static bool takeSetAsideMessage(std::string& message);

private:
    static engine::Node* createLine(const char* text);
};
