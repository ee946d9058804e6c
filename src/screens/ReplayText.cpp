/*
 * Defines the replay viewer's captions and state words, each a pair with the Japanese text first
 * and the English second.
 */
#include "screens/ReplayText.h"

const Text ReplayText::restart{"最初から", "Start"};
// Both texts use the minus sign character, not the ASCII hyphen, so the font needs that glyph.
const Text ReplayText::back10{"−10秒", "−10 s"};
const Text ReplayText::pause{"一時停止", "Pause"};
const Text ReplayText::play{"再生", "Play"};
const Text ReplayText::step{"コマ送り", "Step"};
const Text ReplayText::ahead10{"+10秒", "+10 s"};
const Text ReplayText::playOn{"ここから", "Play on"};
const Text ReplayText::back{"戻る", "Back"};
const Text ReplayText::playing{"再生中", "Playing"};
const Text ReplayText::paused{"一時停止中", "Paused"};
const Text ReplayText::ended{"ゲーム終了", "Game over"};
const Text ReplayText::cleared{"クリア", "Cleared"};
const Text ReplayText::replay{"リプレイ", "Replay"};
