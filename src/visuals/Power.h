#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}

// The power move's button: a gauge that fills with the power gauge, shows its
// percentage, becomes pressable when full and bursts into chips as it fills. Its
// position is the centre of the 240 × 240 button.
class Power : public engine::Node {
public:
    using Callback = std::function<void(engine::Node* sender)>;

    static constexpr int FullGauge = 10000;
    static constexpr int ChipCount = 8;
    // Name of each chip of the burst.
    static constexpr const char* ChipName = "Chip";

    static Power* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    // Clamped to 0 .. 10,000.
    void setNumber(int n);
    int getNumber() const { return number; }
    void makeSprite();
    // The gauge has just filled: a flash and a burst of chips.
    void flash();
    void setCallback(Callback callback);

    const engine::Sprite* getBase() const { return base; }
    const engine::Sprite* getFill() const { return fill; }
    const engine::Sprite* getFull() const { return full; }
    const engine::Menu* getButton() const { return button; }
    const engine::Label* getLabel() const { return label; }

protected:
    Power() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addButton();
    void addChip(int d);
    std::mt19937& chipEngine();
    engine::Vec2 centre() const;

    engine::Sprite* base = nullptr;
    engine::Sprite* fill = nullptr;
    engine::Sprite* full = nullptr;
    engine::Menu* button = nullptr;
    engine::Label* label = nullptr;
    Callback callback_;
    int number = 0;
    std::mt19937 chips_;
    bool chipsSeeded_ = false;
};
