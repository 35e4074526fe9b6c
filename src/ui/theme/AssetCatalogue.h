/*
 * Lists the pictures and sounds as rows of macros from which a store generates its getters. Each
 * atlas macro takes two row macros and applies one of them to every row; the sound list takes a
 * single one. The getter macros at the end turn a row into a small member function that calls
 * `getTexture`, `getTextures` or `openSound`, which the expanding class must provide. The compiler
 * does not compare a row's string with the art, so a name that matches no picture shows up only at
 * run time.
 */
#pragma once

// The contract between the views and the art: every named getter of the asset stores, by the atlas that holds
// its picture.
//
//   TEXTURE(getter, name)    `TexturePtr getter()`: the texture of that name; null while it is not held.
//   FRAMES(getter, prefix)   `Textures getter()`: the held textures whose names begin so, in name order.

// clang-format off

/// Held for the whole run.
#define FRETZEL_GENERAL_ATLAS(TEXTURE, FRAMES) \
    FRAMES(preloaderTextures, "preloader") \
    TEXTURE(closeBtn, "x_normal") \
    TEXTURE(closeBtnHover, "x_pressed") \
    TEXTURE(backArrow, "backArrow") \
    TEXTURE(backArrowPressed, "backArrow_pressed") \
    TEXTURE(leftArrow, "left_arrow") \
    TEXTURE(rightArrow, "right_arrow") \
    TEXTURE(generalPlay, "play_normal") \
    TEXTURE(generalPause, "pause") \
    TEXTURE(loginGuitar, "Guitar") \
    TEXTURE(share, "share") \
    TEXTURE(headPhones, "12_hardware_headphones") \
    TEXTURE(redCircle, "red_circle")

