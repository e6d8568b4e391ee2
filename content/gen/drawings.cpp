// drawings.cpp - the names the data files use for the drawing functions.
#include <stdlib.h>

#include "gen/draws.h"
#include "gen/gen.h"

// Maps the drawing names used by the data files to the functions that paint them, and decodes the
// frame argument of animated drawings. The table is private to this source file, so other code
// reaches an entry through FindDrawing, which hands back a pointer into it. A name here is a
// contract with the data: renaming an entry means changing the data that uses it, and a new
// drawing needs both a declaration in draws.h and a row here. FrameTime does not touch the table;
// it turns the text argument of a drawing into a frame number, a frame count and an animation
// time.
static const DrawingDef drawings[] = {
    // logo.mot
    {"vantrel_logo", DrawVantrelLogo},
    {"vantrel_emblem", DrawVantrelEmblem},
    {"vantrel_wordmark", DrawVantrelWordmark},
    {"white", DrawPlainWhite},
    // world1_1.mot, world1_2.mot
    {"field_dusk", DrawFieldDusk},
    {"field_arena", DrawFieldArena},
    // avt_1000.mot
    {"champ_head", DrawChampHead},
    {"champ_torso", DrawChampTorso},
    {"champ_pelvis", DrawChampPelvis},
    {"champ_upper_arm", DrawChampUpperArm},
    {"champ_forearm", DrawChampForearm},
    {"champ_thigh", DrawChampThigh},
    {"champ_shin", DrawChampShin},
    {"champ_sword", DrawChampSword},
    {"champ_shield", DrawChampShield},
    {"champ_cape", DrawChampCape},
    {"champ_slash", DrawChampSlash},
    // FX.mot
    {"fx_aura", DrawFxAura},
    {"fx_channel", DrawFxChannel},
    {"fx_burn", DrawFxBurn},
    {"fx_poison", DrawFxPoison},
    {"fx_icechain", DrawFxIceChain},
    {"fx_freeze", DrawFxFreeze},
    {"fx_shatter", DrawFxShatter},
    {"fx_slow", DrawFxSlow},
    {"fx_stun", DrawFxStun},
    {"fx_spark", DrawFxSpark},
    {"fx_mark", DrawFxMark},
    {"fx_coin", DrawFxCoin},
    {"fx_twinkle", DrawFxTwinkle},
    {"fx_ring", DrawFxRing},
    {"fx_column", DrawFxColumn},
    {"fx_sparkles", DrawFxSparkles},
    {"fx_burrow", DrawFxBurrow},
    {"fx_dust", DrawFxDust},
    {"fx_emerge", DrawFxEmerge},
    {"fx_charm", DrawFxCharm},
    {"fx_ball", DrawFxBall},
    {"fx_shock", DrawFxShock},
    // the skeleton host
    {"skel_head", DrawSkelHead},
    {"skel_torso", DrawSkelTorso},
    {"skel_pelvis", DrawSkelPelvis},
    {"skel_upper_arm", DrawSkelUpperArm},
    {"skel_forearm", DrawSkelForearm},
    {"skel_thigh", DrawSkelThigh},
    {"skel_shin", DrawSkelShin},
    // arms and gear
    {"arm_sword", DrawArmSword},
    {"arm_axe", DrawArmAxe},
    {"arm_spear", DrawArmSpear},
    {"arm_javelin", DrawArmJavelin},
    {"arm_bow", DrawArmBow},
    {"arm_dagger", DrawArmDagger},
    {"arm_pick", DrawArmPick},
    {"arm_club", DrawArmClub},
    {"arm_staff", DrawArmStaff},
    {"arm_banner", DrawArmBanner},
    {"arm_stick", DrawArmStick},
    {"arm_shield", DrawArmShield},
    {"arm_quiver", DrawArmQuiver},
    {"arm_cape", DrawArmCape},
    {"arm_drum", DrawArmDrum},
    {"arm_keg", DrawArmKeg},
    // the player's soldiers
    {"troop_head", DrawTroopHead},
    {"troop_torso", DrawTroopTorso},
    {"troop_pelvis", DrawTroopPelvis},
    {"troop_upper_arm", DrawTroopUpperArm},
    {"troop_forearm", DrawTroopForearm},
    {"troop_thigh", DrawTroopThigh},
    {"troop_shin", DrawTroopShin},
    // wolves and barricades
    {"wolf_body", DrawWolfBody},
    {"wolf_head", DrawWolfHead},
    {"wolf_tail", DrawWolfTail},
    {"wolf_leg", DrawWolfLeg},
    {"barr_stake", DrawBarrStake},
    {"barr_plank", DrawBarrPlank},
    {"barr_spike", DrawBarrSpike},
    // missiles
    {"miss_arrow", DrawMissArrow},
    {"miss_javelin", DrawMissJavelin},
    {"miss_axe", DrawMissAxe},
    {"miss_cloud", DrawMissCloud},
    {"miss_orb", DrawMissOrb},
    {"miss_fireball", DrawMissFireball},
    {"miss_bolt", DrawMissBolt},
    {"miss_wave", DrawMissWave},
    {"miss_body", DrawMissBody},
    {"miss_dust", DrawMissDust},
    {"miss_blast", DrawMissBlast},
    {"miss_spear", DrawMissSpear},
    {"miss_firespear", DrawMissFireSpear},
    {"miss_fireburst", DrawMissFireBurst},
    {"miss_tornado", DrawMissTornado},
    {"miss_ring", DrawMissRing},
    {"miss_spikes", DrawMissSpikes},
    // menu.mot
    {"menu_stat_panel", DrawMenuStatPanel},
    {"menu_stat_icon", DrawMenuStatIcon},
    {"menu_arrow", DrawMenuArrow},
    {"menu_drop", DrawMenuDrop},
    {"menu_shield_mark", DrawMenuShieldMark},
    {"menu_buff_icon", DrawMenuBuffIcon},
    {"menu_flag_button", DrawMenuFlagButton},
    {"menu_frame", DrawMenuFrame},
    {"menu_bar", DrawMenuBar},
    {"menu_side_button", DrawMenuSideButton},
    {"menu_emblem", DrawMenuEmblem},
    {"menu_stage_plate", DrawMenuStagePlate},
    {"menu_button_plate", DrawMenuButtonPlate},
    {"menu_answer", DrawMenuAnswer},
    {"menu_label", DrawMenuLabel},
    {"menu_mark", DrawMenuMark},
    {"menu_page_frame", DrawMenuPageFrame},
    {"menu_page_button", DrawMenuPageButton},
    {"item_icon", DrawItemIcon},
    {"hud_piece", DrawHudPiece},
    {"hud_skill_icon", DrawHudSkillIcon},
    {"hud_troop_icon", DrawHudTroopIcon},
    // worldmap_00.mot and the map's pictures
    {"world_map", DrawWorldMapPicture},
    {"world_spot", DrawWorldSpot},
    {"fortune_chest", DrawFortuneChest},
    // tutorial.mot
    {"tuto_guide", DrawTutoGuide},
    {"tuto_balloon", DrawTutoBalloon},
    {"tuto_piece", DrawTutoPiece},
    // iconui.mot
    {"enemy_portrait", DrawEnemyPortrait},
    // play.mot
    {"num_digit", DrawNumDigit},
    {"num_sign", DrawNumSign},
    {"play_mark_arrow", DrawPlayMarkArrow},
    {"play_marker", DrawPlayMarker},
    {"play_finger", DrawPlayFinger},
    {"play_shadow", DrawPlayShadow},
    {"play_debris", DrawPlayDebris},
    {"play_fog", DrawPlayFog},
    {"play_exit_lock", DrawPlayExitLock},
    {"play_hit_mark", DrawPlayHitMark},
    {"play_tower", DrawPlayTower},
    // clear.mot, gameover.mot, ending.mot, event.mot, title.mot
    {"clear_banner", DrawClearBanner},
    {"clear_panel", DrawClearPanel},
    {"clear_label", DrawClearLabel},
    {"clear_button", DrawClearButton},
    {"bottom_frame", DrawBottomFrame},
    {"screen_banner", DrawScreenBanner},
    {"start_banner", DrawStartBanner},
    {"battle_sign", DrawBattleSign},
    {"over_banner", DrawOverBanner},
    {"over_title", DrawOverTitle},
    {"over_decor", DrawOverDecor},
    {"ending_scene", DrawEndingScene},
    {"curtain", DrawCurtain},
    {"curtain_mirrored", DrawCurtainMirrored},
    {"blood_frame", DrawBloodFrame},
    // the screens before the game: title.mot, the title arrows and options panel
    // of menu.mot, the intro's pictures of event.mot
    {"title_backdrop", DrawTitleBackdrop},
    {"title_start", DrawTitleStart},
    {"title_name", DrawTitleName},
    {"title_ribbon", DrawTitleRibbon},
    {"title_banner", DrawTitleBanner},
    {"title_ground", DrawTitleGround},
    {"title_arrow", DrawTitleArrow},
    {"option_piece", DrawOptionPiece},
    {"intro_backdrop", DrawIntroBackdrop},
    {"intro_picture", DrawIntroPicture},
    {"intro_panel", DrawIntroPanel},
    {"intro_letters", DrawIntroLetters},
};

