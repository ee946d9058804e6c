/*
 * Keeps the texts and gradient colours of the banners and the cards in two fixed tables, next to
 * the captions the ads share. banner() and card() wrap the creative number into their table, so
 * callers can keep counting without knowing its length. The references they return point into
 * static tables and need no release.
 */
#include "ads/sdk/HouseAdsCatalog.h"

#include <array>

namespace {

// In each Text the Japanese wording comes first, then the English.
const std::array<HouseAdsCatalog::Creative, 3> Banners = {{
    {{"Quillamo", "Quillamo"},
     {"たて・よこ、足して７で消える！", "Add up to 7 across or down to clear!"},
     {255, 150, 40},
     {214, 84, 0}},
    {{"エンドレスモード", "Endless Mode"},
     {"どこまで積み上げられるかな？", "How long can you hold out?"},
     {72, 160, 235},
     {28, 92, 178}},
    {{"実績をあつめよう", "Collect Achievements"},
     {"３６個のメダルが待っている", "36 medals are waiting for you"},
     {96, 190, 110},
     {38, 128, 62}},
}};

const std::array<HouseAdsCatalog::Creative, 3> Cards = {{
    {{"パワーで一掃！", "Power Sweep!"},
     {"ゲージがたまったらパワーボタン。\nいちばん多い数字がまとめて消える！",
      "Gauge full? Tap the power button\nand the most common number goes!"},
     {255, 176, 72},
     {226, 96, 16}},
    {{"連鎖でハイスコア", "Build Chains!"},
     {"消すたびに連鎖がつながって\n得点が何倍にもふくらむ！", "Erase shot after shot\nand watch your points multiply!"},
     {92, 176, 240},
     {36, 96, 188}},
    {{"ランキングに挑戦", "Top the Rankings"},
     {"ベスト１０に記録を残そう。\nめざせ Ｓランク！", "Get your game into the top 10.\nAim for an S rank!"},
     {150, 120, 220},
     {86, 56, 168}},
}};

template <std::size_t Count>
const HouseAdsCatalog::Creative& pick(const std::array<HouseAdsCatalog::Creative, Count>& entries,
                                      const int creative)
{
    // The count is an int so that negative numbers wrap too: with three entries 4 gives 1, and -1
    // gives -1 + 3 = 2. An unsigned count would first convert -1 to a huge value.
    const int count = static_cast<int>(Count);
    return entries[static_cast<std::size_t>(((creative % count) + count) % count)];
}

} // namespace

const Text HouseAdsCatalog::mark{"PR", "AD"};
const Text HouseAdsCatalog::play{"あそぶ", "Play"};
const Text HouseAdsCatalog::close{"とじる", "Close"};

const HouseAdsCatalog::Creative& HouseAdsCatalog::banner(const int creative)
{
    return pick(Banners, creative);
}

const HouseAdsCatalog::Creative& HouseAdsCatalog::card(const int creative)
{
    return pick(Cards, creative);
}
