/*
 * Opens message boxes and dialog buttons in an otherwise empty scene and checks what taps do to
 * them: which action runs, which child nodes exist, how the button images are tinted, sized and
 * captioned. The box opened by the fixture writes into its fields, so a test opens it, lets frames
 * pass, taps or closes it, and then reads those fields. Whether a box is still open is read from
 * MessageDialog::getDialog, which gives null once it has left its parent.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "ui/MessageDialog.h"
#include "ui/TextResource.h"

namespace {

class DialogKit : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        scene = start(engine::Scene::create());
    }

    // Both actions capture this, so the box must not run them after the test object is gone. Yes
    // keeps its sender for comparison with the tapped button, while no just counts its runs.
    MessageDialog* openYesNo()
    {
        return MessageDialog::createDialog([this](engine::Node* sender) { yesSender = sender; },
                                           [this](engine::Node*) { ++noRuns; }, "?", nullptr, true, scene,
                                           MessageDialog::TYPE_YES_NO);
    }

    engine::Scene* scene = nullptr;
    // Stays null until the yes action has run, so null also proves that it did not run.
    engine::Node* yesSender = nullptr;
    int noRuns = 0;
};

TEST_F(DialogKit, YesRunsItsActionWithTheButtonAndTheBoxIsGone)
{
    openYesNo();
    waitForTheGuard();
    DialogButton* yes = findButton(scene, TextResource::yes);
    ASSERT_NE(yes, nullptr);
    tap(yes);
    // The action is handed the DialogButton itself, not some menu item inside it.
    EXPECT_EQ(yesSender, yes);
    EXPECT_EQ(noRuns, 0);
    EXPECT_EQ(MessageDialog::getDialog(scene), nullptr);
}

TEST_F(DialogKit, NoStandsLeftOfYes)
{
    openYesNo();
    waitForTheGuard();
    const DialogButton* yes = findButton(scene, TextResource::yes);
    const DialogButton* no = findButton(scene, TextResource::no);
    ASSERT_TRUE(yes && no);
    // Both local origins are converted to world coordinates, so the comparison holds even if the
    // buttons have different parents.
    EXPECT_LT(no->toWorld({0, 0}).x, yes->toWorld({0, 0}).x);
    tap(no);
    EXPECT_EQ(noRuns, 1);
    EXPECT_EQ(yesSender, nullptr);
    EXPECT_EQ(MessageDialog::getDialog(scene), nullptr);
}

TEST_F(DialogKit, CloseDialogRunsNeitherAction)
{
    MessageDialog* dialog = openYesNo();
    step();
    dialog->closeDialog();
    step();
    EXPECT_EQ(MessageDialog::getDialog(scene), nullptr);
    EXPECT_EQ(yesSender, nullptr);
    EXPECT_EQ(noRuns, 0);
}

TEST_F(DialogKit, TypesGiveTheirButtons)
{
    // The 2 is neither of the named types: a box is still created for it, but with none of the
    // three buttons.
    const struct {
        int type;
        bool ok;
        bool yesNo;
    } cases[] = {{MessageDialog::TYPE_OK, true, false}, {MessageDialog::TYPE_YES_NO, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        MessageDialog* dialog = MessageDialog::createDialog("m", nullptr, false, scene, c.type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(findButton(dialog, "OK") != nullptr, c.ok) << c.type;
        EXPECT_EQ(findButton(dialog, TextResource::yes) != nullptr, c.yesNo) << c.type;
        EXPECT_EQ(findButton(dialog, TextResource::no) != nullptr, c.yesNo) << c.type;
        // With false as its third argument a box gets no greyout child; the next test passes true
        // and finds one.
        EXPECT_EQ(dialog->findChild("pause_greyout"), nullptr);
        dialog->closeDialog();
    }
}

TEST_F(DialogKit, GetDialogLooksAtDirectChildrenOnly)
{
    // The holder puts the box one level deeper, as a grandchild of the scene, where a search of
    // the scene's own children must miss it.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    MessageDialog::createDialog("m", nullptr, true, holder, MessageDialog::TYPE_OK);
    EXPECT_EQ(MessageDialog::getDialog(scene), nullptr);
    EXPECT_NE(MessageDialog::getDialog(holder), nullptr);
    EXPECT_NE(MessageDialog::getDialog(holder)->findChild("pause_greyout"), nullptr);
}

TEST_F(DialogKit, AnOpenBoxBlocksTouchesBeneathIt)
{
    int taps = 0;
    DialogButton* beneath = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::ENABLED);
    beneath->setCallback([&taps](engine::Node*) { ++taps; });
    beneath->setPosition(540, 1400);
    scene->addChild(beneath);
    step();
    // This tap proves that the button can be hit at this spot; without it, the unchanged count
    // under the box would show nothing.
    tap(beneath);
    EXPECT_EQ(taps, 1);

    MessageDialog::createDialog("m", nullptr, true, scene, MessageDialog::TYPE_OK);
    step();
    tap(beneath);
    EXPECT_EQ(taps, 1);
}

TEST_F(DialogKit, DisabledButtonIgnoresTaps)
{
    int taps = 0;
    DialogButton* button = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::DISABLED);
    button->setTitleText("x");
    button->setCallback([&taps](engine::Node*) { ++taps; });
    button->setPosition(540, 960);
    scene->addChild(button);
    step();
    tap(button);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(button->disabledImage()->isVisible());
    const auto* caption = button->disabledImage()->findChild<engine::Label>("title_text");
    ASSERT_NE(caption, nullptr);
    // The disabled caption is about half transparent: 127 of 255.
    EXPECT_EQ(caption->textColor().a, 127);
}

TEST_F(DialogKit, ButtonColourDimsSelectedAndDisabledImages)
{
    DialogButton* button = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::ENABLED);
    // The selected image gets 80 percent of each channel and the disabled one half, fractions
    // dropped: 128 becomes 102 (from 102.4) and 255 becomes 127 (from 127.5).
    button->setButtonColor({255, 128, 0});
    EXPECT_EQ(button->normalImage()->color(), engine::Rgb(255, 128, 0));
    EXPECT_EQ(button->selectedImage()->color(), engine::Rgb(204, 102, 0));
    EXPECT_EQ(button->disabledImage()->color(), engine::Rgb(127, 64, 0));
}

TEST_F(DialogKit, ModeButtonKeepsItsTextsAtTheLeftEdge)
{
    DialogButton* button = DialogButton::createButton(DialogButton::KIND_MODE, DialogButton::ENABLED);
    for (const char* text : {"A", "A much longer title"}) {
        button->setTitleText(text);
        button->setDescriptionText(text);
        for (const char* name : {"title_text", "description_text"}) {
            const engine::Node* label = button->normalImage()->findChild(name);
            ASSERT_NE(label, nullptr);
            // Position is the label's centre, so subtracting half the width gives its left edge. A
            // label 200 wide must sit at x 172, and a longer text has to move its centre to the
            // right to keep the edge at 72.
            EXPECT_FLOAT_EQ(label->position().x - label->contentSize().width / 2.0f, 72.0f) << text << name;
        }
    }
}

TEST_F(DialogKit, ButtonSizesFollowTheirKind)
{
    const struct {
        DialogButton::KIND kind;
        engine::Size size;
    } cases[] = {
        {DialogButton::KIND_WIDE, {720, 240}},
        {DialogButton::KIND_POSITIVE, {420, 240}},
        {DialogButton::KIND_MODE, {960, 360}},
    };
    for (const auto& c : cases) {
        const DialogButton* button = DialogButton::createButton(c.kind, DialogButton::ENABLED);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->contentSize(), c.size) << c.kind;
    }
    // An icon id goes in where the kinds went above; such a button has a square size and reports
    // kind 0.
    const DialogButton* icon = DialogButton::createButton(DialogButton::ICON_BACK, DialogButton::ENABLED);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->contentSize(), engine::Size(192, 192));
    EXPECT_EQ(icon->kind(), 0);
}

} // namespace
