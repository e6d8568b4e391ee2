// champmenu.cpp - the champion menu: skill rules, the skills page, its keys and
// the state's frame (slides between the world map and the two pages).
#include "progression/champmenu.h"

#include <stdio.h>
#include <string.h>

#include "actors/avatar.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/hud.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/troopmenu.h"
#include "progression/tutorial.h"
#include "progression/worldmap.h"
#include "resources/motfile.h"
#include "resources/save.h"
#include "resources/strings.h"
#include "world/camera.h"

// Runs the champion menu state and holds its skill rules: levels, prices, locks, purchases, the
// skills page and the level-up dialog. KeyChampMenu changes the shared selection in g, gold,
// levels and slots; PlayChampMenu draws the result frame by frame. The sign and size of
// g_MenuScrollFrame place the sliding pages, and g_SkillLevelUpFrame with its flag does the same
// for the dialog. Skill data comes from the champion's record through ChampRec, so SetPlayer runs
// on entry before the pages are drawn.
int32_t g_MenuScrollFrame;
// Set while the level-up dialog is on screen, sliding included; KeyChampMenu then withholds keys
// from the page below.
uint8_t g_isSkillLevelUp;
// Slide counter of the level-up dialog; 0 means at rest, the one position in which its buy key
// works.
int32_t g_SkillLevelUpFrame;
// Grid column and row of the selected skill, refreshed by DrawChampSkillList and read afterwards
// by DrawChampMenu for the pointer. They keep their last cell while the champion is selected.
int32_t HeroPointerX, HeroPointerY;

