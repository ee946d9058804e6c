#pragma once

#include <string>

#include "platform/scene/Scene.h"

class PlayData;

namespace engine {
class Label;
class Node;
}

// The records behind the home screen's score icon: the lifetime totals and, for
// each recorded mode, the ten best and the ten latest games, one page at a time.
// Everything is read once when the screen is built; it only reads records.
class ScoreScene : public engine::Scene {
public:
    // Each page is a full-screen layer whose tag is its id.
    enum MENU_ID {
        NoMenu = 100,
        CumulativeDataMenu = 101,
        StandardHighscoreMenu = 102,
        StandardHistoryMenu = 103,
        EndlessHighscoreMenu = 104,
        EndlessHistoryMenu = 105,
    };
    static constexpr int PageCount = 5;

    static ScoreScene* create();
    void onEntryTransitionDone() override;

    // Shows page `id` and hides the others; an id outside the pages hides them all.
    void Navigate(int id);
    int getCurrentPage() const { return current_; }
    void showPreviousPage();
    void showNextPage();

protected:
    ScoreScene() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addPage(int index);
    void fillTotalsPage(engine::Node& page) const;
    void fillGamesPage(engine::Node& page, int id) const;
    void addGameRow(engine::Node& page, int row, const PlayData& game) const;
    static void addReplayButton(engine::Node& page, int id, int row, const PlayData& game);

    int current_ = NoMenu;
};
