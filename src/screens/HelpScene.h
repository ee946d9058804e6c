#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "ui/Text.h"

namespace engine {
class Node;
}

// Ten pages of rules and controls (nine illustrated, one of the keys as bound), one at a time, with a caption, a row
// of page dots and arrows that wrap around.
class HelpScene : public engine::Scene {
public:
    static constexpr std::uint32_t PageCount = 10;

    struct Page {
        Text caption;
        Text image;  // the words are drawn into the pages: English ones live in en/
    };
    static const std::array<Page, PageCount> pages;

    static HelpScene* create();
    // The picture files it draws as it opens: its first page, in the language of
    // the moment.
    static std::vector<std::string> pictures();

    // Shows page `page` (0 to 9); any other number is ignored.
    void Navigate(std::uint32_t page);
    std::uint32_t getPage() const { return page_; }
    void showPreviousPage();
    void showNextPage();
    void onEntryTransitionDone() override;

    // The picture of a page; a file that cannot be loaded becomes a dark square
    // naming it, so a missing picture never leaves a hole or stops the paging. No
    // file: the page of the keys, drawn as they are bound.
    static engine::Node* createPageImage(const std::string& file);

protected:
    HelpScene() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addFrame();
    engine::Node* ensureDialogLayer();
    engine::Node* ensurePageNumberLayer();
    static std::uint32_t previousOf(std::uint32_t page);
    static std::uint32_t nextOf(std::uint32_t page);
    void readNeighboursAhead() const;

    std::uint32_t page_ = 0;
};