namespace {
// Offsets and spacing of the grid entries inside the list panel. Skill 6 stands in column 2, row
// 1, so its corner is at 30 + 2 * 51 = 132 across and 32 + 49 = 81 down.
enum { GRID_PITCH_X = 51, GRID_PITCH_Y = 49, GRID_LEFT = 30, GRID_TOP = 32 };
// Number fonts: spirit costs and stat values, next-level values.
enum { COST_FONT = 4, NEXT_FONT = 8, NUM_CENTRED = 1, NUM_RIGHT = 2 };
// The stat skills have consecutive sounds from SOUND_STAT_SKILL, so skill 2 plays 102. INFO_LEN is
// the buffer size for one info text.
enum { SOUND_STAT_SKILL = 100, MUSIC_MENU = 2, DIM = 110, INFO_LEN = 320 };
const char kChampionText[] = "Destiny called, and heroes answered as they made their way to the field of battle.";

// A selection of -1 stands for the champion and fails this test, so it has to be checked before
// the selection serves as a skill index.
int IsSkill(int s) { return s >= 0 && s < CHAMP_SKILLS; }
// Skills from CHAMP_STAT_SKILLS up can be put into slots; those below it raise the champion's
// stats.
int IsActiveSkill(int s) { return s >= CHAMP_STAT_SKILLS && s < CHAMP_SKILLS; }

// The champion's skill record of skill s (its set's first skill + s); a zero
// record while no champion exists.
const SkillRec* ChampRec(int s) {
    // One static record serves all callers: the pointer returned is good until the next ChampRec
    // call, which overwrites it. Read the fields needed before asking for another skill.
    static SkillRec rec;
    memset(&rec, 0, sizeof rec);
    // The record was cleared just above, so an index out of range or a missing champion yields
    // zeroes and not the skill asked for before.
    if (!IsSkill(s) || !pm.champion) return &rec;
    const Avatar* a = &pm.champion->avt;
    GetSkill(&rec, a->motSet, a->skillNo + s);
    return &rec;
}

// Cuts the fraction and keeps negative results out of prices and texts: -3.2 gives 0, 7.9 gives 7.
int Clamped(double v) { return v < 0 ? 0 : Trunc(v); }  // NaN gives 0 as well

// The info text of skill s at level L: the format of the current or the next
// level, with what one level more adds (stat skills) or the record's value.
void SkillInfo(int s, int L, int next, char* out, int size) {
    if (!out || size <= 0) return;
    // The text is emptied first, so a bad skill index leaves a valid empty string for the caller
    // to draw.
    out[0] = 0;
    if (!IsSkill(s)) return;
    int values[2];
    int hero = GetData_PlayerHeroIndex();
    if (s < CHAMP_STAT_SKILLS) {
        // The gain is a difference of two truncated stats, so it matches the whole numbers the
        // panel shows. For stat 3, whose value is the level itself, it is 1.
        values[0] = GetChampState(hero, s, L + 1) - GetChampState(hero, s, L);
    } else {
        const SkillRec* r = ChampRec(s);
        // Level 1 gives the plain base: base 20 and step 5 make 20 at level 1 and 30 at level 3.
        // The sum is done in double so that a large step cannot overflow an int.
        values[0] = Clamped((double)GetSkillI32(r, SKILL_BASE) + (double)GetSkillI32(r, SKILL_STEP) * (L - 1));
    }
    // This call refills the static record behind r, which is why values[0] is finished before it.
    values[1] = GetSkillBuffSecLevel(ChampRec(s), L);
    // The texts of these four skills take the buff's seconds as a second number; for the others
    // values[1] is computed but not passed on.
    int count = s == 7 || s == 11 || s == 12 || s == 15 ? 2 : 1;
    const char* format = GetLocalFormat(next ? GetChamSkillNext(s) : GetChamSkillDesc(s));
    FillFormat(out, size, format, values, count, "");
}

// Gates the page, slot and grid sounds in KeyChampMenu: a key handled outside the touch's ended
// phase acts silently.
int TouchReleased() { return mTouch.touchPhase == TOUCH_ENDED; }

// Draws nothing for an index outside the table or an entry without a texture, so a picture that is
// not loaded leaves a gap.
void Picture(const _IMAGE* table, int n, float x, float y, float scale) {
    if (n >= 0 && n < IMAGE_TABLE_LEN && table[n].texture) M_CopyImageEx(x, y, table[n], 0, 0, scale, scale);
}

// Whatever g.menuTab holds other than the troops page counts as the skills page, so there is
// always a page to draw.
int Page() { return g.menuTab == MENU_PAGE_TROOP ? MENU_PAGE_TROOP : MENU_PAGE_SKILL; }

// ---- Slides: each frame moves the counter one step towards 0.
void StepPageSlide() {
    // The sign tells where the page comes from and survives until 0: 3 goes 2, 1, 0 and -3 goes
    // -2, -1, 0.
    if (g_MenuScrollFrame > 0) g_MenuScrollFrame--;
    else if (g_MenuScrollFrame < 0) g_MenuScrollFrame++;
}

// Buys the first level straight from the page. Funds are tested here as well as in
// LevelUpChampSkill, because that one returns the same 0 for too little gold and for a skill at
// its top level.
void LearnOrLevel(int s) {
    if (GetData_TotalGold() < GetChampSkillPrice(s)) {
        OpenNoFunds();
        PlayFXSound(SOUND_MENU_KEY, 0);
        return;
    }
    // Saving depends on the result, so a refused purchase writes nothing.
    if (LevelUpChampSkill(s)) {
        Save();
        PlayFXSound(SOUND_MENU_BUY, 0);
    }
}

// ---- The page frame: the preview field behind both pages, then the pages as
// they stand or slide. Coming from the world map the map shows behind the page
// entering from the right.
void DrawPages() {
    int f = g_MenuScrollFrame;
    int page = Page();
    // A positive counter on the skills page means entry from the world map. On the troops page the
    // same sign means the skills page is leaving, so page and sign have to be read together.
    if (page == MENU_PAGE_SKILL && f > 0) {
        DrawWorldMap(WORLDMAP_SLIDE_FRAMES, 0);
        DrawChampMenu(MENU_SLIDE_STEP * f, MENU_SLIDE_DROP * f);
        return;
    }
    // The look-at switch is 0 just for the field and goes back to 1 before the pages are drawn.
    SetLookAt(0);
    DrawField();
    SetLookAt(1);
    if (page == MENU_PAGE_SKILL) {
        // From the troops page (f < 0): the skills page enters from the left.
        int x = MENU_SLIDE_STEP * f;
        DrawChampMenu(x, 0);
        // The two pages stay one page width apart during the slide; at f = 0 the troops page is no
        // longer drawn.
        if (f < 0) PlayTroopsMenu(x + MENU_PAGE_W);
    } else {
        int x = MENU_SLIDE_STEP * f;
        // As f falls to 0, x falls to 0 too: the troops page arrives from the right while the
        // skills page moves out one page width to its left.
        if (f > 0) DrawChampMenu(x - MENU_PAGE_W, 0);
        PlayTroopsMenu(x);
    }
}
}  // namespace

