#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/draw/TextRasterizer.h"

using namespace engine;

namespace {

// A busy play screen: the background, 300 block tiles of 120 × 120 from one sheet
// (twice the screen's area; every tenth tinted, every tenth faded, every fiftieth
// turned) and 30 outlined labels.
Scene* busyScene()
{
    Scene* scene = Scene::create();
    if (Sprite* background = Sprite::create("background.webp")) {
        background->setPosition(540, 960);
        scene->addChild(background);
    }
    Texture* blocks = TextureCache::getInstance().get("block.webp");
    for (int i = 0; i < 300; ++i) {
        Sprite* block = Sprite::create(blocks, {120.0f * (i % 7), 0, 120, 120});
        block->setPosition(60.0f + 60.0f * (i % 17), 100.0f + 100.0f * (i / 17));
        if (i % 50 == 0) {
            block->setRotation(15.0f);
        }
        if (i % 10 == 0) {
            block->setColor({166, 166, 166});
        }
        if (i % 10 == 5) {
            block->setOpacity(160);
        }
        scene->addChild(block);
    }
    for (int i = 0; i < 30; ++i) {
        Label* label = Label::create(std::to_string(1000 * i), "fonts/rounded-mplus-1c-medium.ttf", 48);
        label->setOutline({0, 0, 0, 96}, 8);
        label->setPosition(100.0f + 300.0f * (i % 3), 200.0f + 170.0f * (i / 3));
        scene->addChild(label);
    }
    return scene;
}

void drawBusyFrame(benchmark::State& state)
{
    HeadlessRunner runner;
    Director::getInstance().runScene(busyScene());
    runner.step();
    Director::getInstance().drawFrame();  // first draw uploads the textures
    for (auto _ : state) {
        Director::getInstance().redrawFrame();
    }
    state.SetLabel("300 sprites, 30 labels, 1080x1920 software, drawn whole");
}
BENCHMARK(drawBusyFrame)->Unit(benchmark::kMillisecond);

// The same frame with nothing changed: the tree visited and compared with the last
// frame, nothing drawn.
void drawBusyFrameUnchanged(benchmark::State& state)
{
    HeadlessRunner runner;
    Director::getInstance().runScene(busyScene());
    runner.step();
    Director::getInstance().drawFrame();
    for (auto _ : state) {
        Director::getInstance().drawFrame();
    }
}
BENCHMARK(drawBusyFrameUnchanged)->Unit(benchmark::kMillisecond);

// The same frame while every label's text changes, as counters do when they count up.
void drawBusyFrameWithChangingLabels(benchmark::State& state)
{
    HeadlessRunner runner;
    Scene* scene = busyScene();
    Director::getInstance().runScene(scene);
    runner.step();
    Director::getInstance().drawFrame();
    int value = 0;
    for (auto _ : state) {
        for (Node* child : scene->children()) {
            if (auto* label = dynamic_cast<Label*>(child)) {
                label->setText(std::to_string(++value));
            }
        }
        Director::getInstance().drawFrame();
    }
}
BENCHMARK(drawBusyFrameWithChangingLabels)->Unit(benchmark::kMillisecond);

// A big outlined letter zooming in from eight times its size over a full-screen
// picture, a new size every frame, as the result screen's rank does.
void drawZoomingLetter(benchmark::State& state)
{
    HeadlessRunner runner;
    Scene* scene = Scene::create();
    if (Sprite* background = Sprite::create("background.webp")) {
        background->setPosition(540, 960);
        scene->addChild(background);
    }
    Label* letter = Label::create("S", "fonts/rounded-mplus-1c-medium.ttf", 384);
    letter->setOutline({0, 0, 0, 96}, 32);
    letter->setPosition(540, 720);
    scene->addChild(letter);
    Director::getInstance().runScene(scene);
    runner.step();
    int frame = 0;
    for (auto _ : state) {
        letter->setScale(8.0f - 7.0f * static_cast<float>(frame++ % 15) / 14.0f);
        Director::getInstance().drawFrame();
    }
    state.SetLabel("384-point letter, scale 8 to 1, 1080x1920 software");
}
BENCHMARK(drawZoomingLetter)->Unit(benchmark::kMillisecond);

// A dialog's caption as it opens: three wrapped lines in the glowing style, rendered
// from its text (the frame a dialog first shows in renders a few of these).
void renderDialogCaption(benchmark::State& state)
{
    HeadlessRunner runner;
    TextStyle style;
    style.font = "fonts/rounded-mplus-1c-medium.ttf";
    style.size = 44.0f;
    style.lineWidth = 756.0f;
    style.align = TextAlign::Center;
    style.textColor = {102, 51, 0, 255};
    style.glow = true;
    style.glowColor = {204, 102, 0, 255};
    const std::string text = "Swipe to move the cursor and to catch and shoot blocks.\n\n(Best for beginners)";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextRasterizer::render(text, style));
    }
    state.SetLabel("44-point glowing caption, 3 lines of 756 pixels");
}
BENCHMARK(renderDialogCaption)->Unit(benchmark::kMillisecond);

}  // namespace
