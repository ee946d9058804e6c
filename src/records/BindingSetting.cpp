/*
 * Turns the key and button bindings into a compact byte record and back, and keeps that record in
 * the key-value store. Load() passes the stored bytes to read(), which checks the version, walks
 * the lists in the order write() put them down, and accepts the whole record or nothing. A change
 * to that order or to a field's width therefore needs a new version, or old records would be
 * misread.
 */
#include "records/BindingSetting.h"

#include <algorithm>

#include "platform/store/KeyValueStore.h"

namespace {

const char* const bindingsKey = "KeyBindings";
constexpr std::uint8_t version = 1;

// Reads a count and that many codes; false past the end or over the limit.
bool readList(const Bytes& bytes, std::size_t& at, std::vector<int>& codes)
{
    if (at >= bytes.size() || bytes[at] > BindingSetting::maxPerAction) {
        return false;
    }
    const std::size_t count = bytes[at++];
    // The position never passes the end, so the subtraction cannot wrap. For the bytes 2, 10, 11
    // the count is 2, both codes are taken and the position moves on by 3.
    if (bytes.size() - at < count) {
        return false;
    }
    codes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
    at += count;
    return true;
}

void writeList(Bytes& bytes, const std::vector<int>& codes)
{
    // Count and codes are cut to one byte, so codes must lie in 0 to 255; read() refuses a list
    // longer than maxPerAction.
    bytes.push_back(static_cast<std::uint8_t>(codes.size()));
    for (const int code : codes) {
        bytes.push_back(static_cast<std::uint8_t>(code));
    }
}

// No code on two actions, nor twice on one.
bool distinct(const BindingSetting::Actions& actions, std::vector<int> BindingSetting::Action::*list)
{
    std::vector<int> all;
    for (const BindingSetting::Action& action : actions) {
        all.insert(all.end(), (action.*list).begin(), (action.*list).end());
    }
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) == all.end();
}

}  // namespace

std::optional<BindingSetting::Actions> BindingSetting::read(const Bytes& bytes)
{
    if (bytes.empty() || bytes[0] != version) {
        return std::nullopt;
    }
    Actions actions;
    std::size_t at = 1;
    for (Action& action : actions) {
        if (!readList(bytes, at, action.keys) || !readList(bytes, at, action.buttons)) {
            return std::nullopt;
        }
    }
    // Keys and buttons are checked apart, so key 5 and button 5 may both be bound.
    if (at != bytes.size() || !distinct(actions, &Action::keys) || !distinct(actions, &Action::buttons)) {
        return std::nullopt;
    }
    return actions;
}

Bytes BindingSetting::write(const Actions& actions)
{
    Bytes bytes{version};
    for (const Action& action : actions) {
        writeList(bytes, action.keys);
        writeList(bytes, action.buttons);
    }
    return bytes;
}

std::optional<BindingSetting::Actions> BindingSetting::Load()
{
    Bytes bytes;
    if (!engine::KeyValueStore::getInstance().getBytes(bindingsKey, bytes)) {
        return std::nullopt;
    }
    return read(bytes);
}

bool BindingSetting::Save(const Actions& actions)
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    return store.setBytes(bindingsKey, write(actions)) && store.flush();
}

bool BindingSetting::Clear()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    return store.deleteKey(bindingsKey) && store.flush();
}