// ==================================================================== skill queries
const char* GetChampSkillName(int s) { return GetLocalString(GetChamSkillName(s)); }
// An index out of range reads as level 0, that is, not learnt.
int GetChampSkillLevel(int s) { return IsSkill(s) ? GetData_SkillLevel(s) : 0; }
int GetChampSkillMaxLevel(int s) { return GetSkillI16(ChampRec(s), SKILL_TOP_LEVEL); }
int GetChampSkillMp(int s) { return GetSkillI32(ChampRec(s), SKILL_SPIRIT); }
int GetChampPreSkill(int s) { return GetSkillU8(ChampRec(s), SKILL_PREREQ); }
int GetChampPreSkillLevel(int s) { return GetSkillU8(ChampRec(s), SKILL_PREREQ_LEVEL); }
const char* GetChampPreSkillName(int s) { return GetChampSkillName(GetChampPreSkill(s)); }

// Gives an empty text for skills 0 to 7 and for a bad index; otherwise the prerequisite's name and
// the level it must reach.
void GetChampPreSkillInfo(int s, char* out, int size) {
    if (!out || size <= 0) return;
    out[0] = 0;
    if (s <= 7 || !IsSkill(s)) return;
    int level = GetChampPreSkillLevel(s);
    FillFormat(out, size, GetLocalFormat("%s level %d"), &level, 1, GetChampPreSkillName(s));
}

// Looks at the prerequisite's level and not at the skill's own. With level 3 asked for, 2 locks
// and 3 opens; a requirement of 0 cannot lock, as no level is below it.
int IsChampSkillLock(int s) {
    if (s < CHAMP_LOCK_FIRST || !IsSkill(s)) return 0;
    return GetChampSkillLevel(GetChampPreSkill(s)) < GetChampPreSkillLevel(s);
}

// ---- GetChampSkillPrice: L = level (at least 1), c = L - 1; each group has its
// rule, the fourth skill of a tier doubling its tier's growth on top.
int GetChampSkillPrice(int s) {
    if (!IsSkill(s)) return 0;
    int L = GetChampSkillLevel(s);
    // Levels 0 and 1 both give c = 0, so learning a skill and its first level-up each cost the
    // base price.
    if (L < 1) L = 1;
    double c = L - 1, a = GetChamSkillBasePrice(s), b = GetChamSkillPriceStep(s);
    // Linear growth: base 100 and step 50 at level 3 cost 100 + 50 * 2 = 200.
    if (s < 4) return Clamped(a + b * c);
    if (s <= 7) {
        // The level stands in both factors, so growth is quadratic. With base 100, step 10 and
        // level 3 it is 2 * (10 + 7.5) = 35: skills 4 to 6 cost 135, skill 7 costs 135 + 70 = 205.
        double grow = c * (b + 2.5 * L);
        int p = Clamped(a + grow);
        return s == 7 ? Clamped(p + 2 * grow) : p;
    }
    if (s <= 11) {
        double grow = c * (b + 4.0 * L);
        // Same rule with a steeper factor; three times the growth for skill 11 equals the normal
        // growth plus the doubled one used for skills 7 and 15.
        return Clamped(a + (s == 11 ? 3 * grow : grow));
    }
    double grow = c * (b + 5.5 * L);
    int p = Clamped(a + grow);
    return s == 15 ? Clamped(p + 2 * grow) : p;
}

// Checks level limit and gold but not the lock: the caller has to ask IsChampSkillLock first, as
// KeyChampMenu does. Returns 1 if the level was bought, 0 with nothing changed.
int LevelUpChampSkill(int s) {
    if (!IsSkill(s)) return 0;
    // The price is fixed before the level goes up, since GetChampSkillPrice depends on the current
    // level.
    int level = GetChampSkillLevel(s), price = GetChampSkillPrice(s);
    if (level >= GetChampSkillMaxLevel(s)) return 0;
    if (GetData_TotalGold() < price) return 0;
    AddData_TotalGold(-price);
    AddData_SkillLevel(s, 1);
    // Runs after the level has changed, so that the slot update works with the new one.
    UpdateSkillSlot();
    PlayFXSound(s >= CHAMP_STAT_SKILLS ? SOUND_MENU_BUY : SOUND_STAT_SKILL + s, 0);
    // The gold logged is what remains after the purchase, with the price paid beside it.
    AMC_doPlayLog_NonStatic(0, dtm.worldIndex, dtm.stageIndex, GetData_TotalGold(), price, s, "Skill Up.",
                            GetChamSkillName(s));
    return 1;
}