/// The player screen.
#define FRETZEL_PLAYER_ATLAS(TEXTURE, FRAMES) \
    /* Header and playing controls */ \
    TEXTURE(playerLessonsMenuNormal, "lessons_menu_normal") \
    TEXTURE(playerLessonsMenuPressed, "lessons_menu_pressed") \
    TEXTURE(playerPlaySkin, "pause_skin_normal") \
    TEXTURE(playerPauseSkin, "pause_skin") \
    TEXTURE(playerPlayNormal, "play_normal") \
    TEXTURE(playerPlayPressed, "play_pressed") \
    TEXTURE(playerPause, "pause") \
    TEXTURE(playerRewNormalSkin, "left_rewind_skin") \
    TEXTURE(playerRewPressedSkin, "left_rewind_pressed_skin") \
    TEXTURE(playerRewNormal, "rewind_normal") \
    TEXTURE(playerRewPressed, "rewind_pressed") \
    TEXTURE(playerEqulaizerNormal, "equlaizer_normal") \
    TEXTURE(tunerIcon, "tuner_icon") \
    TEXTURE(tunerIconPressed, "tuner_glow") \
    /* Tempo selector */ \
    TEXTURE(playerMetronomeButton, "metronome_bck_withIcon") \
    TEXTURE(playerTempoButtonLeft, "button_left") \
    TEXTURE(playerTempoButtonLeftDown, "button_left_click") \
    TEXTURE(playerTempoButtonMiddle, "button_middle_regular") \
    TEXTURE(playerTempoButtonMiddleDown, "button_middle_click") \
    TEXTURE(playerTempoButtonRight, "buttons_right") \
    TEXTURE(playerTempoButtonRightDown, "buttons_right_click") \
    /* Theme looks */ \
    TEXTURE(playerSkipTune, "skip_tuning") \
    TEXTURE(playerSettingCalloutLineBlack, "settings_bar_fullLength_back") \
    TEXTURE(playerSettingCalloutLineGreen, "settings_bar_fullLengthLight") \
    TEXTURE(playerSettingCalloutRoundController, "round_controller") \
    /* Screen and lesson list */ \
    TEXTURE(top_header_grad_bm, "top_header_grad") \
    TEXTURE(playerGrayTexture, "gray_texture") \
    TEXTURE(lessonsNavigationBG, "Lessons_Navigation_BG") \
    /* Settings callout */ \
    TEXTURE(playerSettingCalloutBack, "settings_bck") \
    TEXTURE(playerCalloutMic, "mic") \
    TEXTURE(playerCalloutVolume, "volume") \
    /* Score panel */ \
    TEXTURE(playerScoreBack, "score_flah_sprite_seat") \
    TEXTURE(playerTopFlag, "top_flah") \
    /* Lesson rows, status pictures */ \
    TEXTURE(playerStartBlue, "startBlue") \
    TEXTURE(playerStartGreen, "startGreen") \
    TEXTURE(playerStartGrey, "startGrey") \
    TEXTURE(playerMidBlue, "midBlue") \
    TEXTURE(playerMidGreen, "midGreen") \
    TEXTURE(playerMidGrey, "midGrey") \
    TEXTURE(playerEndBlue, "endBlue") \
    TEXTURE(playerEndGrey, "endGrey") \
    TEXTURE(playerStartHalf, "startHalf") \
    TEXTURE(playerStartHalfGreen, "startrHalfGreen") \
    TEXTURE(playerMidHalf, "midHalf") \
    TEXTURE(playerMidHalfGreen, "midHalfGreen") \
    TEXTURE(playerOpenBlue, "openBlue") \
    TEXTURE(playerOpenGreen, "openGreen") \
    TEXTURE(playerOpenGrey, "openGrey") \
    TEXTURE(playerOpencetrifiedBlue, "opencertifiedBlue") \
    TEXTURE(playerOpencetrifiedGrey, "opencertifiedGrey") \
    /* Lesson rows, mode icons */ \
    TEXTURE(playerPickIcon, "pickIcon") \
    TEXTURE(playerPracticeIcon, "practiceIcon") \
    TEXTURE(playerHandIcon, "handIcon") \
    /* Note lane, strings */ \
    TEXTURE(playerStringE, "String_E") \
    TEXTURE(playerStringA, "String_A") \
    TEXTURE(playerStringD, "String_D") \
    TEXTURE(playerStringG, "String_G") \
    TEXTURE(playerStringB, "String_B") \
    TEXTURE(playerStringSmallE, "String_e_small") \
    /* Note lane, target line and group arrows */ \
    TEXTURE(playerTargetZone, "targetZone") \
    TEXTURE(playerBlueTriangle, "small_blue_triangle") \
    TEXTURE(playerUpArrow, "up_arrow") \
    TEXTURE(playerDownArrow, "down_arrow") \
    /* Note lane, bubbles by finger */ \
    TEXTURE(playerBubbleBlack, "bubble_black") \
    TEXTURE(playerBubbleP, "bubble_P") \
    TEXTURE(playerBubbleI, "bubble_I") \
    TEXTURE(playerBubbleM, "bubble_M") \
    TEXTURE(playerBubbleA, "bubble_A") \
    TEXTURE(playerBubbleC, "bubble_C") \
    TEXTURE(playerBubbleBlackCircled, "bubble_black_circled") \
    TEXTURE(playerBubblePCircled, "bubble_P_circled") \
    TEXTURE(playerBubbleICircled, "bubble_I_circled") \
    TEXTURE(playerBubbleMCircled, "bubble_M_circled") \
    TEXTURE(playerBubbleACircled, "bubble_A_circled") \
    TEXTURE(playerBubbleCCircled, "bubble_C_circled") \
    TEXTURE(playerBubbleMiss, "bubble_MISS") \
    /* Note lane, hit bursts */ \
    FRAMES(playerBlueBlast, "master_blue") \
    FRAMES(playerPurpleBlast, "master_purpple") \
    FRAMES(playerPinkBlast, "master_pink") \
    FRAMES(playerOrangeBlast, "master_orange") \
    FRAMES(playerGreenBlast, "master_green") \
    /* Fingering diagram */ \
    TEXTURE(playerFretboard, "fretboard") \
    TEXTURE(playerSarig, "sarig") \
    TEXTURE(playerStringEFret, "String_E_fretboard") \
    TEXTURE(playerStringAFret, "String_A_fretboard") \
    TEXTURE(playerStringDFret, "String_D_fretboard") \
    TEXTURE(playerStringGFret, "String_G_fretboard") \
    TEXTURE(playerStringBFret, "String_B_fretboard") \
    TEXTURE(playerStringSmallEFret, "String_e_small_fretboard") \
    TEXTURE(playerFingerprintBlue, "fingerprint_blue") \
    TEXTURE(playerFingerprintGreen, "fingerprint_green") \
    TEXTURE(playerFingerprintOrange, "fingerprint_orange") \
    TEXTURE(playerfingerprintPink, "fingerprint_pink") \
    /* Side panels */ \
    TEXTURE(playerSoundHole, "soundHole") \
    TEXTURE(playerHideFrets, "hide_frets") \
    TEXTURE(playerShowFrets, "show_frets") \
    TEXTURE(playerLeftHand, "left_hand") \
    TEXTURE(playerLeftPick, "pick_left") \
    TEXTURE(playerRightHand, "right_hand")

