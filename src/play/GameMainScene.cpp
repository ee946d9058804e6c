#include "play/GameMainScene.h"

#include <string>
#include <vector>

#include "condition/DebugSetting.h"
#include "platform/input/AllTouchesListener.h"
#include "platform/actions/CallFunc.h"
#include "platform/input/CustomEventListener.h"
#include "platform/actions/Delay.h"
#include "platform/base/Device.h"
#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/KeyListener.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/Sequence.h"
#include "platform/draw/TextureCache.h"
#include "platform/input/WindowFocus.h"
#include "play/GameBanners.h"
#include "play/DailyGame.h"
#include "play/GameEndRecords.h"
#include "play/MuteNotice.h"
#include "play/PlayScreenLayout.h"
#include "records/AccessSetting.h"
#include "records/GameSetting.h"
#include "ui/DialogButton.h"
#include "ui/DialogLayer.h"
#include "ui/OperationDialog.h"
#include "ui/PauseDialog.h"
#include "ui/StoreNotice.h"
#include "ui/VisibleArea.h"
#include "ui/Utils.h"
#include "visuals/Block.h"
#include "visuals/TouchEffect.h"

namespace {
// Banners and the start of play are timed in seconds, on the scene's own actions,
// so they stop while the pause dialog holds the engine.
constexpr float phaseDelay = 3.0f;
constexpr int pauseDialogZ = 999;
// Long enough to be read, short enough not to stand over the board for good.
constexpr float unkeptNoticeSeconds = 4.0f;
}

GameMainScene* GameMainScene::create(const Start& start)
{
    return engine::create<GameMainScene>(start);
}

GameMainScene* GameMainScene::createPractice(const SuspendData::State& from)
{
    return engine::create<GameMainScene>(from);
}

bool GameMainScene::init(const Start& start)
{
    if (!Scene::init()) {
        return false;
    }
    setKeysForPlay(true);
    keepInPlay_ = start.keepInPlay && !practiceFrom_;
    game_.initProc();
    MuteNotice* const muteNotice = MuteNotice::create();
    if (!playScreen_.build(*this, game_, input_) || muteNotice == nullptr) {
        return false;
    }
    addChild(muteNotice);
    game_.seedLines(DailyGame::lineSeed());
    if (practiceFrom_) {
        game_.restore(*practiceFrom_);
        playScreen_.play(*this, game_);
    } else if (!start.resume || !resumeGame(start.condition.gameMode)) {
        game_.startNewGame(start.condition);
        replay_.startNew(game_);
    }
    game_.finishStart();
    sounds_.start(game_);
    playScreen_.changeBackground(game_.gameLevel, false);
    registerListeners();
    changeOperationMode(start.operationMode);
    input_.init();
    resultLabelsAhead_ = GameBanners::createResultLabelsAhead();
    holdPictures();
    startUpdates();
    return true;
}

bool GameMainScene::init(const SuspendData::State& practiceFrom)
{
    practiceFrom_ = practiceFrom;
    return init(Start{practiceFrom.gameCondition, false, GameSetting::operationMode});
}

std::vector<std::string> GameMainScene::pictures()
{
    return Utils::joined({PlayScreenLayout::pictures(), Block::pictures(), TouchEffect::pictures(),
                          GameBanners::pictures(), DialogLayer::pictures(), DialogButton::pictures()});
}

void GameMainScene::holdPictures()
{
    for (const std::string& file : pictures()) {
        // A picture that cannot be fetched is simply not held. The others stay referenced by
        // pictures_ for as long as the scene keeps that list.
        if (engine::Texture* texture = engine::TextureCache::getInstance().get(file)) {
            pictures_.emplace_back(texture);
        }
    }
}

// A missing or damaged snapshot starts a new game instead, without a word.
bool GameMainScene::resumeGame(GameMode mode)
{
    SuspendData::State state;
    if (!DailyGame::resume(game_, mode, state)) {
        return false;
    }
    replay_.resume(game_, state);
    playScreen_.play(*this, game_);
    return true;
}