// The stat numbers match the first four skills: 0 life, 1 attack, 2 spirit, 3 command, which is
// the level unchanged. Another number gives 0.
int GetChampState(int hero, int stat, int level) {
    switch (stat) {
    case 0: return Trunc(GetHeroMaxHP(hero, level));
    case 1: return Trunc(GetHeroAtt(hero, level));
    case 2: return Trunc(GetHeroMaxMP(hero, level));
    case 3: return level;
    default: return 0;
    }
}

void GetChampSkillInfo(int s, char* out, int size) {
    int L = GetChampSkillLevel(s);
    // A skill not learnt yet is described at level 1, so the player sees what buying it would
    // give.
    SkillInfo(s, L < 1 ? 1 : L, 0, out, size);
}

void GetChampNextSkillInfo(int s, char* out, int size) {
    int L = GetChampSkillLevel(s);
    // From level 0 the next level is 1, so for a skill not learnt this text and GetChampSkillInfo
    // describe the same level.
    SkillInfo(s, L < 0 ? 1 : L + 1, 1, out, size);
}

// ==================================================================== keys
void KeyChampMenu() {
    // Keys are offered from the top layer down: tutorial, selection dialog, then this menu.
    // Whichever takes the key ends the handling, so one press cannot act on two layers.
    if (IsTutorial() && KeyTutorial()) return;
    if (KeySelect()) return;
    // Drops keys before the entry step has set up the selection and during the fade into battle.
    if (g.stateStep != CHAMPMENU_RUN) return;
    if (Page() == MENU_PAGE_TROOP) {
        KeyTroopsMenu();
        return;
    }
    // The selection is copied before any branch changes it; the grid branch compares the pressed
    // skill with this earlier value.
    int key = swKey, s = g.selectSkill;
    if (g_isSkillLevelUp) {
        if (key == CHAMP_KEY_CLOSE) {
            CloseChampSkillLevelUp();
            PlayFXSound(SOUND_MENU_KEY, 0);
        } else if (key == CHAMP_KEY_BUY) {
            // Lack of gold is reported even while the dialog still slides; the purchase below
            // waits until it is at rest.
            if (GetData_TotalGold() < GetChampSkillPrice(s)) {
                OpenNoFunds();
                PlayFXSound(SOUND_MENU_KEY, 0);
            } else if (g_SkillLevelUpFrame == 0) {
                // Reached with the slide counter at 0, so presses during the slide buy nothing.
                // The dialog closes whether or not a level was bought.
                if (LevelUpChampSkill(s)) Save();
                CloseChampSkillLevelUp();
                PlayFXSound(SOUND_MENU_BUY, 0);
            }
        }
        // An open dialog swallows the remaining keys, so the selected skill cannot change
        // underneath it.
        return;
    }
    if (key == CHAMP_KEY_BUY) {
        // The champion is selected (-1), so there is nothing to buy.
        if (!IsSkill(s)) return;
        if (IsChampSkillLock(s)) {
            OpenLockAlarm(GetChampPreSkillName(s), GetChampPreSkillLevel(s));
            PlayFXSound(SOUND_MENU_KEY, 0);
        } else if (GetChampSkillLevel(s) > 0) {
            // A learnt skill goes through the dialog and one not learnt is bought at once below.
            // At the top level the key just clicks.
            if (GetChampSkillLevel(s) < GetChampSkillMaxLevel(s)) OpenChampSkillLevelUp();
            PlayFXSound(SOUND_MENU_KEY, 0);
        } else {
            LearnOrLevel(s);
        }
    } else if (key == CHAMP_KEY_INFO) {
        g.infoSwitch = !g.infoSwitch;
    } else if (key == CHAMP_KEY_CHAMPION) {
        // Selects the champion himself; the info panel then shows his text and stats without a buy
        // button.
        g.selectSkill = -1;
        InitPreviewSkill();
    } else if (key == CHAMP_KEY_BACK) {
        SetGameState(GS_WORLDMAP);
        // The slide counter is set again for the change of state, as the world map takes over from
        // here.
        g_MenuScrollFrame = MENU_SLIDE_FRAMES;
        if (TouchReleased()) PlayFXSound(SOUND_MENU_PAGE, 0);
    } else if (key == CHAMP_KEY_NEXT) {
        g.menuTab = MENU_PAGE_TROOP;
        g_MenuScrollFrame = MENU_SLIDE_FRAMES;
        g.infoSwitch = 0;
        InitPreviewSkill();
        if (TouchReleased()) PlayFXSound(SOUND_MENU_PAGE, 0);
    } else if (key >= CHAMP_KEY_SLOT && key < CHAMP_KEY_SLOT + SKILL_SLOTS_USED) {
        int slot = key - CHAMP_KEY_SLOT;
        // A filled slot is emptied. On an empty one the selected skill is inserted if it is active
        // and learnt; the slot pressed is not passed on, so InsertSkillSlot decides the place.
        if (GetData_SkillSlot(slot) >= 0) DelSkillSlot(slot);
        else if (IsActiveSkill(s) && GetChampSkillLevel(s) > 0) InsertSkillSlot(s);
        if (TouchReleased()) PlayFXSound(SOUND_MENU_KEY, 0);
    } else if (key >= CHAMP_KEY_GRID && key < CHAMP_KEY_GRID + CHAMP_SKILLS) {
        int pressed = key - CHAMP_KEY_GRID;
        // The first press on an entry selects it and restarts the preview; a second press on the
        // same entry puts a learnt active skill into a slot.
        if (pressed != s) {
            g.selectSkill = pressed;
            InitPreviewSkill();
        } else if (IsActiveSkill(s) && GetChampSkillLevel(s) > 0) {
            InsertSkillSlot(s);
        }
        if (TouchReleased()) PlayFXSound(SOUND_MENU_KEY, 0);
    }
}