// Looks a drawing up by its exact, case-sensitive name with a linear scan from the top, so if two
// rows shared a name the earlier one would win. The result points into the static table: it stays
// valid for the whole run and must not be freed.
const DrawingDef* FindDrawing(const std::string& name) {
    // The loop variable has to be a reference, because its address is returned; a copy would leave
    // the caller with a dangling pointer.
    for (const DrawingDef& d : drawings)
        if (name == d.name) return &d;
    // An unknown name, the empty one included, gives null, so callers must test the result before
    // using it.
    return nullptr;
}

// Splits the argument at its first slash and first colon. For example "3/8:ice" gives frame 3,
// frames 8, variant "ice" and returns 3/7, about 0.43. Each of the three output pointers may be
// null when the caller has no use for that part.
double FrameTime(const std::string& arg, int* frame, int* frames, std::string* variant) {
    // atoi stops at the first character that is not part of a number, so "3/8:ice" reads as 3
    // without cutting the string first. An empty argument or one that starts with a letter reads
    // as 0, and without a slash the count stays 1.
    int k = atoi(arg.c_str()), n = 1;
    size_t slash = arg.find('/');
    if (slash != std::string::npos) n = atoi(arg.c_str() + slash + 1);
    size_t colon = arg.find(':');
    // Everything after the first colon is the variant, later colons included: "2/5:a:b" gives
    // "a:b". Without a colon the string is cleared, so no old value survives in it, and a colon at
    // the very end also gives an empty variant.
    if (variant) *variant = colon == std::string::npos ? "" : arg.substr(colon + 1);
    // A count that is zero, negative or not a number becomes 1, so callers can rely on frames
    // being at least 1.
    if (n < 1) n = 1;
    if (frame) *frame = k;
    if (frames) *frames = n;
    // Dividing by N - 1 makes the first frame 0 and the last exactly 1: with N = 8, frame 7 gives
    // 7/7. The test keeps a single frame from dividing by zero, and the cast keeps 3/7 from being
    // cut to 0 by integer division. K is not clamped, so the result lies in 0..1 only for K from 0
    // to N - 1.
    return n > 1 ? (double)k / (n - 1) : 0;
}
