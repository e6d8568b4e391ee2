// draws.h - every drawing function of the generator, sheet by sheet; drawings.cpp
// puts them in the table the data files name them from.
#ifndef HALVORAN_CONTENT_DRAWS_H
#define HALVORAN_CONTENT_DRAWS_H

#include <cairo.h>

#include <stdint.h>

#include <string>

// Effect frames get the argument "K/N" or "K/N:VARIANT": frame K of N. Returns the
// animation time K / (N - 1) (0 for a single frame) and fills the rest.
double FrameTime(const std::string& arg, int* frame, int* frames, std::string* variant);

// ------------------------------------------------------------------ logo.mot
void DrawVantrelLogo(cairo_t* cr, double w, double h, const std::string& arg);      // the whole logo
void DrawVantrelEmblem(cairo_t* cr, double w, double h, const std::string& arg);    // shield and swords
void DrawVantrelWordmark(cairo_t* cr, double w, double h, const std::string& arg);  // the name banner
void DrawPlainWhite(cairo_t* cr, double w, double h, const std::string& arg);       // opaque white

// ------------------------------------------------------------------ world1_1.mot, world1_2.mot
void DrawFieldDusk(cairo_t* cr, double w, double h, const std::string& arg);   // grassy field at dusk
void DrawFieldArena(cairo_t* cr, double w, double h, const std::string& arg);  // ruined arena at night

// ------------------------------------------------------------------ avt_1000.mot (the champion)
void DrawChampHead(cairo_t* cr, double w, double h, const std::string& arg);      // crested helmet
void DrawChampTorso(cairo_t* cr, double w, double h, const std::string& arg);     // cuirass, belt
void DrawChampPelvis(cairo_t* cr, double w, double h, const std::string& arg);    // armoured skirt
void DrawChampUpperArm(cairo_t* cr, double w, double h, const std::string& arg);  // pauldron, arm
void DrawChampForearm(cairo_t* cr, double w, double h, const std::string& arg);   // bracer, fist
void DrawChampThigh(cairo_t* cr, double w, double h, const std::string& arg);     // thigh, knee
void DrawChampShin(cairo_t* cr, double w, double h, const std::string& arg);      // greave, boot
void DrawChampSword(cairo_t* cr, double w, double h, const std::string& arg);     // blade up
void DrawChampShield(cairo_t* cr, double w, double h, const std::string& arg);    // heater shield
void DrawChampCape(cairo_t* cr, double w, double h, const std::string& arg);      // red cape
void DrawChampSlash(cairo_t* cr, double w, double h, const std::string& arg);     // stroke trail

// ------------------------------------------------------------------ FX.mot (frame time in arg)
void DrawFxAura(cairo_t* cr, double w, double h, const std::string& arg);      // 10
void DrawFxChannel(cairo_t* cr, double w, double h, const std::string& arg);   // 16
void DrawFxBurn(cairo_t* cr, double w, double h, const std::string& arg);      // 17
void DrawFxPoison(cairo_t* cr, double w, double h, const std::string& arg);    // 18
void DrawFxIceChain(cairo_t* cr, double w, double h, const std::string& arg);  // 19
void DrawFxFreeze(cairo_t* cr, double w, double h, const std::string& arg);    // 20
void DrawFxShatter(cairo_t* cr, double w, double h, const std::string& arg);   // 21
void DrawFxSlow(cairo_t* cr, double w, double h, const std::string& arg);      // 22
void DrawFxStun(cairo_t* cr, double w, double h, const std::string& arg);      // 23
void DrawFxSpark(cairo_t* cr, double w, double h, const std::string& arg);     // 24..26 (a, b, c)
void DrawFxMark(cairo_t* cr, double w, double h, const std::string& arg);      // 28 (a), 54 (b)
void DrawFxCoin(cairo_t* cr, double w, double h, const std::string& arg);      // 32
void DrawFxTwinkle(cairo_t* cr, double w, double h, const std::string& arg);   // 57
void DrawFxRing(cairo_t* cr, double w, double h, const std::string& arg);      // 58
void DrawFxColumn(cairo_t* cr, double w, double h, const std::string& arg);    // 59
void DrawFxSparkles(cairo_t* cr, double w, double h, const std::string& arg);  // 60
void DrawFxBurrow(cairo_t* cr, double w, double h, const std::string& arg);    // 66
void DrawFxDust(cairo_t* cr, double w, double h, const std::string& arg);      // 67
void DrawFxEmerge(cairo_t* cr, double w, double h, const std::string& arg);    // 68
void DrawFxCharm(cairo_t* cr, double w, double h, const std::string& arg);     // 69
void DrawFxBall(cairo_t* cr, double w, double h, const std::string& arg);      // 70, 71, 74
void DrawFxShock(cairo_t* cr, double w, double h, const std::string& arg);     // 73