// ==================================================================== state 11
void PlayChampMenu() {
    // The entry step sets CHAMPMENU_RUN and falls into the switch below, so the first frame is
    // already drawn in the same call.
    if (g.stateStep == CHAMPMENU_ENTER) {
        SetGameFrame(PACE_NORMAL);
        // Units left from the previous state go first; SetPlayer comes after, as the page needs
        // pm.champion for its records and picture.
        FreeUnitAll();
        SetPreviewScreen();
        SetPlayer();
        g_isSkillLevelUp = 0;
        g_SkillLevelUpFrame = 0;
        g.stateStep = CHAMPMENU_RUN;
        g.menuTab = MENU_PAGE_SKILL;
        g.selectSkill = 0;
        g.selectTroop = 0;
        g.infoSwitch = 0;
        // A positive counter on the skills page starts the slide in from the world map.
        g_MenuScrollFrame = MENU_SLIDE_FRAMES;
        M_AD_Hide();
        M_Rank_Hide();
    }
    switch (g.stateStep) {
    case CHAMPMENU_RUN:
        SetZoom(1);
        SetZoomLock(1);
        PlayTutorial();
        SetLookAt(1);
        DrawPages();
        // Drawn from bottom to top: pages, level-up dialog, selection dialog, tutorial, then the
        // blind over everything.
        DrawChampSkillLevelUp();
        DrawSelect();
        DrawTutorial();
        DrawBlind(1);
        // Stepped after drawing, so the first frame shows the page at its full offset.
        StepPageSlide();
        PlayBGM(MUSIC_MENU);
        break;
    case CHAMPMENU_LEAVE_BATTLE:
        SetZoomLock(0);
        SetLookAt(0);
        DrawField();
        SetLookAt(1);
        PlayTroopsMenu(0);
        // The fade is drawn again frame after frame until DrawBlind reports its end; then progress
        // is saved before the map changes.
        if (DrawBlind(0)) {
            Save();
            MoveNextMap(1, 0);
        }
        break;
    default:
        break;
    }
}