void GameMainScene::registerListeners()
{
    addListener(engine::CustomEventListener::create(pauseEventName, [this](void*) { onComeToBackground(); }));
    addListener(engine::CustomEventListener::create(backgroundEventName, [this](void* kept) {
        if (!keepGameInPlay() && kept != nullptr) {
            *static_cast<bool*>(kept) = false;
        }
    }));
    // A player who turned to another window is not playing: the game waits in the
    // pause dialog, as after Esc.
    addListener(engine::CustomEventListener::create(engine::WindowFocus::lostEvent, [this](void*) {
        if (AccessSetting::pauseOnFocusLoss) {
            onComeToBackground();
        }
    }));
    addListener(engine::CustomEventListener::create(OperationDialog::changedEventName,
                                                    [this](void*) { changeOperationMode(GameSetting::operationMode); }));

    auto* touches = engine::AllTouchesListener::create();
    touches->onBegan = [this](const std::vector<engine::Touch>& t) { onTouchesBegan(t); };
    touches->onMoved = [this](const std::vector<engine::Touch>& t) { onTouchesMoved(t); };
    touches->onEnded = [this](const std::vector<engine::Touch>& t) { onTouchesEnded(t); };
    touches->onCancelled = touches->onEnded;
    addListener(touches);

    auto* keys = engine::KeyListener::create();
    keys->onPressed = [this](engine::Key key) { onKeyPressed(key); };
    keys->onReleased = [this](engine::Key key) { onKeyReleased(key); };
    addListener(keys);
}

// The scheme comes with the start of the game, and again from the setting only when
// the operation dialog (from the pause dialog) has changed it.
void GameMainScene::changeOperationMode(int mode)
{
    operationMode_ = mode;
    playScreen_.setOperationMode(mode);
}

void GameMainScene::onEntryTransitionDone()
{
    Scene::onEntryTransitionDone();
    // The start banner and its timing begin only once the scene transition is over, so the
    // transition uses up none of the three seconds.
    initGameReady();
}

// What is pressed or touched while the pause dialog holds the engine is meant for
// the dialog: none of it is kept for the play after it.
bool GameMainScene::inputHeld() const
{
    return engine::Director::getInstance().isPaused();
}

void GameMainScene::onTouchesBegan(const std::vector<engine::Touch>& touches)
{
    if (inputHeld()) {
        return;
    }
    for (const engine::Touch& touch : touches) {
        const int x = static_cast<int>(touch.location.x);
        const int y = static_cast<int>(touch.location.y);
        input_.onTouchBegan(x, y, touch.id, game_.playerBlock.x, game_.playerBlock.y);
        playScreen_.addTouchEffect(*this, touch.location);
    }
}

void GameMainScene::onTouchesMoved(const std::vector<engine::Touch>& touches)
{
    for (const engine::Touch& touch : touches) {
        input_.onTouchMoved(static_cast<int>(touch.location.x), static_cast<int>(touch.location.y), touch.id);
    }
}

void GameMainScene::onTouchesEnded(const std::vector<engine::Touch>& touches)
{
    // Unlike new touches, moves and ends pass even while the engine is paused: a finger put down
    // during play and lifted over the dialog would otherwise stay down in input_.
    for (const engine::Touch& touch : touches) {
        input_.onTouchEnded(touch.id);
    }
}

void GameMainScene::onKeyPressed(engine::Key key)
{
    if (!inputHeld()) {
        input_.onKeyPressed(key);
    }
}

void GameMainScene::onKeyReleased(engine::Key key)
{
    // The pause keys as bound (Esc, P and Pause unless rebound) and the phone's back
    // key; F1 asks for help, which in a game is the controls, over the pause dialog.
    if (input_.onKeyReleased(key).pause || engine::isBackKey(key) || key == engine::Key::F1) {
        engine::Director::getInstance().events().dispatch(pauseEventName);
    }
    if (key == engine::Key::F1) {
        if (auto* pause = findChild<PauseDialog>(PauseDialog::NodeName)) {
            pause->openControls();
        }
    }
}