// ------------------------------------------------------------------ the skeleton host (draw_skeletons.cpp)
void DrawSkelHead(cairo_t* cr, double w, double h, const std::string& arg);      // skull, headgear
void DrawSkelTorso(cairo_t* cr, double w, double h, const std::string& arg);     // spine, ribcage
void DrawSkelPelvis(cairo_t* cr, double w, double h, const std::string& arg);    // hip bones
void DrawSkelUpperArm(cairo_t* cr, double w, double h, const std::string& arg);  // humerus
void DrawSkelForearm(cairo_t* cr, double w, double h, const std::string& arg);   // forearm, fist
void DrawSkelThigh(cairo_t* cr, double w, double h, const std::string& arg);     // femur
void DrawSkelShin(cairo_t* cr, double w, double h, const std::string& arg);      // shin, foot

// ------------------------------------------------------------------ arms and gear (draw_arms.cpp)
void DrawArmSword(cairo_t* cr, double w, double h, const std::string& arg);    // blade up
void DrawArmAxe(cairo_t* cr, double w, double h, const std::string& arg);      // head up
void DrawArmSpear(cairo_t* cr, double w, double h, const std::string& arg);    // point up
void DrawArmJavelin(cairo_t* cr, double w, double h, const std::string& arg);  // point up
void DrawArmBow(cairo_t* cr, double w, double h, const std::string& arg);      // upright
void DrawArmDagger(cairo_t* cr, double w, double h, const std::string& arg);   // point up
void DrawArmPick(cairo_t* cr, double w, double h, const std::string& arg);     // head up
void DrawArmClub(cairo_t* cr, double w, double h, const std::string& arg);     // head up
void DrawArmStaff(cairo_t* cr, double w, double h, const std::string& arg);    // orb or flame up
void DrawArmBanner(cairo_t* cr, double w, double h, const std::string& arg);   // pole, red cloth
void DrawArmStick(cairo_t* cr, double w, double h, const std::string& arg);    // drumstick
void DrawArmShield(cairo_t* cr, double w, double h, const std::string& arg);   // face-on
void DrawArmQuiver(cairo_t* cr, double w, double h, const std::string& arg);   // on the back
void DrawArmCape(cairo_t* cr, double w, double h, const std::string& arg);     // on the back
void DrawArmDrum(cairo_t* cr, double w, double h, const std::string& arg);     // before the belly
void DrawArmKeg(cairo_t* cr, double w, double h, const std::string& arg);      // before the chest

// ------------------------------------------------------------------ the player's soldiers (draw_troops.cpp)
void DrawTroopHead(cairo_t* cr, double w, double h, const std::string& arg);      // helmet, face
void DrawTroopTorso(cairo_t* cr, double w, double h, const std::string& arg);     // cuirass, belt
void DrawTroopPelvis(cairo_t* cr, double w, double h, const std::string& arg);    // skirt
void DrawTroopUpperArm(cairo_t* cr, double w, double h, const std::string& arg);  // sleeve, arm
void DrawTroopForearm(cairo_t* cr, double w, double h, const std::string& arg);   // bracer, fist
void DrawTroopThigh(cairo_t* cr, double w, double h, const std::string& arg);     // thigh, knee
void DrawTroopShin(cairo_t* cr, double w, double h, const std::string& arg);      // greave, foot

// ------------------------------------------------------------------ wolves and barricades (draw_beasts.cpp)
void DrawWolfBody(cairo_t* cr, double w, double h, const std::string& arg);    // level, chest left
void DrawWolfHead(cairo_t* cr, double w, double h, const std::string& arg);    // muzzle left
void DrawWolfTail(cairo_t* cr, double w, double h, const std::string& arg);    // streaming right
void DrawWolfLeg(cairo_t* cr, double w, double h, const std::string& arg);     // hanging down
void DrawBarrStake(cairo_t* cr, double w, double h, const std::string& arg);   // upright
void DrawBarrPlank(cairo_t* cr, double w, double h, const std::string& arg);   // level
void DrawBarrSpike(cairo_t* cr, double w, double h, const std::string& arg);   // point left