// ==================================================================== skills page
void DrawChampMenu(int x, int yShift) {
    // x is the slide offset, so at 0 the page is centred on the screen; the panels are placed from
    // this left edge, while the title takes x itself.
    int left = x + scrCx - MENU_PAGE_W / 2;
    SetLookAt(1);
    DrawChampSkillInfo(left + MENU_INFO_X, yShift + MENU_INFO_Y);
    // Has to run before the pointer is placed below, because it refreshes HeroPointerX and
    // HeroPointerY.
    DrawChampSkillList(left + MENU_LIST_X, yShift + MENU_LIST_Y);
    DrawMenuTitle(x, yShift, MENU_PAGE_SKILLS);
    DrawMenuTail(left, yShift + scrHeight - MENU_TAIL_RISE);
    int sx = left + MENU_SLOT_LEFT, sy = yShift + scrHeight - MENU_SLOT_RISE;
    DrawChampSkillSlot(sx, sy, 1);
    // Drawn after the slots so that the cancel marks lie on top of them.
    DrawChampSkillSlotCancel(sx, sy);
    // The pointer bobs over the selected entry, or over the champion button.
    int bob = swFrame % 6 < 3 ? swFrame % 6 : 6 - swFrame % 6;
    // Over six frames the bob is 0, 1, 2, 3, 2, 1 and then starts again without a jump.
    float px, py;
    if (IsSkill(g.selectSkill)) {
        px = (float)(left + MENU_LIST_X + GRID_LEFT + HeroPointerX * GRID_PITCH_X + MENU_ICON / 2);
        py = (float)(yShift + MENU_LIST_Y + GRID_TOP + HeroPointerY * GRID_PITCH_Y - 2 - bob);
    } else {
        px = (float)(left + MENU_INFO_X + 6 + MENU_ICON / 2);
        py = (float)(yShift + MENU_INFO_Y + 4 - bob);
    }
    Picture(imgMenu, MENU_PIC_POINTER, px, py, 0.8f);
}

// ---- DrawChampSkillList: the 4 x 4 grid; links above the skills that ask a level
// of the skill four places higher.
void DrawChampSkillList(int x, int y) {
    M_CopyImage((float)(x + 20), (float)(y + 26), imgMenu[MENU_PIC_GRID_PANEL]);
    if (IsSkill(g.selectSkill)) {
        HeroPointerX = g.selectSkill % CHAMP_GRID_COLUMNS;
        HeroPointerY = g.selectSkill / CHAMP_GRID_COLUMNS;
    }
    for (int i = 0; i < CHAMP_SKILLS; i++) {
        int ex = x + GRID_LEFT + (i % CHAMP_GRID_COLUMNS) * GRID_PITCH_X;
        int ey = y + GRID_TOP + (i / CHAMP_GRID_COLUMNS) * GRID_PITCH_Y;
        float cx = (float)(ex + MENU_ICON / 2), cy = (float)(ey + MENU_ICON / 2);
        // The key carries the skill number, which KeyChampMenu gets back by subtracting
        // CHAMP_KEY_GRID.
        MakeMBtn(ex, ey, MENU_ICON, MENU_ICON, CHAMP_KEY_GRID + i, nullptr, nullptr);
        int level = GetChampSkillLevel(i), need = GetChampPreSkillLevel(i);
        // The first row has no entry above it, so the row test also keeps i - CHAMP_GRID_COLUMNS
        // from going negative.
        if (need > 0 && i >= CHAMP_GRID_COLUMNS)
            DrawPrereqLink((int)cx, ey - 5, GetChampSkillLevel(i - CHAMP_GRID_COLUMNS) >= need);
        Picture(imgMenu, MENU_PIC_SLOT, (float)ex, (float)ey, 1);
        // The dimming covers the icon alone; it is reset right after, or the marks and numbers
        // that follow would be dark too.
        if (level <= 0) SetImageColor(DIM);
        Picture(imgMenuIcon, i, cx, cy, 1);
        SetImageColor(0);
        if (i == g.selectSkill && IsActiveSkill(i)) Picture(imgMenu, MENU_PIC_SELECTED, cx, cy, 1);
        if (IsActiveSkill(i)) DrawNum(ex + MENU_ICON - 3, ey + MENU_ICON - 11, GetChampSkillMp(i), COST_FONT, NUM_RIGHT);
        // Learnt skills get a level badge, locked ones a lock; a skill that is open but not learnt
        // shows just the dimmed icon.
        if (level > 0)
            DrawLevelBadge((int)cx, ey + MENU_ICON, level);
        else if (IsChampSkillLock(i)) {
            Picture(imgMenu, MENU_PIC_LOCK, cx, cy, 1);
        }
    }
}

