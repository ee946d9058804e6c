#pragma once

#include "ui/Text.h"

// Every caption the screens show, in one table, so that no screen spells a text
// itself. Texts with %s take one number already formatted by Utils::formatNumber.
// Members that happen to share a text stay separate, so one can change alone.
//
// Each member holds its Japanese and its English text and reads as the one of the
// current language (see Text and Language). A new caption gets a member here with
// both texts, Japanese first:
//
//     const Text TextResource::soundOn{"サウンド オン", "Sound On"};
//
// A screen that builds its labels once rebuilds them when the language changes (the
// home screen does so itself), so nothing needs more than the member.
class TextResource {
public:
    static const Text gameName;
    static const Text copyright;
    static const Text yes;
    static const Text no;
    static const Text back;
    static const Text shutdown;
    static const Text shutdownQuestion;
    static const Text operationSelect;
    static const Text standard;
    static const Text endless;
    static const Text gameMode;
    static const Text gameModeSelect;
    static const Text gameDifficulty;
    static const Text gameDifficultySelect;
    static const Text gameSelectAccept;
    static const Text standard_description;
    static const Text endless_description;
    static const Text easy;
    static const Text normal;
    static const Text hard;
    static const Text veryHard;
    static const Text gameStart;
    static const Text returnGame;
    static const Text returnMenu;
    static const Text menuReturnQuestion;
    static const Text retire;
    static const Text retireQuestion;
    static const Text achievementData;
    static const Text achievement_Complete;
    static const Text achievement_PlayerLevel;
    static const Text achievement_PlayCount;
    static const Text achievement_LinesGo;
    static const Text achievement_TotalScore;
    static const Text achievement_ErasedBlocks;
    static const Text achievement_DroppedBlocks;
    static const Text achievement_ErasedBlocksOf7;
    static const Text achievement_DroppedBlocksOf7;
    static const Text achievement_AllClear;
    static const Text achievement_ErasedXBlocksAtOnce;
    static const Text achievement_DroppedXBlocksAtOnce;
    static const Text achievement_ErasedManyBlocks;
    static const Text achievement_DroppedManyBlocks;
    static const Text achievement_HightScore;
    static const Text swipe;
    static const Text swipe_explanation;
    // The gamepad layout line of the operation-mode dialog.
    static const Text touch;
    static const Text touch_explanation;
    static const Text hint_openBrackets;
    static const Text hint_closeBrackets;
    static const Text hint_next_hint;
    static const Text home_icon_operation;
    static const Text home_icon_achievement;
    static const Text home_icon_score;
    static const Text home_icon_help;
    static const Text home_icon_info;
    static const Text home_icon_back;
    static const Text home_icon_exit;
    // The home screen's language switch is captioned with the language it switches
    // to, in that language, so a player who cannot read the current one finds it.
    static const Text home_icon_language;
    static const Text home_icon_sound;
    static const Text home_gameplay;
    static const Text home_suspend_game;
    static const Text home_resume_game;
    static const Text levelup;
    static const Text cumulativeData;
    static const Text highscore;
    static const Text history;
    static const Text cumulative_PlayerLevel;
    static const Text cumulative_PlayCount;
    static const Text cumulative_TotalLines;
    static const Text cumulative_TotalScore;
    static const Text cumulative_ErasedBlocks;
    static const Text cumulative_DroppedBlocks;
    static const Text cumulative_ErasedBlocksOf7;
    static const Text cumulative_DroppedBlocksOf7;
    static const Text cumulative_AllClear;
    static const Text cumulative_ErasedXBlocksAtOnce;
    static const Text cumulative_DroppedXBlocksAtOnce;
    static const Text cumulative_ErasedManyBlocks;
    static const Text cumulative_DroppedManyBlocks;
    static const Text help_title;
    static const Text help_summary_1;
    static const Text help_summary_2;
    static const Text help_summary_3;
    static const Text help_summary_4;
    static const Text help_summary_5;
    static const Text help_special;
    static const Text help_operation;
    static const Text help_swipe;
    static const Text help_touch;
    static const Text help_openBrackets;
    static const Text help_closeBrackets;
    static const Text info_title;
    static const Text info_privacypolicy;
    static const Text info_support;
    static const Text info_review;
    static const Text info_etc;
    static const Text info_about;
    static const Text info_page_unopened;
    static const Text info_page_file;
    // The records that cannot be kept (StoreNotice).
    static const Text store_unwritable;
    static const Text store_unreadable;
    static const Text store_unkeptGame;
    static const Text store_unsavedGame;
    static const Text store_setAside;
};
