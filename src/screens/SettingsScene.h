#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

class SettingsPanel;

// The settings on a screen of their own, reached from home: the panel over the
// home screen's background. "OK" and Esc (the back key) go home.
class SettingsScene : public engine::Scene {
public:
    static SettingsScene* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    SettingsPanel* panel() const { return panel_; }

protected:
    SettingsScene() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    SettingsPanel* panel_ = nullptr;
};
