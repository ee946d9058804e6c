/*
 * Drives the pause, message, controls, information and about dialogs by taps and checks what they
 * leave behind: the paused state of the director, stored settings, open layers and the labels on
 * show. A dialog opened from another one becomes its child, so tests look for it there by layer
 * name or through getDialog and expect null once it has closed. Such a dialog ignores taps until
 * its guard time is over, which is why waitForTheGuard stands between opening it and answering it.
 * The director, the settings store and the key bindings are shared by all tests in the process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenFixture.h"
#include "platform/store/KeyValueStore.h"
#include "NodeSearch.h"
#include "platform/host/AssetResolver.h"
#include "platform/base/Device.h"
#include "ui/AboutDialog.h"
#include "ui/InformationDialog.h"
#include "ui/MessageDialog.h"
#include "ui/OperationDialog.h"
#include "ui/KeyBindings.h"
#include "ui/PauseDialog.h"
#include "ui/SettingsPanel.h"
#include "ui/TextResource.h"
#include "support/FakeBrowser.h"

namespace {

class Dialogs : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        scene = start(engine::Scene::create());
    }

    void TearDown() override
    {
        // Bindings and the paused state live outside the fixture. A test may change a binding or
        // end with the pause dialog open, so both are put back before the base class tears down.
        KeyBindings::restoreDefaults();
        engine::Director::getInstance().resume();
        ScreenFixture::TearDown();
    }

    // If retiring is not allowed, giveUp stays empty, and the empty callback is what makes the
    // dialog disable its retire button. The result can be null, since createDialog refuses a
    // second dialog while one is open, so callers have to check it.
    PauseDialog* openPause(const bool retireAllowed)
    {
        PauseDialog::GiveUp giveUp;
        if (retireAllowed) {
            giveUp = [this] { givenUp = true; };
        }
        PauseDialog* dialog = PauseDialog::createDialog(std::move(giveUp), true, nullptr);
        if (dialog) {
            scene->addChild(dialog, 999);
        }
        step();
        return dialog;
    }

    engine::Scene* scene = nullptr;
    bool givenUp = false;
};

TEST_F(Dialogs, PausingTwiceOpensOneDialog)
{
    PauseDialog* first = openPause(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Pause");
    EXPECT_TRUE(engine::Director::getInstance().isPaused());
    EXPECT_EQ(PauseDialog::createDialog([] {}, true, nullptr), nullptr);
}

TEST_F(Dialogs, ResumeTakesThePauseDialogAway)
{
    PauseDialog* dialog = openPause(true);
    tap(findButton(dialog, TextResource::returnGame));
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
    // The tap resumes the director at once, but the dialog is looked for one frame later.
    step();
    EXPECT_EQ(scene->findChild("Pause"), nullptr);
}

TEST_F(Dialogs, RetireNotAllowedIsDisabledAndDoesNothing)
{
    PauseDialog* dialog = openPause(false);
    DialogButton* retire = findButton(dialog, TextResource::retire);
    ASSERT_NE(retire, nullptr);
    EXPECT_EQ(retire->status(), DialogButton::DISABLED);
    tap(retire);
    // An enabled retire button would open a yes/no box under the pause dialog, so finding no box
    // there shows that the tap did nothing.
    EXPECT_EQ(MessageDialog::getDialog(dialog), nullptr);
}

TEST_F(Dialogs, RetireConfirmedSetsTheFlagAndResumes)
{
    PauseDialog* dialog = openPause(true);
    tap(findButton(dialog, TextResource::retire));
    MessageDialog* question = MessageDialog::getDialog(dialog);
    ASSERT_NE(question, nullptr);
    waitForTheGuard();
    tap(findButton(question, TextResource::yes));
    EXPECT_TRUE(givenUp);
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
}

TEST_F(Dialogs, NoToTheHomeQuestionKeepsThePause)
{
    PauseDialog* dialog = openPause(true);
    tap(findButton(dialog, TextResource::returnMenu));
    MessageDialog* question = MessageDialog::getDialog(dialog);
    ASSERT_NE(question, nullptr);
    waitForTheGuard();
    tap(findButton(question, TextResource::no));
    EXPECT_EQ(MessageDialog::getDialog(dialog), nullptr);
    // Comparing pointers shows that the same dialog is still there, not a new one under the same
    // name.
    EXPECT_EQ(scene->findChild("Pause"), dialog);
    EXPECT_TRUE(engine::Director::getInstance().isPaused());
    EXPECT_EQ(running(), scene);
}

TEST_F(Dialogs, OperationDialogShowsTheStoredSchemeAndStoresTheChoice)
{
    // The order counts: the number goes into the store, Load carries it into
    // GameSetting::operationMode, and the dialog shows that mode when it is created. A stored 1 is
    // TOUCH and a stored 0 is SWIPE.
    engine::KeyValueStore::getInstance().setInteger("OperationMode", 1);
    GameSetting::Load();
    OperationDialog* dialog = OperationDialog::createDialog(true, scene);
    ASSERT_NE(dialog, nullptr);
    waitForTheGuard();
    DialogButton* swipe = findButton(dialog, TextResource::swipe);
    ASSERT_NE(swipe, nullptr);
    // The two layers hang on the same node as the buttons, so they are reached through the parent
    // of one button.
    engine::Node* frame = swipe->parent();
    EXPECT_TRUE(frame->findChild("touch_layer")->isVisible());
    EXPECT_FALSE(frame->findChild("swipe_layer")->isVisible());
    EXPECT_EQ(GameSetting::operationMode, GameSetting::TOUCH);

    tap(swipe);
    EXPECT_TRUE(frame->findChild("swipe_layer")->isVisible());
    EXPECT_FALSE(frame->findChild("touch_layer")->isVisible());
    // The tap changes what is shown, while the store keeps its 1 until OK writes 0. The default of
    // -1 tells a missing key from either stored value.
    EXPECT_EQ(engine::KeyValueStore::getInstance().getInteger("OperationMode", -1), 1);

    tap(findButton(dialog, "OK"));
    EXPECT_EQ(engine::KeyValueStore::getInstance().getInteger("OperationMode", -1), 0);
    EXPECT_EQ(scene->findChild(OperationDialog::LayerName), nullptr);
}

TEST_F(Dialogs, OperationDialogOpensOverThePauseDialog)
{
    PauseDialog* dialog = openPause(true);
    tap(findButton(dialog, TextResource::operationSelect));
    EXPECT_NE(dialog->findChild(OperationDialog::LayerName), nullptr);
}

// Nothing updates while the game is paused, so the pause dialog builds its controls
// dialog as it opens and the paused frames render its labels: the tap renders none,
// and the dialog shows the scheme chosen by then, its guard up.
TEST_F(Dialogs, TheControlsOverThePauseOpenBuiltAheadWithTheirLabelsRenderedAndTheSchemeOfNow)
{
    for (const SchemeCase& c : schemeCases) {
        // builtWith is in force while the pause dialog builds its controls dialog, and openedWith
        // replaces it before the tap. A dialog that kept the mode it was built with would show the
        // wrong layer whenever the two differ.
        GameSetting::operationMode = c.builtWith;
        PauseDialog* pause = openPause(true);
        ASSERT_NE(pause, nullptr);
        // Labels are rendered in drawn frames, so the tap comes after sixty of them; a tap
        // straight after opening could find labels still waiting.
        stepDrawn(60);
        GameSetting::operationMode = c.openedWith;
        tap(findButton(pause, TextResource::operationSelect));
        engine::Node* const controls = pause->findChild(OperationDialog::LayerName);
        expectControlsOpenedReady(controls, c.openedWith);
        ASSERT_NE(controls, nullptr);
        waitForTheGuard();
        tap(findButton(controls, "OK"));
        EXPECT_EQ(pause->findChild(OperationDialog::LayerName), nullptr);
        // The next round opens a pause dialog again and gets null if this one is still up, so it
        // is removed and the director resumed by hand instead of waiting for TearDown.
        pause->removeFromParent();
        engine::Director::getInstance().resume();
    }
}

// The next one waits built too: after the controls close, and after the settings,
// where the bindings it shows are changed; it then shows the bindings of now.
TEST_F(Dialogs, TheControlsOverThePauseAreBuiltAgainAfterTheyCloseAndAfterTheSettings)
{
    PauseDialog* pause = openPause(true);
    ASSERT_NE(pause, nullptr);
    stepDrawn(60);
    tap(findButton(pause, TextResource::operationSelect));
    waitForTheGuard();
    tap(findButton(pause->findChild(OperationDialog::LayerName), "OK"));
    // The replacement dialog also needs drawn frames for its labels before it is opened.
    stepDrawn(60);
    tap(findButton(pause, TextResource::operationSelect));
    expectControlsOpenedReady(pause->findChild(OperationDialog::LayerName), GameSetting::SWIPE);
    waitForTheGuard();
    tap(findButton(pause->findChild(OperationDialog::LayerName), "OK"));

    stepDrawn(60);
    // This button has an empty caption, so it is found by its node name instead of by text.
    tap(dynamic_cast<DialogButton*>(pause->findChild("settings_button")));
    engine::Node* const settings = pause->findChild(SettingsPanel::LayerName);
    ASSERT_NE(settings, nullptr);
    // The key is bound directly, not through the panel's controls. What matters is that the change
    // falls between opening and closing the settings, after a controls dialog with the former
    // bindings may have been built.
    ASSERT_TRUE(KeyBindings::bind(KeyBindings::Catch, engine::Key::K, false));
    waitForTheGuard();
    tap(findButton(settings, "OK"));
    stepDrawn(60);
    tap(findButton(pause, TextResource::operationSelect));
    engine::Node* const controls = pause->findChild(OperationDialog::LayerName);
    expectControlsOpenedReady(controls, GameSetting::SWIPE);
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(nodesearch::countLabels(*controls, KeyBindings::keysText(KeyBindings::Catch)), 1)
        << KeyBindings::keysText(KeyBindings::Catch);
}

// With no xdg-open to be found the page cannot open: a box says so and where the
// shipped page lies; its OK leaves the information dialog as it was.
// Nothing opened, whether xdg-open is missing or starts and then finds no
// browser: the player is told on screen, with the shipped page's file.
TEST_F(Dialogs, APageThatCannotOpenIsSaidPlainlyWithItsFile)
{
    for (const bool starts : {false, true}) {
        SCOPED_TRACE(starts ? "xdg-open starts and fails" : "no xdg-open");
        InformationDialog* dialog = InformationDialog::createDialog(true, scene);
        ASSERT_NE(dialog, nullptr);
        waitForTheGuard();
        if (starts) {
            const FakeBrowser browser(3);
            tap(findButton(dialog, TextResource::info_privacypolicy));
            // An xdg-open that starts reports its failure some time after the tap, so frames are
            // stepped until the box turns up. A missing one is noticed during the tap, and the
            // other branch needs no wait.
            FakeBrowser::waitFor([&] {
                step();
                return MessageDialog::getDialog(dialog) != nullptr;
            });
        } else {
            const char* const path = std::getenv("PATH");
            // Copied into a string because setenv may invalidate the pointer that getenv returned.
            const std::string kept = path != nullptr ? path : "";
            const std::filesystem::path empty = std::filesystem::temp_directory_path() / "quillamo-no-opener";
            std::filesystem::create_directories(empty);
            setenv("PATH", empty.c_str(), 1);
            tap(findButton(dialog, TextResource::info_privacypolicy));
            // PATH is restored straight after the tap, before an ASSERT can leave the test and
            // hand the changed value to later ones.
            setenv("PATH", kept.c_str(), 1);
        }

        MessageDialog* box = MessageDialog::getDialog(dialog);
        ASSERT_NE(box, nullptr) << "nothing said on screen";
        EXPECT_EQ(nodesearch::countLabels(*box, TextResource::info_page_unopened), 1);
        const std::string file = engine::AssetResolver::asset("pages/privacy.ja.html");
        // Checked first, because with an empty path the label expected below would name no file at
        // all.
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(nodesearch::countLabels(*box, std::string(TextResource::info_page_file) + "\n" + file), 1);
        waitForTheGuard();
        tap(findButton(box, "OK"));
        EXPECT_EQ(MessageDialog::getDialog(dialog), nullptr);
        EXPECT_NE(scene->findChild(InformationDialog::LayerName), nullptr);
        dialog->removeFromParent();
        step();
    }
}

// Every line a dialog shows, one after the other.
std::string allText(const engine::Node& root)
{
    // Depth first: a label's own text comes before that of its children. The newline after each
    // label keeps two neighbours from joining into a match that no single label shows. Nodes that
    // are not labels add no text, but their children are still visited.
    const auto* label = dynamic_cast<const engine::Label*>(&root);
    std::string text = label ? label->text() + "\n" : "";
    for (const engine::Node* child : root.children()) {
        text += allText(*child);
    }
    return text;
}

// From the information dialog: the version, the licence and where the records
// are, in either language.
TEST_F(Dialogs, AboutTellsTheVersionAndTheRecordsFolder)
{
    ASSERT_TRUE(engine::KeyValueStore::getInstance().setInteger("Touched", 1));  // the store has its file
    const std::string folder = AboutDialog::dataFolder();
    ASSERT_FALSE(folder.empty());
    for (const Language::ID language : {Language::JA, Language::EN}) {
        // Set before the dialog is created, so that its captions and the ones the test searches
        // for are in the same language.
        Language::set(language);
        InformationDialog* information = InformationDialog::createDialog(true, scene);
        waitForTheGuard();
        tap(findButton(information, TextResource::info_about));
        engine::Node* about = information->findChild(AboutDialog::LayerName);
        ASSERT_NE(about, nullptr) << Language::code(language);
        const std::string shown = allText(*about);
        EXPECT_NE(shown.find(engine::Device::appVersion()), std::string::npos) << shown;
        EXPECT_NE(shown.find(folder), std::string::npos) << shown;
        // This phrase is expected word for word in both languages.
        EXPECT_NE(shown.find("All rights reserved."), std::string::npos) << shown;
        waitForTheGuard();
        tap(findButton(about, "OK"));
        EXPECT_EQ(information->findChild(AboutDialog::LayerName), nullptr);
        information->removeFromParent();
        step();
    }
}

TEST_F(Dialogs, InformationDialogOffersItsPagesAndClosesWithOk)
{
    bool closed = false;
    // This overload takes an action that runs when OK closes the dialog; the lambda writes to a
    // local variable, so that has to happen inside the test body.
    InformationDialog* dialog =
        InformationDialog::createDialog([&closed](engine::Node*) { closed = true; }, true, scene);
    ASSERT_NE(dialog, nullptr);
    waitForTheGuard();
    // This build sets no address: the privacy policy opens the page shipped with the
    // game; the three others have nothing to open and show disabled.
    const struct {
        const char* caption;
        DialogButton::STATUS status;
    } buttons[] = {{TextResource::info_privacypolicy, DialogButton::ENABLED},
                   {TextResource::info_support, DialogButton::DISABLED},
                   {TextResource::info_review, DialogButton::DISABLED},
                   {TextResource::info_etc, DialogButton::DISABLED}};
    for (const auto& b : buttons) {
        DialogButton* button = findButton(dialog, b.caption);
        ASSERT_NE(button, nullptr) << b.caption;
        EXPECT_EQ(button->status(), b.status) << b.caption;
    }
    tap(findButton(dialog, "OK"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(scene->findChild(InformationDialog::LayerName), nullptr);
}

// The boxes that open over the pause dialog stand partly where its buttons are: the
// second tap of a double click must not answer them.
TEST_F(Dialogs, ADoubleTapOnThePauseDialogPressesNothingInTheDialogItOpens)
{
    const struct {
        const char* opener;
        engine::Vec2 at; // on the opener and on a button of the dialog it opens
        const char* layer;
        std::initializer_list<const char*> buttons;
    } cases[] = {
        {TextResource::returnMenu, {700.0f, 720.0f}, MessageDialog::LayerName, {TextResource::yes, TextResource::no}},
        {TextResource::operationSelect, {300.0f, 1000.0f}, OperationDialog::LayerName,
         {TextResource::swipe, TextResource::touch}},
    };
    for (const auto& c : cases) {
        PauseDialog* pause = openPause(true);
        // Counted from zero in each round, because the third tap of the round before was counted
        // too.
        presses = 0;
        tapAt(c.at);
        engine::Node* opened = pause->findChild(c.layer);
        ASSERT_NE(opened, nullptr) << c.opener;
        // Attached after the first tap, to the buttons of the opened dialog, so the tap on the
        // opener is not counted.
        countPresses(opened, c.buttons);
        step();
        tapAt(c.at);
        EXPECT_EQ(presses, 0) << c.opener;
        // The second tap must not have closed the dialog or put another in its place.
        EXPECT_EQ(pause->findChild(c.layer), opened) << c.opener;

        waitForTheGuard();
        // A check on the test itself: the same point is tapped once the guard is over. If a layout
        // change moved the buttons away from it, the 0 above would mean nothing, and the missing
        // press shows up here.
        tapAt(c.at);
        EXPECT_EQ(presses, 1) << c.opener << ": no button of the new dialog lies there";
        pause->removeFromParent();
        engine::Director::getInstance().resume();
    }
}

} // namespace
