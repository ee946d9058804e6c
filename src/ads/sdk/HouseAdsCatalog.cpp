#include "ads/sdk/HouseAdsCatalog.h"

#include <array>

namespace {

const std::array<HouseAdsCatalog::Creative, 3> Banners = {{
    {"Quillamo", "たて・よこ、足して７で消える！", {255, 150, 40}, {214, 84, 0}},
    {"エンドレスモード", "どこまで積み上げられるかな？", {72, 160, 235}, {28, 92, 178}},
    {"実績をあつめよう", "３６個のメダルが待っている", {96, 190, 110}, {38, 128, 62}},
}};

const std::array<HouseAdsCatalog::Creative, 3> Cards = {{
    {"パワーで一掃！", "ゲージがたまったらパワーボタン。\nいちばん多い数字がまとめて消える！",
     {255, 176, 72}, {226, 96, 16}},
    {"連鎖でハイスコア", "消すたびに連鎖がつながって\n得点が何倍にもふくらむ！", {92, 176, 240}, {36, 96, 188}},
    {"ランキングに挑戦", "ベスト１０に記録を残そう。\nめざせ Ｓランク！", {150, 120, 220}, {86, 56, 168}},
}};

template <std::size_t Count>
const HouseAdsCatalog::Creative& pick(const std::array<HouseAdsCatalog::Creative, Count>& entries,
                                      const int creative)
{
    const int count = static_cast<int>(Count);
    return entries[static_cast<std::size_t>(((creative % count) + count) % count)];
}

} // namespace

const HouseAdsCatalog::Creative& HouseAdsCatalog::banner(const int creative)
{
    return pick(Banners, creative);
}

const HouseAdsCatalog::Creative& HouseAdsCatalog::card(const int creative)
{
    return pick(Cards, creative);
}