// ------------------------------------------------------------------ missiles (draw_missiles.cpp, group 1)
void DrawMissArrow(cairo_t* cr, double w, double h, const std::string& arg);      // head left
void DrawMissJavelin(cairo_t* cr, double w, double h, const std::string& arg);    // point left
void DrawMissAxe(cairo_t* cr, double w, double h, const std::string& arg);        // spinning
void DrawMissCloud(cairo_t* cr, double w, double h, const std::string& arg);      // K/N
void DrawMissOrb(cairo_t* cr, double w, double h, const std::string& arg);        // ice
void DrawMissFireball(cairo_t* cr, double w, double h, const std::string& arg);   // ball left
void DrawMissBolt(cairo_t* cr, double w, double h, const std::string& arg);       // healing flame
void DrawMissWave(cairo_t* cr, double w, double h, const std::string& arg);       // golden crescent
void DrawMissBody(cairo_t* cr, double w, double h, const std::string& arg);       // curled skeleton
void DrawMissDust(cairo_t* cr, double w, double h, const std::string& arg);       // K/N
void DrawMissBlast(cairo_t* cr, double w, double h, const std::string& arg);      // sword blast
void DrawMissSpear(cairo_t* cr, double w, double h, const std::string& arg);      // point left
void DrawMissFireSpear(cairo_t* cr, double w, double h, const std::string& arg);  // point down
void DrawMissFireBurst(cairo_t* cr, double w, double h, const std::string& arg);  // K/N
void DrawMissTornado(cairo_t* cr, double w, double h, const std::string& arg);    // K/N
void DrawMissRing(cairo_t* cr, double w, double h, const std::string& arg);       // K/N
void DrawMissSpikes(cairo_t* cr, double w, double h, const std::string& arg);     // K/N:ice|snare

// ------------------------------------------------------------------ menu.mot (draw_menu.cpp)
void DrawMenuStatPanel(cairo_t* cr, double w, double h, const std::string& arg);  // enemy stats
void DrawMenuStatIcon(cairo_t* cr, double w, double h, const std::string& arg);   // life, attack, range, speed
void DrawMenuArrow(cairo_t* cr, double w, double h, const std::string& arg);      // onwards (right), pointer (down)
void DrawMenuDrop(cairo_t* cr, double w, double h, const std::string& arg);       // spirit, health
void DrawMenuShieldMark(cairo_t* cr, double w, double h, const std::string& arg); // ward over a body
void DrawMenuBuffIcon(cairo_t* cr, double w, double h, const std::string& arg);   // haste, attack, defence, regen
void DrawMenuFlagButton(cairo_t* cr, double w, double h, const std::string& arg); // opens the flag bar

// ------------------------------------------------------------------ menu frames and the curtain's mirror (draw_frames.cpp)
void DrawMenuBar(cairo_t* cr, double w, double h, const std::string& arg);         // 480 wide band, cut in halves
void DrawMenuSideButton(cairo_t* cr, double w, double h, const std::string& arg);  // title bar plate; locked
void DrawMenuEmblem(cairo_t* cr, double w, double h, const std::string& arg);      // skills, troops, flags, shop, map
void DrawMenuStagePlate(cairo_t* cr, double w, double h, const std::string& arg);  // bottom bar's stage plaque
void DrawMenuButtonPlate(cairo_t* cr, double w, double h, const std::string& arg); // yes/no box button; limit
void DrawMenuAnswer(cairo_t* cr, double w, double h, const std::string& arg);      // no (cross), yes (tick)
void DrawCurtainMirrored(cairo_t* cr, double w, double h, const std::string& arg); // DrawCurtain flipped

// ------------------------------------------------------------------ the skills, troops and shop pages (draw_pages.cpp)
void DrawMenuLabel(cairo_t* cr, double w, double h, const std::string& arg);       // levelup, learn
void DrawMenuMark(cairo_t* cr, double w, double h, const std::string& arg);        // purchase, lock, link, badge, remove
void DrawMenuPageFrame(cairo_t* cr, double w, double h, const std::string& arg);   // selected, hint, tab, entry, info, grid
void DrawMenuPageButton(cairo_t* cr, double w, double h, const std::string& arg);  // close, champion