// ---- DrawChampSkillInfo: the champion or a stat skill with the champion's stats,
// or an active skill on the preview stage; the texts and the buy button.
void DrawChampSkillInfo(int x, int y) {
    M_CopyImage((float)x, (float)y, imgMenu[MENU_PIC_INFO_PANEL]);
    MakeMBtn(x + 6, y + 6, MENU_ICON, MENU_ICON, CHAMP_KEY_CHAMPION, nullptr, nullptr);
    M_CopyImage((float)(x + 6), (float)(y + 6), imgMenu[MENU_PIC_CHAMP_BUTTON]);
    int s = g.selectSkill;
    // Texts wait until the page stands and no level-up dialog is open.
    int still = g_MenuScrollFrame == 0 && !g_isSkillLevelUp;
    // Room for three parts: name, current level and next level.
    char text[3 * INFO_LEN];
    text[0] = 0;
    if (!IsActiveSkill(s)) {
        DrawUnitStand(pm.champion, x + 60, y + 206, 1);
        Picture(imgMenu, MENU_PIC_STAT_PANEL, (float)(x + 110), (float)(y + 128), 1);
        DrawChampState(x + 110, y + 128);
        if (still) {
            SetFontColorRGB(78, 63, 30);
            DrawStr((float)(x + 140), (float)(y + 20), IsSkill(s) ? GetChampSkillName(s) : "Name", 1);
            if (IsSkill(s)) GetChampSkillInfo(s, text, (int)sizeof text);
            // With a skill selected the text ends at 10 + 124 = 134, just left of the buy button
            // at 136; the champion has no button, so his text may use 220.
            DrawTextView((float)(x + 10), (float)(y + 48), IsSkill(s) ? 124 : 220, 54,
                         IsSkill(s) ? text : kChampionText, 11, 0);
        }
    } else {
        // The preview pauses during a page slide but goes on behind the level-up dialog.
        if (g_MenuScrollFrame == 0) DrawPreviewSkill(s);
        char info[INFO_LEN], next[INFO_LEN];
        GetChampSkillInfo(s, info, (int)sizeof info);
        const char* parts[2] = {GetChampSkillName(s), info};
        snprintf(text, sizeof text, "%s\n%s", parts[0], parts[1]);
        if (GetChampSkillLevel(s) < GetChampSkillMaxLevel(s)) {
            GetChampNextSkillInfo(s, next, (int)sizeof next);
            // The next level's text is appended at the current end; the size left shrinks by n, so
            // a long text is cut and not written past the buffer.
            size_t n = strlen(text);
            snprintf(text + n, sizeof text - n, "\n%s", next);
        }
        if (still) {
            SetFontColorRGB(78, 63, 30);
            DrawTextView((float)(x + 52), (float)(y + 8), 84, 96, text, 10, 0);
        }
    }
    if (!IsSkill(s)) return;
    int bx = x + 136, by = y + 48;
    if (GetChampSkillLevel(s) >= GetChampSkillMaxLevel(s)) {
        DrawLevelLimitButton(bx, by);
    } else {
        int learned = GetChampSkillLevel(s) > 0;
        // The lock is passed on just for a skill not learnt: once learnt, it can be levelled
        // whatever its prerequisite says.
        DrawPriceButton(bx, by, learned ? MENU_PIC_LEVEL_UP : MENU_PIC_LEARN, GetChampSkillPrice(s),
                        !learned && IsChampSkillLock(s));
    }
}

void DrawChampState(int x, int y) {
    int hero = GetData_PlayerHeroIndex();
    DrawStatRow(x, y, 0, MENU_PIC_STAT_LIFE, GetChampState(hero, 0, GetChampSkillLevel(0)), COST_FONT);
    // The rows show spirit before attack, so the stat numbers run 0, 2, 1, 3; number and skill
    // level must be changed together.
    DrawStatRow(x, y, 1, MENU_PIC_STAT_SPIRIT, GetChampState(hero, 2, GetChampSkillLevel(2)), COST_FONT);
    DrawStatRow(x, y, 2, MENU_PIC_STAT_ATTACK, GetChampState(hero, 1, GetChampSkillLevel(1)), COST_FONT);
    DrawStatRow(x, y, 3, MENU_PIC_STAT_COMMAND, GetChampState(hero, 3, GetChampSkillLevel(3)), COST_FONT);
}

