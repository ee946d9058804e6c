// Whatever the player does, the game and its picture stay one: every block of the
// field and the box has its sprite, and every resting block sprite belongs to a
// block of the game. Random touches, several fingers, key mashing and pauses in
// every phase, checked after each frame.
#include "SceneFixture.h"

#include <random>
#include <set>

#include "platform/host/Director.h"
#include "visuals/Block.h"

namespace {

class SceneConsistencyTest : public SceneFixture {
protected:
    // Sprites the game refers to; each must exist exactly once.
    std::set<const void*> referencedBlocks(int& blocks) const
    {
        std::set<const void*> handles;
        blocks = 0;
        const GameSession& g = scene->session();
        for (int column = 0; column < GameSession::columns; ++column) {
            for (int row = -1; row < GameSession::rows; ++row) {
                const Field::BlockData cell = g.field.get(column, row);
                if (cell.number >= 1) {
                    ++blocks;
                    EXPECT_NE(cell.handle, nullptr) << "cell " << column << "," << row;
                    handles.insert(cell.handle);
                }
            }
        }
        for (unsigned slot = 0; slot < 3; ++slot) {
            const BlockBox::BlockData held = g.box.get(slot);
            if (held.number >= 1) {
                ++blocks;
                EXPECT_NE(held.handle, nullptr) << "slot " << slot;
                handles.insert(held.handle);
            }
        }
        return handles;
    }

    void expectConsistent()
    {
        if (scene->session().phase != GamePhase::Main && scene->session().phase != GamePhase::Ready) {
            return;
        }
        int blocks = 0;
        const std::set<const void*> handles = referencedBlocks(blocks);
        EXPECT_EQ(handles.size(), static_cast<std::size_t>(blocks)) << "a sprite shared by two blocks";
        for (const void* handle : handles) {
            const auto* block = static_cast<const Block*>(handle);
            EXPECT_TRUE(block->parent() != nullptr && block->isVisible()) << "a block whose sprite is gone";
        }
        // A field sprite that rests (no removal animation under way) belongs to a block.
        for (engine::Node* child : scene->children()) {
            auto* block = dynamic_cast<Block*>(child);
            if (block == nullptr || block->getPicture() == nullptr || block->runningActionCount() > 0) {
                continue;
            }
            EXPECT_EQ(handles.count(block), 1u) << "a sprite without its block";
        }
    }
};

TEST_F(SceneConsistencyTest, RandomInputInEveryPhaseKeepsGameAndPictureTogether)
{
    std::mt19937 random(77);
    const engine::Key keys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Z, engine::Key::X,
                                engine::Key::Down, engine::Key::C, engine::Key::Escape};
    for (int game = 0; game < 3; ++game) {
        operationMode = game % 2 == 0 ? GameSetting::SWIPE : GameSetting::TOUCH;
        startScene();
        for (int wait = 0; wait < 120 && engine::Director::getInstance().runningScene() != scene; ++wait) {
            step(); // the way home fades out first
        }
        for (int frame = 0; frame < 4000 && engine::Director::getInstance().runningScene() == scene; ++frame) {
            if (frame == 2500) {
                scene->session().giveUp(); // the pause dialog's give-up, to see the end too
            }
            const int what = static_cast<int>(random() % 12);
            const engine::Vec2 at{static_cast<float>(random() % 1080), static_cast<float>(random() % 1920)};
            const int finger = static_cast<int>(random() % 3);
            if (what < 3) {
                runner->touchDown(at, finger);
            } else if (what < 6) {
                runner->touchMove(at, finger);
            } else if (what < 8) {
                runner->touchUp(at, finger);
            } else if (what < 10) {
                runner->keyDown(keys[random() % 6]);
            } else if (what == 10) {
                runner->keyUp(keys[random() % 7]);
            } else if (engine::Director::getInstance().isPaused()) {
                if (engine::Node* dialog = scene->findChild("Pause")) {
                    dialog->removeFromParent();
                }
                engine::Director::getInstance().resume();
            }
            step();
            if (engine::Director::getInstance().runningScene() != scene) {
                break; // the way home has begun; the game scene is gone
            }
            expectConsistent();
            if (HasFailure()) {
                return;
            }
        }
        engine::Director::getInstance().resume();
    }
}

} // namespace
