#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Label.h"
#include "platform/scene/Retained.h"
#include "platform/scene/Scene.h"
#include "platform/draw/Texture.h"
#include "platform/input/Touch.h"
#include "play/GameSession.h"
#include "play/GameSounds.h"
#include "play/PlayScreen.h"
#include "play/PlayerControls.h"
#include "play/SnapshotKeeper.h"
#include "play/ReplayRecorder.h"
#include "ui/ControlsAhead.h"

// The scene in which one game is played. It owns the game (a GameSession value),
// takes the player's input, moves the game through its phases frame by frame, and
// shows it through the play screen, the banners and the result screens.
class GameMainScene : public engine::Scene {
public:
    // What a game starts from: the condition chosen in the menus, whether to continue
    // the suspended game of its mode (a new one when there is none that loads), and
    // the control scheme of the setting.
    struct Start {
        GameCondition condition;
        bool resume = false;
        int operationMode = 0;
        // Whether the game in play is kept as it goes (its snapshot and its replay so
        // far), so that a crash or a kill takes only seconds of it: a player's game is;
        // a simulated one, which nobody resumes and which runs a thousand times faster
        // than play, is not.
        bool keepInPlay = true;
    };

    static GameMainScene* create(const Start& start);
    // A practice game on a board of a replay ("play on from here"): it starts from
    // `from` and leaves nothing behind: no records, no snapshot, no replay.
    static GameMainScene* createPractice(const SuspendData::State& from);
    // Every picture file a game draws: the play screen, the blocks, the banners and
    // the pause dialog, for the game selection to have read ahead.
    static std::vector<std::string> pictures();

    bool init(const Start& start);
    bool init(const SuspendData::State& practiceFrom);
    void onEntryTransitionDone() override;
    void update(float dt) override;
    void onExit() override;

    void initGameReady();
    void initGameMain();
    void initGameClear();
    void initGameFailed();
    void initGameOver();
    void initGameResult();
    void onPause();

    GameSession& session() { return game_; }
    const GameSession& session() const { return game_; }
    PlayerControls& controls() { return input_; }
    const PlayScreen& screen() const { return playScreen_; }
    // Whether the game's end reached the records (true until they are written, on the
    // frame after the one that ends the game).
    bool recordsSaved() const { return recordsSaved_; }
    // The game's replay: in progress, or finished once the records are written.
    const ReplayData& replay() const { return replay_.replay(); }

    static constexpr const char* pauseEventName = "event_come_to_background";
    // The application goes to the background, or ends (the desktop's ways out). Its
    // data, when given, is a bool the scene sets false when the game in play could
    // not be kept.
    static constexpr const char* backgroundEventName = "event_enter_background";

protected:
    GameMainScene() = default;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void startGame();
    bool resumeGame(GameMode mode);
    void registerListeners();
    void changeOperationMode(int mode);
    void onTouchesBegan(const std::vector<engine::Touch>& touches);
    void onTouchesMoved(const std::vector<engine::Touch>& touches);
    void onTouchesEnded(const std::vector<engine::Touch>& touches);
    bool inputHeld() const;
    void onKeyPressed(engine::Key key);
    void onKeyReleased(engine::Key key);
    void onComeToBackground();
    bool keepGameInPlay();
    bool keepSnapshot();
    void showUnkeptGame();
    void takeInput(float dt);
    void endGame(GameSession::Ending ending);
    void finishGame(GamePhase phase);
    void writePendingRecords();
    void renderResultLabelAhead();
    void holdPictures();
    void showBannerThen(const char* name, void (GameMainScene::*next)());

    GameSession game_;
    PlayerControls input_;
    PlayScreen playScreen_;
    GameSounds sounds_;
    SnapshotKeeper keeper_;
    ReplayRecorder replay_;
    // Rendered one a frame during the start banner, from its second frame on (the
    // first one builds the play screen), then let go (GameBanners).
    std::vector<engine::Retained<engine::Label>> resultLabelsAhead_;
    // Built after them, for the pause dialog to open (ControlsAhead).
    ControlsAhead controls_{true};
    // Every texture of pictures(), taken in init(): the banners, the blocks' trails and
    // the pause dialog first draw theirs after the scene change, whose clean-up would
    // otherwise drop what the game selection had read ahead for them.
    std::vector<engine::Retained<engine::Texture>> pictures_;
    std::optional<SuspendData::State> practiceFrom_;
    bool keepInPlay_ = true;  // see Start::keepInPlay; never for a practice game
    int readyFrames_ = 0;
    int operationMode_ = 0;
    bool recordsPending_ = false;  // the game has ended and its records wait for the next frame
    bool recordsSaved_ = true;
};
