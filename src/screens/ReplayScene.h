#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Scene.h"
#include "play/PlayScreen.h"
#include "play/PlayerControls.h"
#include "play/ReplaySession.h"
#include "records/ReplayData.h"

namespace engine {
class Label;
}
class DialogButton;
class ReplayInputDisplay;

// The replay viewer: the game as it was played, on the game's own play screen,
// with a bar of buttons above it (from the start, ten seconds back, pause, a frame
// step, ten seconds on, ×1/×2/×4, play on from here, back) and the frame's input
// below. Seeking plays the replay again from its start, without drawing, to the
// frame asked for and opens the viewer there; the simulator runs far faster than
// real time. So does a resumed part of the game, whose board starts anew. The
// game's banners come as the game showed them: READY as each part begins, the clear
// or failed banner as the game ends (on their own clock: they are looks, not play).
// Everything works by mouse and touch, by the focus outline (arrows, Enter, a pad),
// and by the keys P (pause), F (frame step) and S (speed).
class ReplayScene : public engine::Scene {
public:
    // The screen the back button returns to.
    using Back = std::function<engine::Scene*()>;

    struct View {
        long frame = 0;
        bool paused = false;
        int speed = 1;
    };

    static ReplayScene* create(std::shared_ptr<const ReplayData> replay, Back back, View view);

    bool init(std::shared_ptr<const ReplayData> replay, Back back, View view);
    void update(float dt) override;

    const GameSession& session() const { return replay_->session(); }
    const View& view() const { return view_; }

    void togglePause();
    void stepFrame();
    void seek(long frame);
    void changeSpeed();
    void playOn();
    void goBack();

protected:
    ReplayScene() = default;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addBar();
    DialogButton* addButton(const char* caption, float x, float y, std::function<void()> action, engine::Key key);
    bool advance();
    void showEnd();
    void refreshBar();

    std::shared_ptr<const ReplayData> data_;
    std::unique_ptr<ReplaySession> replay_;
    Back back_;
    View view_;
    PlayScreen playScreen_;
    PlayerControls controls_;
    ReplayInputDisplay* input_ = nullptr;
    engine::Label* clock_ = nullptr;
    engine::Label* state_ = nullptr;
    DialogButton* pauseButton_ = nullptr;
    DialogButton* speedButton_ = nullptr;
    bool leaving_ = false;
};