/// The welcome and login screens.
#define FRETZEL_LOGIN_ATLAS(TEXTURE, FRAMES) \
    TEXTURE(loginLogo, "logo") \
    TEXTURE(loginFacebookButtonIcon, "facebook_icon_divider")

/// The market screen and its popups.
#define FRETZEL_MARKET_ATLAS(TEXTURE, FRAMES) \
    TEXTURE(marketMainRibbon, "main_ribbon") \
    TEXTURE(marketArrowRibbon, "arrow_ribbon") \
    TEXTURE(marketLevelIndicator, "level_indicator") \
    TEXTURE(marketSettingsIcon, "settings_icon") \
    TEXTURE(marketCoursePopupButton, "long_arrow") \
    TEXTURE(marketCoursePopupButtonPressed, "long_arrow_pressed") \
    TEXTURE(marketFlagBlue0, "flagBlue0") \
    TEXTURE(marketFlagBlue1, "flagBlue1") \
    TEXTURE(marketFlagBlue2, "flagBlue2") \
    TEXTURE(marketFlagBlue3, "flagBlue3") \
    TEXTURE(marketFlagGreen, "flagGreen") \
    TEXTURE(marketPersonIcon, "avatarIcon") \
    FRAMES(marketGuitarLevels, "Guitar_Fretzel_Icon")

/// The results screen.
#define FRETZEL_PLAYEND_ATLAS(TEXTURE, FRAMES) \
    /* Background and ribbon */ \
    TEXTURE(playEndMainRibbon, "main_ribbon") \
    TEXTURE(playEndTailRibbonLeft, "tail_ribbon_left") \
    TEXTURE(playEndTailRibbonRight, "tail_ribbon_right") \
    TEXTURE(playEndTopWhiteFlag, "top_white_flag") \
    TEXTURE(playEndBottomBigFlag, "bottom_big_flag") \
    /* Score lines */ \
    TEXTURE(playEndTarget, "target") \
    TEXTURE(playEndHeart, "heart") \
    TEXTURE(playEndHit, "hit") \
    TEXTURE(playEndIconRibbon, "icon_ribbon") \
    TEXTURE(playEndScoreLightBlueArrow, "score_light_blue_arrow") \
    /* Total score */ \
    TEXTURE(playEndNormalScoreBlueBg, "normal_score_blue_bg") \
    TEXTURE(playEndBonusBg, "bonus_bg") \
    TEXTURE(playEndPlusIcon, "plus_icon") \
    TEXTURE(playEndStarBonusIcon, "star_bonus_icon") \
    TEXTURE(playEndSumIcon, "sum_icon") \
    TEXTURE(playEndTotalSumLightBlueBg, "total_sum_light_blue_bg") \
    TEXTURE(playEndTotalScoreGreyFlag, "total_score_grey_flag") \
    /* Outcome badge chosen by the end-of-lesson model */ \
    TEXTURE(playEndYellowVCompleteBadge, "yellow_V_complete_badge") \
    TEXTURE(playEndThumbsUpBadge, "thumbs_up_badge") \
    TEXTURE(playEndRedThumbsIncompleteBadge, "red_thumbs_incomplete_badge")