// ------------------------------------------------------------------ play.mot
// (draw_numbers.cpp: digits and signs)
void DrawNumDigit(cairo_t* cr, double w, double h, const std::string& arg);       // F:D, fonts 2, 3, 4, 9
void DrawNumSign(cairo_t* cr, double w, double h, const std::string& arg);        // plus, minus, slash, colon
void DrawPlayMarkArrow(cairo_t* cr, double w, double h, const std::string& arg);  // down, right, left, up
void DrawPlayMarker(cairo_t* cr, double w, double h, const std::string& arg);     // move, target
void DrawPlayFinger(cairo_t* cr, double w, double h, const std::string& arg);     // walk-to arrow, point down
void DrawPlayShadow(cairo_t* cr, double w, double h, const std::string& arg);     // soft shadow
void DrawPlayDebris(cairo_t* cr, double w, double h, const std::string& arg);     // barricade pieces
void DrawPlayFog(cairo_t* cr, double w, double h, const std::string& arg);        // fog cloud
void DrawPlayExitLock(cairo_t* cr, double w, double h, const std::string& arg);   // padlock over the champion
void DrawPlayHitMark(cairo_t* cr, double w, double h, const std::string& arg);    // miss, guard
void DrawPlayTower(cairo_t* cr, double w, double h, const std::string& arg);      // gates, flags, towers
                                                                                  // (draw_towers.cpp)

// ------------------------------------------------------------------ the screens around a battle (draw_screens.cpp)
void DrawClearBanner(cairo_t* cr, double w, double h, const std::string& arg);   // victory title
void DrawClearPanel(cairo_t* cr, double w, double h, const std::string& arg);    // result board
void DrawClearLabel(cairo_t* cr, double w, double h, const std::string& arg);    // row label, text in arg
void DrawClearButton(cairo_t* cr, double w, double h, const std::string& arg);   // ring, icon, arrow
void DrawBottomFrame(cairo_t* cr, double w, double h, const std::string& arg);   // 480 wide ledge
void DrawScreenBanner(cairo_t* cr, double w, double h, const std::string& arg);  // rush:TEXT, prize:TEXT
void DrawStartBanner(cairo_t* cr, double w, double h, const std::string& arg);   // ready:TEXT, fight:TEXT
void DrawBattleSign(cairo_t* cr, double w, double h, const std::string& arg);    // down, gate, wing, flash, ray
void DrawOverBanner(cairo_t* cr, double w, double h, const std::string& arg);    // game-over type, text in arg
void DrawOverTitle(cairo_t* cr, double w, double h, const std::string& arg);     // DEFEAT, cut in halves
void DrawOverDecor(cairo_t* cr, double w, double h, const std::string& arg);     // top, bottom
void DrawEndingScene(cairo_t* cr, double w, double h, const std::string& arg);   // return, gate, feast, dawn
void DrawCurtain(cairo_t* cr, double w, double h, const std::string& arg);       // closed, left, right
void DrawBloodFrame(cairo_t* cr, double w, double h, const std::string& arg);    // red vignette

// ------------------------------------------------------------------ worldmap_00.mot and the map's pictures (draw_worldmap.cpp)
void DrawWorldMapPicture(cairo_t* cr, double w, double h, const std::string& arg);  // the 1020 x 320 map
void DrawWorldSpot(cairo_t* cr, double w, double h, const std::string& arg);    // base, flag, locked, markers, cleared, glow
void DrawFortuneChest(cairo_t* cr, double w, double h, const std::string& arg); // front, world, halo

// ------------------------------------------------------------------ tutorial.mot (draw_tutorial.cpp)
void DrawTutoGuide(cairo_t* cr, double w, double h, const std::string& arg);    // the guide; mouth:K, blink:K
void DrawTutoBalloon(cairo_t* cr, double w, double h, const std::string& arg);  // single, wide (mirrored)
void DrawTutoPiece(cairo_t* cr, double w, double h, const std::string& arg);    // hand, face, label, next