// The snapshot is written first, so a game left from the pause dialog (or killed
// meanwhile) can be resumed later.
void GameMainScene::onComeToBackground()
{
    keepGameInPlay();
    onPause();
}

// Only a game being played has a snapshot to keep: before play starts nothing has
// happened. A finished game whose records still wait for their frame writes them
// now, as the program may be closing. False when the game in play was not kept.
bool GameMainScene::keepGameInPlay()
{
    writePendingRecords();
    return game_.phase != GamePhase::Main || !keepInPlay_ || keepSnapshot();
}

// The snapshot and the replay so far go together: a game resumed from the one
// must find the other at the same frame, or its replay would not play back.
bool GameMainScene::keepSnapshot()
{
    const bool kept = keeper_.keepNow(game_);
    replay_.keepInProgress(game_);
    return kept;
}

// Said once a game, above the board, while the game goes on: the player may choose
// to finish it rather than leave it.
void GameMainScene::showUnkeptGame()
{
    if (!keeper_.takeFailureToShow()) {
        return;
    }
    if (engine::Node* notice = StoreNotice::createUnkeptGameNotice()) {
        notice->setPosition(VisibleArea::get().at(0.5f, 0.5f));
        notice->run(engine::Sequence::create(engine::Delay::create(unkeptNoticeSeconds), engine::RemoveSelf::create()));
        addChild(notice, pauseDialogZ - 1);
    }
}

void GameMainScene::onPause()
{
    if (engine::Director::getInstance().isPaused()) {
        return;
    }
    // Only a game being played can be given up.
    PauseDialog::GiveUp giveUp;
    if (game_.phase == GamePhase::Main) {
        giveUp = [this] { game_.giveUp(); };
    }
    engine::Node* dialog = PauseDialog::createDialog(std::move(giveUp), true, nullptr, &controls_);
    if (dialog != nullptr) {
        addChild(dialog, pauseDialogZ);
        // Presses that came with the pause request, before any frame saw them.
        input_.forgetPresses();
    }
}

void GameMainScene::onExit()
{
    writePendingRecords();
    controls_.drop();
    Scene::onExit();
}

void GameMainScene::update(float dt)
{
    writePendingRecords();
    game_.beginFrame();
    if (game_.phase == GamePhase::Main) {
        const GameSession::Ending ending = game_.judgeEnd();
        if (ending != GameSession::Ending::None) {
            endGame(ending);
        }
        if (game_.phase == GamePhase::Main) {
            takeInput(dt);
        }
    }
    if (game_.phase != GamePhase::Main) {
        input_.forgetPresses();
    }
    if (game_.phase == GamePhase::Ready && ++readyFrames_ > 1) {
        renderResultLabelAhead();
        // Then the controls dialog, so that F1 in play (which opens it with the pause
        // dialog) and the pause dialog's button find it with its labels rendered.
        if (resultLabelsAhead_.empty()) {
            controls_.prepare();
        }
    }
    game_.resolve();
    replay_.addFrame(game_);
    if (game_.phase == GamePhase::Main && keepInPlay_) {
        if (keeper_.due(game_)) {
            keepSnapshot();
        }
        showUnkeptGame();
    }
    playScreen_.play(*this, game_);
    playScreen_.refresh(game_, input_);
    sounds_.afterFrame(game_, playScreen_.borderWarned());
}

void GameMainScene::renderResultLabelAhead()
{
    if (!resultLabelsAhead_.empty()) {
        // The texture is requested only to force the rendering, then the label is dropped. Taking
        // from the back handles the rank letters first; at most nine labels need nine frames, well
        // within the three seconds of the banner.
        resultLabelsAhead_.back().get()->texture();
        resultLabelsAhead_.pop_back();
    }
}

// One command a frame reaches the session: the player's, with the autoplayer's
// added when the developer lets it play.
void GameMainScene::takeInput(float dt)
{
    PlayCommand command = input_.command(game_, operationMode_, dt);
    if (DebugSetting::isAutoPlay) {
        command += game_.autoCommand();
    }
    game_.play(command);
}