/// The guided tuner; these are getters of `ITunerAssets`.
#define FRETZEL_TUNER_ATLAS(TEXTURE, FRAMES) \
    TEXTURE(rightGrayBg, "general/right_grey_bg") \
    TEXTURE(head3d, "general/head_3d") \
    TEXTURE(chordBlueFlag, "general/chord_blue_head_top_flag") \
    TEXTURE(blueFlatCircle, "general/blue_flat_circle") \
    TEXTURE(topBlackFlag, "general/top_black_txt_flag") \
    FRAMES(tunePegs, "head_tunecog_blue_asstes/tunecog_seq_1/TuningCog") \
    TEXTURE(pegsInstructionsBG, "head_tunecog_blue_asstes/tight_it_assets/tight_it_bg") \
    TEXTURE(turnTunePegArrowBg, "head_tunecog_blue_asstes/tight_it_assets/turn_tunepag_arrow_bg") \
    TEXTURE(tightItTriangle, "head_tunecog_blue_asstes/tight_it_assets/tight_it_triangle") \
    TEXTURE(pegTurnBlueArrow, "head_tunecog_blue_asstes/tight_it_assets/turn_tunepag_arrow") \
    TEXTURE(pegTurnBlueArrowCW, "head_tunecog_blue_asstes/tight_it_assets/turn_tunepag_arrow_cw") \
    TEXTURE(blueConnector, "head_tunecog_blue_asstes/head_blue_strings/connector_blue") \
    TEXTURE(blueLine, "head_tunecog_blue_asstes/head_blue_strings/string_line_head") \
    FRAMES(stringStrum, "strum/strum") \
    TEXTURE(whiteCenterImage, "center_white_popup/center_popup") \
    FRAMES(centerPopup, "center_white_popup/center") \
    TEXTURE(bottomDarkGrayBg, "bottom_toolbar/bottom_dark_grey_bg") \
    TEXTURE(sargelStripesRight, "bottom_toolbar/gradiant_sargel_640_px") \
    TEXTURE(sargelStripesLeft, "bottom_toolbar/gradiant_sargel_640_px_left") \
    TEXTURE(centerGreenLine, "bottom_toolbar/green_line_tall_center") \
    TEXTURE(bluePick, "bottom_toolbar/blue_pick") \
    TEXTURE(greenPick, "bottom_toolbar/green_pick") \
    TEXTURE(redPick, "bottom_toolbar/red_pick") \
    TEXTURE(redLineGradiantLeft, "bottom_toolbar/red_line_gradiant_left") \
    TEXTURE(redLineGradiantRight, "bottom_toolbar/red_line_gradiant_right") \
    FRAMES(whitePic, "bottom_toolbar/white_pic/white_pic")

/// `SoundPtr getter()`: a new sound made from the embedded file.
#define FRETZEL_SOUNDS(SOUND) \
    /* The tuner's voice: each string's prompt names it as the one to tune next */ \
    SOUND(low_E_string, "good_low_E_string.mp3") \
    SOUND(A_string, "good_A_string.mp3") \
    SOUND(D_string, "good_D_string.mp3") \
    SOUND(G_string, "good_G_string.mp3") \
    SOUND(B_string, "good_B_string.mp3") \
    SOUND(high_e_string, "good_high_e_string.mp3") \
    SOUND(startTuning, "start_tuning.mp3") \
    SOUND(endTuning, "end_tuning.mp3") \
    /* The outcome of a lesson */ \
    SOUND(failCls, "Fretzel_Failure.mp3") \
    SOUND(successCls, "Fretzel_Success_.mp3")

// How a store turns the rows into its members.
#define FRETZEL_TEXTURE_GETTER(getter, name) [[nodiscard]] TexturePtr getter() const { return getTexture(name); }
// `FRAMES(playerBlueBlast, "master_blue")` becomes a member `playerBlueBlast()` that returns
// `getTextures("master_blue")`. The string is a prefix and not a full name: a new picture in reach
// of the store whose name begins with `master_blue` would join that sequence, at the place its
// name gives it. Numbered frames therefore need names that sort in playing order; as text, `10`
// comes before `2`, while `02` comes before `10`.
#define FRETZEL_FRAMES_GETTER(getter, prefix) [[nodiscard]] Textures getter() const { return getTextures(prefix); }
// `SOUND(startTuning, "start_tuning.mp3")` becomes a member `startTuning()` that returns
// `openSound("start_tuning.mp3")`. Two calls give two separate sounds, so a caller that wants to
// stop what it started must keep the pointer it got. This macro is passed to `FRETZEL_SOUNDS`
// directly: that list has one parameter, whereas `FRETZEL_GETTERS` hands over two arguments.
#define FRETZEL_SOUND_GETTER(getter, file) [[nodiscard]] SoundPtr getter() const { return openSound(file); }
// Used in a class body. `FRETZEL_GETTERS(FRETZEL_LOGIN_ATLAS)` first becomes the atlas macro with
// the two getter macros as arguments, and then the members `loginLogo()` and
// `loginFacebookButtonIcon()`. Getter names must differ among the atlases that one class expands,
// but picture names may repeat: `generalPlay` and `playerPlayNormal` both ask for `play_normal`.
// In the lists, each row but the last needs its closing backslash, and remarks between rows must
// be block comments, since a line comment would swallow all the rows joined after it.
#define FRETZEL_GETTERS(ATLAS) ATLAS(FRETZEL_TEXTURE_GETTER, FRETZEL_FRAMES_GETTER)

// clang-format on