// Shapes the menu and HUD pictures share: paths (draw_menu.cpp) ...
void PathHeater(cairo_t* cr, double cx, double y0, double y1, double w);  // heater shield, top y0, point y1
void PathHeart(cairo_t* cr, double cx, double cy, double r);  // heart of half-width r
// ... and whole painted pieces: plates, rivets and the padlock (draw_frames.cpp), the
// coin (draw_items.cpp), the round button, the hole and the spirit drop
// (draw_hud.cpp), the wreath (draw_worldmap.cpp) and the champion's helmet
// (draw_screens.cpp).
void PaintRimPlate(cairo_t* cr, double x, double y, double w, double h, double r, double rim, uint32_t face);
void PaintRivet(cairo_t* cr, double x, double y, double r);
void PaintPadlock(cairo_t* cr, double cx, double cy, double s);  // steel, s high
void PaintCoin(cairo_t* cr, double cx, double cy, double r);
void PaintRoundButton(cairo_t* cr, double cx, double cy, double r, uint32_t face);  // bronze rim, dark face
void PaintHole(cairo_t* cr, double x, double y, double w, double h, double r);  // clears a rounded rectangle
void PaintSpiritDrop(cairo_t* cr, double cx, double cy, double r, int glow);
void PaintWreath(cairo_t* cr, double cx, double cy, double r);  // gold laurel leaves on a circle of radius r
void PaintCrestedHelmet(cairo_t* cr, double x, double y, double s, double ink);  // about 40 s tall, facing left

// ------------------------------------------------------------------ the screens before the game (draw_title.cpp)
void DrawTitleBackdrop(cairo_t* cr, double w, double h, const std::string& arg);  // 481 x 320 dawn field
void DrawTitleStart(cairo_t* cr, double w, double h, const std::string& arg);     // start plaque
void DrawTitleName(cairo_t* cr, double w, double h, const std::string& arg);      // the game's name
void DrawTitleRibbon(cairo_t* cr, double w, double h, const std::string& arg);    // under the name, cut in two
void DrawTitleBanner(cairo_t* cr, double w, double h, const std::string& arg);    // top-left corner
void DrawTitleGround(cairo_t* cr, double w, double h, const std::string& arg);    // bottom-left corner
void DrawTitleArrow(cairo_t* cr, double w, double h, const std::string& arg);     // right, left (menu.mot)
void DrawOptionPiece(cairo_t* cr, double w, double h, const std::string& arg);    // base, gear, top, reset, speaker, saved, muted
void DrawIntroBackdrop(cairo_t* cr, double w, double h, const std::string& arg);  // 480 x 320 parchment
void DrawIntroPicture(cairo_t* cr, double w, double h, const std::string& arg);   // threat, allies
void DrawIntroPanel(cairo_t* cr, double w, double h, const std::string& arg);     // rise, burn, gate, hoplites, archers, champion
void DrawIntroLetters(cairo_t* cr, double w, double h, const std::string& arg);   // 182 x 320 banner, cut in eight

// ------------------------------------------------------------------ the battle HUD (draw_hud.cpp)
void DrawHudPiece(cairo_t* cr, double w, double h, const std::string& arg);      // buttons, panels, bars, icons
void DrawHudSkillIcon(cairo_t* cr, double w, double h, const std::string& arg);  // champion skill 0..15
void DrawHudTroopIcon(cairo_t* cr, double w, double h, const std::string& arg);  // troop kind 0..11

// ------------------------------------------------------------------ items, menu frames, portraits (draw_items.cpp)
void DrawItemIcon(cairo_t* cr, double w, double h, const std::string& arg);      // potions, coin, chests, calls
void DrawEnemyPortrait(cairo_t* cr, double w, double h, const std::string& arg); // kind on a framed plate
void DrawMenuFrame(cairo_t* cr, double w, double h, const std::string& arg);     // panels, slots, bonus entries
// A chest on (cx, foot): body bw x bh, a domed lid dome high (0: none), bands, lock.
void PaintChest(cairo_t* cr, double cx, double foot, double bw, double bh, double dome, uint32_t hi, uint32_t mid,
                uint32_t lo, uint32_t band);
// The standing figure of a kind of the hero or enemy table ("heroes", "enemies"),
// head and shoulders, fitted into the square (x, y, side) (lineup.cpp).
void PaintKindPortrait(cairo_t* cr, double x, double y, double side, const char* table, int kind);

#endif
