/*
 * Defines the captions of the settings and key binding screens as pairs, Japanese first and
 * English second. Each pair only points at its literals and picks one when read, so a caption
 * follows the language current at that moment.
 */
#include "ui/SettingsText.h"

const Text SettingsText::title{"設定", "Settings"};
const Text SettingsText::effectsVolume{"効果音の音量", "Effects volume"};
const Text SettingsText::musicVolume{"音楽の音量", "Music volume"};
const Text SettingsText::mute{"消音 (M キー)", "Mute (M key)"};
const Text SettingsText::repeatDelay{"長押し移動の開始", "Held move: delay"};
const Text SettingsText::repeatRate{"長押し移動の間隔", "Held move: rate"};
const Text SettingsText::reducedMotion{"動きを減らす", "Reduced motion"};
const Text SettingsText::palette{"ブロックの色", "Block colours"};
// The same words as gamepadStandard, kept apart so that either can be reworded alone.
const Text SettingsText::paletteStandard{"標準", "Standard"};
const Text SettingsText::paletteColourBlind{"色覚サポート", "Colour-blind"};
const Text SettingsText::paletteHighContrast{"ハイコントラスト", "High contrast"};
const Text SettingsText::pauseOnFocusLoss{"ウィンドウ外で一時停止", "Pause when the window loses focus"};
const Text SettingsText::gamepadLayout{"ゲームパッドの A/B", "Gamepad A/B"};
const Text SettingsText::gamepadStandard{"標準", "Standard"};
const Text SettingsText::gamepadSwapped{"入れ替え", "Swapped"};
const Text SettingsText::on{"オン", "On"};
const Text SettingsText::off{"オフ", "Off"};
const Text SettingsText::bindings{"キーとパッドの割り当て", "Keys and gamepad"};
const Text SettingsText::open{"変更", "Change"};
const Text SettingsText::keys{"キー", "Keys"};
const Text SettingsText::pad{"パッド", "Pad"};
const Text SettingsText::change{"変更", "Change"};
const Text SettingsText::add{"追加", "Add"};
const Text SettingsText::restoreDefaults{"初期設定に戻す", "Restore defaults"};
// Both languages need exactly one %s, for the action's name.
const Text SettingsText::capturePrompt{"「%s」に使うキーかパッドのボタンを押してください\n\n(Esc でキャンセル)",
                                       "Press a key or a pad button for\n\"%s\"\n\n(Esc cancels)"};
// The arguments are filled in by position, key first and action second, so a rewording in either
// language must keep that order.
const Text SettingsText::captureTaken{"「%s」は「%s」に使われています\nほかのキーを押してください",
                                      "%s is already used for \"%s\".\nPress another key or button."};
