#pragma once

#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Scene.h"

// The first screen: the logo, "S T A R T", the copyright and the version. The back
// key asks whether to quit.
class TitleScene : public engine::Scene {
public:
    static TitleScene* create();
    // The picture files it draws, the logo in either language.
    static std::vector<std::string> pictures();

protected:
    TitleScene() = default;
    bool init() override;
    void onEntryTransitionDone() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void addLogo();
    void addStartButton();
    void addFooter();
    void onKeyReleased(engine::Key key);
};