// ---- DrawChampSkillSlot: menu mode hints at the empty slots while the selection
// could go there; the battle draws its own covers.
void DrawChampSkillSlot(int x, int y, int menuMode) {
    if (!menuMode) {
        DrawBattleSkillSlot(x, y - 7);  // the battle's row takes its bar's top, 7 above the slots
        return;
    }
    int s = g.selectSkill;
    // Hints appear if the selected skill is active, learnt and not yet in a slot, the case in
    // which pressing an empty slot is useful.
    int hint = IsActiveSkill(s) && GetChampSkillLevel(s) > 0 && !IsSkillSlot(s);
    for (int i = 0; i < SKILL_SLOTS_USED; i++) {
        int skill = GetData_SkillSlot(i);
        // An empty slot is negative and gets cost 0, so no skill record is looked up for it.
        DrawMenuSlot(x + HUD_SLOT_PITCH * i, y, CHAMP_KEY_SLOT + i, imgMenuIcon, skill,
                     skill >= 0 ? GetChampSkillMp(skill) : 0, hint);
    }
}

void DrawChampSkillSlotCancel(int x, int y) {
    for (int i = 0; i < SKILL_SLOTS_USED; i++)
        if (GetData_SkillSlot(i) >= 0) DrawMenuSlotCancel(x + HUD_SLOT_PITCH * i, y);
}

// ==================================================================== level-up dialog
void OpenChampSkillLevelUp() { OpenMenuSlide(&g_SkillLevelUpFrame, &g_isSkillLevelUp); }
void CloseChampSkillLevelUp() { CloseMenuSlide(&g_SkillLevelUpFrame, &g_isSkillLevelUp); }

// ---- DrawChampSkillLevelUp: active skills show the next level's text, stat skills
// the value now, an arrow and the value at the next level; the buy button at rest.
void DrawChampSkillLevelUp() {
    if (!g_isSkillLevelUp) return;
    int s = g.selectSkill;
    // Read before StepMenuSlide, which may move the counter; the button below thus follows the
    // position the frame began with.
    int atRest = g_SkillLevelUpFrame == 0;
    int dx = StepMenuSlide(&g_SkillLevelUpFrame, &g_isSkillLevelUp);
    // Both layers are kept and put back at the end, so what is drawn after the dialog is not
    // affected.
    int layer = M_GetImageLayer(), textLayer = g_TextLayer;
    SetTextLayer(3);
    int px, py;
    DrawLevelUpFrame(dx, GetChampSkillName(s), &px, &py);
    // The selection cannot be -1 here: KeyChampMenu opens the dialog after its IsSkill test and
    // blocks selection keys while it is open.
    if (s < CHAMP_STAT_SKILLS) {
        int hero = GetData_PlayerHeroIndex(), L = GetChampSkillLevel(s);
        int top = py + 100 - imgNum[numFont[COST_FONT]].h;
        DrawNumEx(px + 70, top, GetChampState(hero, s, L), COST_FONT, NUM_CENTRED, 2);
        Picture(imgMenu, MENU_PIC_ARROW, (float)(px + 127), (float)(py + 100), 1);
        DrawNumEx(px + 184, top, GetChampState(hero, s, L + 1), NEXT_FONT, NUM_CENTRED, 2);
    } else {
        char next[INFO_LEN];
        GetChampNextSkillInfo(s, next, (int)sizeof next);
        SetFontColorRGB(78, 63, 30);
        DrawText((float)(px + 27), (float)(py + 50), 200, 100, next, 12, 1);
    }
    // The lock argument is 0 because the dialog opens for learnt skills, which need no
    // prerequisite check.
    if (atRest) DrawPriceButton(px + 78, py + 168, MENU_PIC_LEVEL_UP, GetChampSkillPrice(s), 0);
    M_SetImageLayer(layer);
    SetTextLayer(textLayer);
}
