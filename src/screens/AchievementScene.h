#pragma once

#include <cstdint>
#include <map>

#include "platform/scene/Scene.h"

namespace engine {
class Node;
}

// The achievements behind the home screen's achievements icon: a scrolling list of
// goals, each with the player's progress or a "CLEAR" medal. Nothing is stored: the
// progress is worked out afresh from the totals, the profile and the best games
// every time the screen is built, so it only reads records.
class AchievementScene : public engine::Scene {
public:
    struct Entry {
        const char* text;  // one "%s", filled with the goal
        std::int32_t value;
        std::int32_t goal;

        bool reached() const { return value >= goal; }
    };
    using Entries = std::map<int, Entry>;

    // The summary entry: how many of the others are reached.
    static constexpr int CompleteId = 0;
    static constexpr float PanelWidth = 960.0f;
    static constexpr float PanelHeight = 240.0f;

    static AchievementScene* create();

    // Every entry with its current figure, from the stores.
    static Entries computeEntries();

protected:
    AchievementScene() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addList(const Entries& entries);
    static engine::Node* createRow(const Entry& entry);
    static void addProgress(engine::Node& holder, const Entry& entry);
    static void addMedal(engine::Node& panel, const Entry& entry);
};