void GameMainScene::endGame(GameSession::Ending ending)
{
    // The play is over: a pause from here on is rare, and builds the controls dialog
    // when it opens rather than holding it through the result screens.
    controls_.drop();
    playScreen_.hideBoard(game_);
    if (ending == GameSession::Ending::Cleared) {
        initGameClear();
    } else {
        initGameFailed();
    }
}

void GameMainScene::showBannerThen(const char* name, void (GameMainScene::*next)())
{
    // The bands have faded by the time the delay ends, but their empty layer is still there and is
    // removed by name. next is called even if no such layer is found. The name pointer is kept for
    // three seconds, so it must outlive the call, as the GameBanners constants do.
    run(engine::Sequence::create(engine::Delay::create(phaseDelay), engine::CallFunc::create([this, name, next] {
        if (engine::Node* banner = findChild(name)) {
            banner->removeFromParent();
        }
        (this->*next)();
    })));
}

void GameMainScene::initGameReady()
{
    if (game_.phase == GamePhase::Ready) {
        return;
    }
    game_.phase = GamePhase::Ready;
    GameBanners::addStartBanner(*this);
    sounds_.ready();
    // The same goDelay times the second band of the banner, so sound and picture come together at
    // 1.2 seconds. Play itself starts at 3.
    run(engine::Sequence::create(engine::Delay::create(GameBanners::goDelay),
                                 engine::CallFunc::create([this] { sounds_.go(); })));
    showBannerThen(GameBanners::readyName, &GameMainScene::initGameMain);
}

void GameMainScene::initGameMain()
{
    if (game_.phase == GamePhase::Main) {
        return;
    }
    game_.phase = GamePhase::Main;
    engine::Device::keepScreenOn(DebugSetting::isAutoPlay);
    // A resumed game is kept again at once, so that a kill from here on does not
    // bring back the snapshot it was resumed from; a new one replaces the last game's.
    if (keepInPlay_) {
        keepSnapshot();
        showUnkeptGame();
    }
}

// The frame that ends a game puts up its banner; the records' synced commit waits
// for the next frame, so that no frame carries both.
void GameMainScene::finishGame(GamePhase phase)
{
    game_.phase = phase;
    recordsPending_ = true;
}

void GameMainScene::writePendingRecords()
{
    if (!recordsPending_) {
        return;
    }
    recordsPending_ = false;
    if (practiceFrom_) {
        return;
    }
    recordsSaved_ = GameEndRecords::record(game_);
    replay_.finish(game_);
    if (!recordsSaved_) {
        engine::Device::log("The records of this game could not be saved");
    }
}

void GameMainScene::initGameClear()
{
    if (game_.phase == GamePhase::Clear) {
        return;
    }
    finishGame(GamePhase::Clear);
    sounds_.ended(true);
    GameBanners::addEndBanner(*this, GameBanners::clearName);
    // The three seconds of the banner also give the next update time to write the records, so
    // recordsSaved_ is settled before initGameResult reads it.
    showBannerThen(GameBanners::clearName, &GameMainScene::initGameResult);
}

void GameMainScene::initGameFailed()
{
    if (game_.phase == GamePhase::Failed) {
        return;
    }
    finishGame(GamePhase::Failed);
    sounds_.ended(false);
    GameBanners::addEndBanner(*this, GameBanners::failedName);
    showBannerThen(GameBanners::failedName, &GameMainScene::initGameOver);
}

void GameMainScene::initGameOver()
{
    if (game_.phase == GamePhase::Over) {
        return;
    }
    // The phase is set before the screen is added, so a repeated call returns above and cannot add
    // a second result layer.
    game_.phase = GamePhase::Over;
    GameBanners::addResultScreen(*this, game_.playData, false, recordsSaved_);
}

void GameMainScene::initGameResult()
{
    if (game_.phase == GamePhase::Result) {
        return;
    }
    game_.phase = GamePhase::Result;
    GameBanners::addResultScreen(*this, game_.playData, true, recordsSaved_);
}
