/*
 * Hands out the hint panel's tips one at a time, in shuffled runs. The table holds each title and
 * text in both languages, and a separate array of indices is shuffled in its place, so the table
 * itself stays constant. A cursor shared by both functions walks that array: get() reshuffles when
 * the cursor is before the start or past the end, then steps it, and position() reports it. All of
 * this state belongs to the process, so a run carries on when the panel is opened again.
 */
#include "ui/TipsResource.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "rules/SeedSource.h"

namespace {

// Each pair is title, then text, with Japanese before English in both. The line breaks are set by
// hand within the strings. TipsResource::count fixes the table's size and the range of indices
// drawn, so it has to change together with the entries.
const std::array<TipsResource::BilingualTip, TipsResource::count> tips = {{
    {{"操作設定", "Controls"},
     {"はじめはわかりやすい『スワイプ操作』で練習しよう。\n"
      "ゲームに慣れたらすばやく操作できる\u3000『タップ操作』を試してみよう。",
      "Start with the easy “Swipe” controls.\n"
      "Once you know the game, try the faster “Touch” controls."}},
    {{"スコア画面", "Score Screen"},
     {"ゲームモードごとのハイスコアランキングや、これまでのプレイの累計データを確認できる。",
      "See each mode's high scores\n"
      "and the totals of all your games."}},
    {{"アチーブメント", "Achievements"},
     {"さまざまなアチーブメントが用意されている。プレイする目標にしよう。\n"
      "腕に自身のある人は、ぜひコンプリートを目指してほしい。",
      "Lots of achievements await you:\n"
      "make them your goals.\n"
      "Skilled? Go for all of them!"}},
    {{"中断", "Suspend"},
     {"ゲームを途中で終了しても、状態は保存されている。\n"
      "次にゲームをプレイするときは、中断した状態から再開できる。",
      "Leave a game halfway and it is kept.\n"
      "Next time you play, you carry on right where you stopped."}},
    {{"プレイヤーレベル", "Player Level"},
     {"ゲームをプレイするごとに経験値を獲得できる。\n"
      "経験値が一定以上になるとプレイヤーレベルが上がる。",
      "Every game earns experience.\n"
      "Earn enough to level up."}},
    {{"経験値", "Experience"},
     {"経験値はスコアとランクにより決まる。\n"
      "ランクが高いほど、獲得できる経験値も多くなる。",
      "Score and rank set the experience.\n"
      "A higher rank earns you more."}},
    {{"ランク", "Rank"},
     {"ゲーム終了時に表示されるランクはゲームの『上手さ』を表している。\n"
      "少ない手数で多くのブロックを処理したり、スコアを獲得すると上がる。",
      "Your end-of-game rank shows how\n"
      "well you played: handle many\n"
      "blocks in few moves, score high."}},
    {{"あせらずに", "Take Your Time"},
     {"ブロックを操作しなければゲームは進まない。\n"
      "じっくり考えてから操作しよう。",
      "The game only moves when you do.\n"
      "Think first, then make your move."}},
    {{"ボーナス", "Bonus"},
     {"ブロックを連続で消すことで獲得できるスコアが倍増する。\n"
      "５連続以上で消しているときに限り、追加のボーナスが発生する。",
      "Erasing shot after shot multiplies\n"
      "your points. A chain of 5 or more\n"
      "earns an extra bonus."}},
    {{"大量消し", "Mass Erase"},
     {"一度に多くのブロックを同時に消すと\u3000『大量消し』ボーナスが獲得できる。\n"
      "数字の小さいブロックが並んでいるときが狙い目だ。",
      "Erase many blocks at once for a\n"
      "“Mass Erase” bonus.\n"
      "Look for rows of small numbers."}},
    {{"大量落下", "Mass Drop"},
     {"一度に多くのブロックを同時に落とすと『大量落下』ボーナスが獲得できる。\n"
      "ブロックの消し方を工夫して、なるべく多くのブロックを落下させよう。",
      "Drop many blocks at once for a\n"
      "“Mass Drop” bonus: plan your\n"
      "erasing to bring lots down."}},
    {{"全消し", "All Clear"},
     {"すべてのブロックを消せば『全消し』となりボーナスが獲得できる。\n"
      "チャンスを見逃さずに、積極的に狙っていこう。",
      "Clear the whole board for a bonus!\n"
      "Watch for the chance and go for it!"}},
    {{"１２３", "1, 2, 3"},
     {"数字の小さいブロックは消せる組み合わせが多い。無駄にしないように注意しよう。"
      "すぐに消さずに温存しておく方が良い場合もある。",
      "Small numbers make many sums: don't waste them.\n"
      "Sometimes it pays to save them."}},
    {{"４５６", "4, 5, 6"},
     {"数字の大きいブロックは消せる組み合わせが少ない。\n"
      "放置すると邪魔になるので手早く処理しよう。",
      "Big numbers make few sums.\n"
      "Left alone they get in the way, so deal with them quickly."}},
    {{"７", "7"},
     {"消しづらい７をうまく処理することがゲーム上達への道。\n"
      "優先的に処理することを考えよう。",
      "Handling the hard-to-erase 7s well is the way to get better.\n"
      "Think about clearing them first."}},
    {{"迫り出し猶予", "Next Line"},
     {"ゲームが進むほど、迫り出すまでに発射できる回数は少なくなる。\n"
      "猶予は矢印のアイコンの数字で分かる。",
      "The further you get, the fewer\n"
      "shots before a new line pushes in.\n"
      "The arrow icon shows how many."}},
}};

std::array<int, TipsResource::count> order;
int current = -1;

// The engine is built on the first call, so the seed is drawn when the first tip is asked for and
// not during static initialisation.
std::mt19937& shuffler()
{
    static std::mt19937 engine(SeedSource::draw());
    return engine;
}

} // namespace

TipsResource::Tip TipsResource::get()
{
    // The indices 0 to 15 are filled in just once. Later runs shuffle the order left by the
    // previous run, which is still a permutation, so no tip can be lost or doubled.
    if (current < 0) {
        std::iota(order.begin(), order.end(), 0);
    }
    if (current < 0 || current >= count) {
        std::shuffle(order.begin(), order.end(), shuffler());
        current = 0;
    }
    // The cursor steps past the tip as it is read: after the first call it is 1, after the
    // sixteenth 16, and the seventeenth call finds it equal to count and starts a new run.
    const BilingualTip& tip = tips[order[current++]];
    return {tip.first.get(), tip.second.get()};
}

int TipsResource::position()
{
    return current;
}
