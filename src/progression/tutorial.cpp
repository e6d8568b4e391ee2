// tutorial.cpp - the fourteen lessons: their triggers, their pages, the page
// machinery and the guide's speech balloon.
#include "progression/tutorial.h"

#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/item.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/champmenu.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/shop.h"
#include "progression/troopmenu.h"
#include "resources/motfile.h"

TutoRecord stTuto;
TutorialFn pTutorial[TUTORIAL_COUNT];
int32_t g_tutorialCount;

namespace {
enum { FLIP_X = 1, FLIP_Y = 2, FLIP_XY = 3 };
enum { SOUND_KEY = 32, GUIDE_DIM = 120, DELAYED = 8, BOB = 5, BOB4 = 4, HAND_INSET_X = 10, HAND_INSET_Y = 16 };
enum { FIRST_WORLD = 1, TEAM_PLAYER = 0, FIRST_HERO = 8, NEW_SKILL = 5, FIRST_TROOP = 0, BURN = ABNORMAL_BURN };
enum { LESSON1_LABELS = 6, LABEL_STEP = 4, LABELS_SHOWN = 24, LABEL_POINTER = 27, LIST_EDGE_Y = 110 };
const float kGuideInk[3] = {32, 32, 32};
const float kLabelInk[3] = {66, 40, 22};
const char kEyeMode[] = "Eye mode";

// ------------------------------------------------------------------ pages
// Page kinds: a guide's message, a hand at a button, a gold grant, a pause in which
// the battle runs or stands still, lesson 1's labels, a hand at an entry of the
// shop's list, the item-slot arrow, and the shop closing.
enum { PG_GUIDE, PG_HAND, PG_GRANT, PG_PAUSE, PG_HOLD, PG_LABELS, PG_LIST, PG_ARROW, PG_CLOSE_SHOP };
// What a grant pays for.
enum { GRANT_FLAG, GRANT_SKILL, GRANT_TROOP, GRANT_ITEM };
// Keys found when the page runs: the slot holding troop 0, lesson 10's item slot.
enum { KEY_TROOP0_SLOT = -1, KEY_MARKED_SLOT = -2 };
// Marks beside a message: lesson 8's face mark; lesson 12's text by the state.
enum { MARK_NONE, MARK_FACE, MARK_BURN };
// Where a hand stands while its button is not drawn: a base and an offset. The top
// of the screen is a fixed place, the bottom moves with the screen's height.
enum { AT_LEFT, AT_CX, AT_CY, AT_RIGHT, AT_TOP, AT_BOTTOM };

struct Page {
    int kind;
    int type;        // guide: balloon type; arrow: 1 the shop's slots, 0 the battle's; grant: GRANT_*
    int wait;        // guide: frames before a tap counts; pause: its frames
    int key;         // the key the page waits for
    int angle;       // hand: HAND_*
    int xAt, dx, yAt, dy, bob;  // hand: its place without its button; bounce period
    int arg;         // grant: item row; list: the entry's offset in the list
    const char* text;
    int mark;
};

constexpr Page Guide(int type, const char* text, int wait = 0, int key = 0, int mark = MARK_NONE) {
    return Page{PG_GUIDE, type, wait, key, 0, 0, 0, 0, 0, BOB, 0, text, mark};
}
constexpr Page First(int type, const char* text) { return Guide(type, text, DELAYED); }
constexpr Page Face(const char* text, int key) { return Guide(GUIDE_SINGLE, text, 0, key, MARK_FACE); }
constexpr Page Hand(int key, int angle, int xAt, int dx, int yAt, int dy, int bob = BOB) {
    return Page{PG_HAND, 0, 0, key, angle, xAt, dx, yAt, dy, bob, 0, nullptr, MARK_NONE};
}
// The shop's buttons, the battle's shop button.
constexpr Page ShopHand() { return Hand(KEY_STORE, HAND_DOWN, AT_CX, 212, AT_BOTTOM, 279); }
constexpr Page BuyHand() { return Hand(SHOP_BUY_KEY, HAND_DOWN, AT_CX, 172, AT_BOTTOM, 210); }
constexpr Page UseHand() { return Hand(SHOP_USE_KEY, HAND_DOWN, AT_CX, 72, AT_BOTTOM, 210); }
constexpr Page Grant(int what, int row = 0) {
    return Page{PG_GRANT, what, 0, 0, 0, 0, 0, 0, 0, BOB, row, nullptr, MARK_NONE};
}
constexpr Page Pause(int frames, int runs) {
    return Page{runs ? PG_PAUSE : PG_HOLD, 0, frames, 0, 0, 0, 0, 0, 0, BOB, 0, nullptr, MARK_NONE};
}
constexpr Page Labels() { return Page{PG_LABELS, 0, 0, 0, 0, 0, 0, 0, 0, BOB, 0, nullptr, MARK_NONE}; }
constexpr Page ListHand(int offset, int y, int key) {
    return Page{PG_LIST, 0, 0, key, HAND_DOWN, 0, 0, AT_TOP, y, BOB, offset, nullptr, MARK_NONE};
}
constexpr Page Arrow(int shopMode) {
    return Page{PG_ARROW, shopMode, 0, KEY_MARKED_SLOT, 0, 0, 0, 0, 0, BOB, 0, nullptr, MARK_NONE};
}
constexpr Page CloseShop() { return Page{PG_CLOSE_SHOP, 0, 0, 0, 0, 0, 0, 0, 0, BOB, 0, nullptr, MARK_NONE}; }

// ------------------------------------------------------------------ the lesson table
const Page kLesson1[] = {
    First(GUIDE_SINGLE, "No creature of darkness shall pass this land!"),
    Guide(GUIDE_WIDE, "For Drevan!"),
    Labels(),
    Guide(GUIDE_WIDE, "Good! Touch the ground to move. Touch the screen and hold it down to move in the direction you "
                      "touched."),
    Guide(GUIDE_WIDE, "Touch an enemy to attack. Let's give it a try."),
};
const Page kLesson2[] = {
    First(GUIDE_WIDE, "You have enough spirit points to use skills. Let’s try some skills!"),
    Hand(KEY_SKILL_SLOT, HAND_DOWN, AT_CX, -65, AT_BOTTOM, 268),
    Pause(13, 1),
    First(GUIDE_WIDE, "Some powerful skills need time to recharge. Skills can be used when the corresponding skill icon "
                      "reappears."),
    Guide(GUIDE_WIDE, "Of course, you still need spirits."),
};
const Page kLesson3[] = {
    First(GUIDE_SINGLE, "The fate of our homeland is in our hands. If this gate falls, every home behind it falls with "
                        "it."),
    Guide(GUIDE_SINGLE, "Don't let the enemy violate our beautiful land with their filthy foot."),
    Guide(GUIDE_SINGLE, "Fight! For our families are behind these gates!"),
    Guide(GUIDE_WIDE, "Have no fear, fellow warriors! Our glory in this life will shine into eternity!"),
};
const Page kLesson4[] = {
    First(GUIDE_SINGLE, "You can plant a flag on this mark. Always keep this in mind. Now tap the flag menu in the top "
                        "right corner."),
    Hand(KEY_FLAG_BAR, HAND_RIGHT, AT_CX, 192, AT_TOP, 62, BOB4),
    Guide(GUIDE_SINGLE, "Good! The golden flag increases the number of soldiers while the red flag increases health."),
    Guide(GUIDE_SINGLE, "The blue flag fills spirits. The purple flag is a powerful shield for maximum defense."),
    Guide(GUIDE_SINGLE, "Let’s select the golden flag. Soldiers play the biggest role on the battlefield."),
    Grant(GRANT_FLAG),
    Hand(KEY_FLAG_KIND, HAND_DOWN, AT_CX, -208, AT_BOTTOM, 219, BOB4),
    Hand(KEY_FLAG_BUILD, HAND_RIGHT, AT_CX, 140, AT_TOP, 113, BOB4),
    Guide(GUIDE_SINGLE, "Perfect! You can call out more soldiers! For victory!"),
};
const Page kLesson5[] = {
    Guide(GUIDE_WIDE, "You can see the status and skills of heroes here. Upgrade skills in order to better fight your "
                      "enemy."),
    Guide(GUIDE_WIDE, "Now, let’s use a new skill. First, select a new skill."),
    Hand(CHAMP_KEY_GRID + NEW_SKILL, HAND_DOWN, AT_CX, -144, AT_TOP, 108, BOB4),
    Guide(GUIDE_WIDE, "Good! Let’s buy a skill now."),
    Grant(GRANT_SKILL),
    Hand(CHAMP_KEY_BUY, HAND_RIGHT, AT_CX, 140, AT_TOP, 138, BOB4),
    Guide(GUIDE_WIDE, "Great. You can now use a new skill. Equip a skill slot at the bottom with the new skill to use "
                      "in battle."),
    Hand(CHAMP_KEY_SLOT + 1, HAND_DOWN, AT_CX, -155, AT_BOTTOM, 279, BOB4),
    Guide(GUIDE_WIDE, "Fantastic. You can now use the skill Throw Spear. I can’t wait to see you use it."),
};
const Page kLesson6[] = {
    First(GUIDE_WIDE, "A well-trained army is key to victory in battle. To manage your army, you must first select "
                      "which army to use."),
    Guide(GUIDE_WIDE, "Let’s use the cheapest slave soldiers first. Since slave soldiers are already selected, just "
                      "press the BUY button."),
    Grant(GRANT_TROOP),
    Hand(TROOP_KEY_BUY, HAND_DOWN, AT_CX, 180, AT_TOP, 128, BOB4),
    Guide(GUIDE_WIDE, "To use them on the battlefield, you must equip an army slot with them, just as you did for a "
                      "skill."),
    Guide(GUIDE_WIDE, "Select an empty slot and equip it with the selected army!"),
    Hand(KEY_TROOP_SLOT, HAND_DOWN, AT_CX, -196, AT_BOTTOM, 280, BOB4),
    Guide(GUIDE_WIDE, "Now march, soldiers! Drive the enemy out of our homeland for good!"),
};
const Page kLesson7[] = {
    Pause(13, 1),
    Guide(GUIDE_WIDE, "Let’s collect blue spirits! Spirits enable you to use skills."),
};
const Page kLesson8[] = {
    Guide(GUIDE_SINGLE, "Tap the face in the top left to see a wider screen in Eagle Eyes mode."),
    Face("In Eagle Eyes mode, you can scroll the map left and right to see much farther. This is essential when the "
         "battlefield gets longer.",
         KEY_EAGLE_EYES),
    Pause(25, 0),
    Guide(GUIDE_SINGLE, "The minimap is located in the center of the screen and enables you to view the overall status "
                        "of the battle."),
    Face("Press it once more or move the Hero to return to the original view.", KEY_EAGLE_EYES),
    Pause(5, 0),
    Guide(GUIDE_SINGLE, "You can also zoom in or out anytime by pinching the screen with two fingers."),
};
const Page kLesson9[] = {
    First(GUIDE_SINGLE, "There are now enough spirits. Select the army at the bottom to turn the tide of the war!"),
    Hand(KEY_TROOP0_SLOT, HAND_DOWN, AT_CX, -204, AT_BOTTOM, 278, BOB4),
};
const Page kLesson10[] = {
    First(GUIDE_WIDE, "A warrior who does not know his own arms is no warrior at all!"),
    First(GUIDE_WIDE, "To be a true warrior, you must know how to use items. Let's go to the Shop to buy some items."),
    ShopHand(),
    Guide(GUIDE_WIDE, "You must learn how to use items strategically. Let’s use an item to recover some Health. But "
                      "first, buy 5 items."),
    Grant(GRANT_ITEM, 1), BuyHand(),
    Grant(GRANT_ITEM, 1), BuyHand(),
    Grant(GRANT_ITEM, 1), BuyHand(),
    Grant(GRANT_ITEM, 1), BuyHand(),
    Grant(GRANT_ITEM, 1), BuyHand(),
    Guide(GUIDE_WIDE, "During a battle, you can also use items at the Shop."),
    Guide(GUIDE_WIDE, "However, if you equip them in the slots, you can use them anytime during a battle. Equip items "
                      "into the slots."),
    Arrow(1),
    Guide(GUIDE_WIDE, "Great. Why don’t we leave the Shop now?"),
    CloseShop(),
    Guide(GUIDE_WIDE, "You will see item slots on the left. Let's use some items now."),
    Arrow(0),
};
const Page kLesson11[] = {
    First(GUIDE_WIDE, "I feel something bad is going to happen. I think it is time to get help from some powerful "
                      "heroes."),
    Guide(GUIDE_WIDE, "If you recruit heroes from the Army menu, you can keep summoning them."),
    Guide(GUIDE_WIDE, "But if you want to summon them only for the current battle, use the Shop. Let's go visit the "
                      "Shop."),
    ShopHand(),
    Guide(GUIDE_WIDE, "Tap the item slot and use the scrollbar to select the hero on the right."),
    ListHand(2080, 64, SHOP_LIST_KEY + 14),
    Guide(GUIDE_WIDE, "The cost of a hero increases according to his ability. This time, let’s call heroes with the "
                      "help of gods."),
    Grant(GRANT_ITEM, 15),
    BuyHand(),
    Guide(GUIDE_WIDE, "You can put heroes in item slots just like other items, but let’s use them right now."),
    UseHand(),
};
const Page kLesson12[] = {
    Guide(GUIDE_WIDE, nullptr, DELAYED, 0, MARK_BURN),
    ShopHand(),
    Guide(GUIDE_WIDE, "The legions of darkness were magically created with fire, ice, and poison."),
    Guide(GUIDE_WIDE, "Therefore, only the antidote of the Oracle can cure you. Find and select the antidote."),
    ListHand(1040, 56, SHOP_LIST_KEY + 6),
    Guide(GUIDE_WIDE, "Great! The antidote stays effective for a while. So it is good to take it in advance. Why don’t "
                      "we buy some?"),
    Grant(GRANT_ITEM, 7),
    BuyHand(),
    UseHand(),
    Guide(GUIDE_SINGLE, "Victory is ours! The darkness falls back!"),
};
const Page kLesson13[] = {
    First(GUIDE_WIDE, "It's finally time for our finest soldiers to step out."),
    Guide(GUIDE_WIDE, "The soldiers can be brought from the military menu,"),
    Guide(GUIDE_WIDE, "I can also bring the troops by using gold, let's visit the shop."),
    ShopHand(),
    Guide(GUIDE_WIDE, "Let's select the military item on the right."),
    ListHand(1560, 64, SHOP_LIST_KEY + 10),
    Guide(GUIDE_WIDE, "Alright. I can now equip it on the item slot. But this time, I will try to use it immediately."),
    Grant(GRANT_ITEM, 11),
    BuyHand(),
    Guide(GUIDE_WIDE, "I will taste the joy of victory with my soldiers!!"),
    UseHand(),
};
const Page kLesson14[] = {
    First(GUIDE_WIDE, "The gate is in danger! We must get back to it now!"),
    ShopHand(),
    Guide(GUIDE_WIDE, "I will use the item that will transport me to the gate immediately!!"),
    ListHand(1430, 64, SHOP_LIST_KEY + 9),
    Grant(GRANT_ITEM, 10),
    BuyHand(),
    UseHand(),
};

struct Lesson {
    const Page* pages;
    int count;
};
#define LESSON(p) Lesson{p, (int)(sizeof p / sizeof p[0])}
const Lesson kLessons[TUTORIAL_COUNT] = {
    Lesson{nullptr, 0}, LESSON(kLesson1),  LESSON(kLesson2),  LESSON(kLesson3),  LESSON(kLesson4),
    LESSON(kLesson5),   LESSON(kLesson6),  LESSON(kLesson7),  LESSON(kLesson8),  LESSON(kLesson9),
    LESSON(kLesson10),  LESSON(kLesson11), LESSON(kLesson12), LESSON(kLesson13), LESSON(kLesson14),
};
#undef LESSON

// ------------------------------------------------------------------ triggers
const Avatar* ChampionAvt() { return pm.champion ? &pm.champion->avt : nullptr; }

// The champion is on its feet: a lesson that points at the battle's buttons needs
// them, and the champion-down screen drops them.
int ChampionUp() { return pm.champion && pm.champion->avt.hp > 0 && !stBattle.championDown; }

// The battle advances and its champion stands.
int InBattle() { return g.gameState == GS_PLAY && IsPlayGame() && ChampionUp(); }
int BattleRunning() { return InBattle() && stBattle.battlePhase == PHASE_FIGHT; }
int AtStage(int stage) { return dtm.worldIndex == FIRST_WORLD && dtm.stageIndex == stage; }
int StageWithin(int lo, int hi) { return dtm.worldIndex == FIRST_WORLD && dtm.stageIndex >= lo && dtm.stageIndex <= hi; }
int InMenuPage(int page) {
    return g.gameState == GS_HEROMENU && g.stateStep == CHAMPMENU_RUN && g.menuTab == page;
}

// The champion stops where it is: no walk-to point, no held finger.
void StopChampion() {
    DelPlayerMovTar();
    if (!pm.champion) return;
    Avatar* a = &pm.champion->avt;
    if (a->action == ACT_WALK || a->action == ACT_RUN) SetAction(a, ACT_STAND);
    a->obj.vx = a->obj.vz = 0;
}

// Starts lesson n when the trigger holds; 1 when it started.
int StartIf(int n, int holds) {
    if (holds) StartTutorial(n);
    return holds;
}

// ------------------------------------------------------------------ page pieces
int Bounce(int period) { return swFrame % period; }

int AtPlace(int at) {
    switch (at) {
    case AT_CX: return scrCx;
    case AT_CY: return scrCy;
    case AT_RIGHT: return scrWidth;
    case AT_BOTTOM: return scrHeight - 320;
    default: return 0;
    }
}

// The region drawn this frame for a key (the one on top); null when none.
const MBtnRegion* FindRegion(int key) {
    for (int i = MBTN_COUNT - 1; i >= 0; i--)
        if (MBtn[i].used && MBtn[i].key == key) return &MBtn[i];
    return nullptr;
}

int ResolveKey(int key) {
    if (key == KEY_TROOP0_SLOT) return KEY_TROOP_SLOT + GetTroopSlotIndex(FIRST_TROOP);
    if (key == KEY_MARKED_SLOT) return ITEM_SLOT_KEY + stTuto.markedSlot;
    return key;
}

void DrawHand(float x, float y, int angle) {
    M_CopyImageEx(x, y, imgTuto[TUTO_HAND], 0, (float)angle, 1, 1);
}

// ---- A hand at the button of `key`: its fingertip inside the button near the edge
// it comes from (below the top edge pointing down, inside the left edge pointing
// right, the right edge pointing left), bouncing away from it. Without the button
// drawn it stands at the page's own place.
void DrawKeyHand(const Page& pg, int key) {
    int b = Bounce(pg.bob);
    float x, y;
    if (const MBtnRegion* r = FindRegion(key)) {
        float inX = (float)(r->w / 4 < HAND_INSET_X ? r->w / 4 : HAND_INSET_X);
        float inY = (float)(r->h * 2 / 5 < HAND_INSET_Y ? r->h * 2 / 5 : HAND_INSET_Y);
        x = (float)r->x + (float)r->w / 2;
        y = (float)r->y + (float)r->h / 2;
        if (pg.angle == HAND_RIGHT) x = (float)r->x + inX;
        else if (pg.angle == HAND_LEFT) x = (float)(r->x + r->w) - inX;
        else y = (float)r->y + inY;
    } else {
        x = (float)(AtPlace(pg.xAt) + pg.dx);
        y = (float)(AtPlace(pg.yAt) + pg.dy);
    }
    if (pg.angle == HAND_RIGHT) x -= (float)b;
    else if (pg.angle == HAND_LEFT) x += (float)b;
    else y -= (float)b;
    DrawHand(x, y, pg.angle);
}

// ---- The hand at entry (key - 64) of the shop's list: the entry's centre follows
// the list's scroll (from any entry drawn this frame, 130 points apart); when it is
// scrolled off the screen the hand at that edge points the way to scroll.
void DrawListHand(const Page& pg) {
    int b = Bounce(BOB), entry = pg.key - SHOP_LIST_KEY;
    float x = g_itemListScrollX + (float)(pg.arg - 24 + scrCx - 240);
    for (int i = MBTN_COUNT - 1; i >= 0 && stBattle.storeOpen; i--) {
        const MBtnRegion& r = MBtn[i];
        if (!r.used || r.key < SHOP_LIST_KEY || r.key >= SHOP_LIST_KEY + ITEM_ICON_ROWS) continue;
        x = (float)r.x + (float)r.w / 2 + (float)(SHOP_ENTRY_PITCH * (entry - (r.key - SHOP_LIST_KEY)));
        break;
    }
    if (x > (float)scrWidth) DrawHand((float)(scrWidth - b), LIST_EDGE_Y, HAND_RIGHT);
    else if (x < 0) DrawHand((float)b, LIST_EDGE_Y, HAND_LEFT);
    else DrawHand(x, (float)(AtPlace(pg.yAt) + pg.dy - b), HAND_DOWN);
}

// ---- Lesson 8's face mark: the face picture with "Eye mode" on it under the
// Eagle Eyes button, and the next mark turned to point up at the button.
void DrawFaceMark() {
    M_CopyImage(59, 114, imgTuto[TUTO_FACE]);
    SetFontColorRGB(kLabelInk[0], kLabelInk[1], kLabelInk[2]);
    DrawStr(59, 114, kEyeMode, 1);
    float x = 52, y = 19;
    if (const MBtnRegion* r = FindRegion(KEY_EAGLE_EYES)) {
        x = (float)r->x + (float)r->w / 2;
        y = (float)(r->y + r->h + 8);
    }
    M_CopyImageEx(x, y + (float)Bounce(BOB), imgTuto[TUTO_NEXT], 0, HAND_DOWN, 1, 1);
}

// ---- Lesson 1's labels: one more every 4 frames, each fading in over 4; after 24
// frames a hand at the right edge and the page takes a tap. Each label's frame
// points at what it names (the frame's pointer sits 27 points left of its middle,
// flipped with it): the Eagle Eyes face, the life and spirit bars, the objective
// panel, the skill slots and the shop button.
struct Label {
    const char* text;
    int picture, flip, xAt, dx, yAt, dy;
};
const Label kLabels[LESSON1_LABELS] = {
    {kEyeMode, TUTO_FACE, 0, AT_LEFT, 60, AT_TOP, 114},
    {"Health", TUTO_LABEL, 0, AT_LEFT, 113, AT_TOP, 61},
    {"Spirit Power", TUTO_LABEL, 0, AT_CX, 16, AT_TOP, 61},
    {"Object", TUTO_LABEL, 0, AT_RIGHT, -60, AT_TOP, 61},
    {"Skill Slot", TUTO_LABEL, FLIP_Y, AT_CX, -35, AT_BOTTOM, 240},
    {"Shop", TUTO_LABEL, FLIP_XY, AT_CX, 185, AT_BOTTOM, 240},
};

void DrawLabels() {
    int f = stTuto.pageFrames++;
    int alpha = GetAlpha();
    for (int k = 0; k < LESSON1_LABELS && f >= LABEL_STEP * k; k++) {
        const Label& l = kLabels[k];
        int x = AtPlace(l.xAt) + l.dx, y = AtPlace(l.yAt) + l.dy;
        // The skill slots' label stands where its pointer meets the first slot.
        const MBtnRegion* slot = FindRegion(KEY_SKILL_SLOT);
        if (l.picture == TUTO_LABEL && l.flip == FLIP_Y && slot) x = slot->x + slot->w / 2 + LABEL_POINTER;
        int age = f - LABEL_STEP * k;
        SetImageAlpha(age < LABEL_STEP ? LABEL_STEP - age : 0);
        M_CopyImageDir((float)x, (float)y, imgTuto[l.picture], l.flip);
        SetImageAlpha(0);
        SetAlpha(255 - alpha);
        SetFontColorRGB(kLabelInk[0], kLabelInk[1], kLabelInk[2]);
        DrawText((float)(x - 60), (float)(y - 16), 120, 32, l.text, 12, 1);
    }
    if (f < LABELS_SHOWN) return;
    DrawHand((float)(scrCx + 234 - Bounce(BOB)), (float)(scrCy + scrY), HAND_RIGHT);
    stTuto.tapToContinue = 1;
}

const char* GuideText(const Page& pg) {
    if (pg.mark != MARK_BURN) return pg.text;
    const Avatar* a = ChampionAvt();
    return a && a->abnormal == BURN
               ? "Ouch! It's hot! There’s no other solution. We have to use the antidote, the medicine of the Oracle!"
               : "Ouch! There’s no other solution. We have to use the antidote, the medicine of the Oracle!";
}

int GrantPrice(const Page& pg) {
    switch (pg.type) {
    case GRANT_FLAG: return GetTowerDBGold(TOWER_KIND_FLAG_FIRST);
    case GRANT_SKILL: return GetChampSkillPrice(NEW_SKILL);
    case GRANT_TROOP: return GetTroopGold(FIRST_TROOP);
    default: return GetItemGold(pg.arg);
    }
}

// ---- RunPage: draws the page and sets what it waits for; 1 when it went on at
// once (a grant, the shop closing, a pause that ran out), so that the next page is
// drawn in the same frame.
int RunPage(const Page& pg) {
    switch (pg.kind) {
    case PG_GUIDE:
        DrawTutorialGuide(GuideText(pg), pg.type, stTuto.tapToContinue);
        if (pg.mark == MARK_FACE) DrawFaceMark();
        if (pg.key) stTuto.requiredKey = pg.key;
        else if (++stTuto.pageFrames >= pg.wait) stTuto.tapToContinue = 1;
        return 0;
    case PG_HAND: {
        int key = ResolveKey(pg.key);
        DrawKeyHand(pg, key);
        stTuto.requiredKey = key;
        return 0;
    }
    case PG_GRANT:
        AddData_TotalGold(GrantPrice(pg));
        // The shop's list turns back to the selected entry, the row the next Buy
        // takes (lesson 10 buys its first row five times).
        if (pg.type == GRANT_ITEM) g_isItemListCenter = 1;
        NextTutorial();
        return 1;
    case PG_PAUSE:
    case PG_HOLD:
        stTuto.gameRuns = pg.kind == PG_PAUSE;
        if (++stTuto.pageFrames < pg.wait) return 0;
        NextTutorial();
        return 1;
    case PG_LABELS:
        DrawLabels();
        return 0;
    case PG_LIST:
        DrawListHand(pg);
        stTuto.requiredKey = pg.key;
        return 0;
    case PG_ARROW:
        DrawItemSlotArrow(stTuto.markedSlot, pg.type);
        stTuto.requiredKey = ResolveKey(pg.key);
        return 0;
    case PG_CLOSE_SHOP:
        CloseStoreMenu();
        NextTutorial();
        return 1;
    default:
        NextTutorial();
        return 1;
    }
}

// ---- RunLesson: the current page of lesson n; past its last page the lesson is
// done.
void RunLesson(int n) {
    if (n < 1 || n >= TUTORIAL_COUNT) return;
    const Lesson& l = kLessons[n];
    while (stTuto.tutorialActive && stTuto.tutorialPage >= 1) {
        if (stTuto.tutorialPage > l.count) {
            FinishTutorial();
            return;
        }
        if (!RunPage(l.pages[stTuto.tutorialPage - 1])) return;
    }
}

// The page part of every lesson function: page 0 is the trigger's.
int Triggering() { return stTuto.tutorialPage == 0; }
}  // namespace

// ==================================================================== the lessons
void DoTutorial1(int n) {
    if (!Triggering()) return RunLesson(n);
    StartIf(n, BattleRunning() && AtStage(0));
}

// ---- Lesson 2: a target near, spirit for a skill and the first slot ready.
void DoTutorial2(int n) {
    if (!Triggering()) return RunLesson(n);
    const Avatar* a = ChampionAvt();
    if (!InBattle() || !IsTutorialFinish(1) || !pm.targetUnit || a->mp <= 4 || stBattle.skillCooldown[0] != 0) return;
    const GameObj& t = pm.targetUnit->avt.obj;
    StartIf(n, GetDistance(a->obj.x, a->obj.z, t.x, t.z) <= 2 * a->range);
}

void DoTutorial3(int n) {
    if (!Triggering()) return RunLesson(n);
    StartIf(n, BattleRunning() && AtStage(1));
}

// ---- Lesson 4: the champion on a flag spot stops there.
void DoTutorial4(int n) {
    if (!Triggering()) return RunLesson(n);
    if (StartIf(n, InBattle() && AtStage(1) && pm.standSpot)) StopChampion();
}

void DoTutorial5(int n) {
    if (!Triggering()) return RunLesson(n);
    StartIf(n, InMenuPage(MENU_PAGE_SKILL) && AtStage(1) && GetData_SkillLevel(NEW_SKILL) == 0);
}

// ---- Lesson 6: the troop list's selection moves to the first troop.
void DoTutorial6(int n) {
    if (!Triggering()) return RunLesson(n);
    if (StartIf(n, InMenuPage(MENU_PAGE_TROOP) && AtStage(1) && GetData_TroopLevel(FIRST_TROOP) == 0))
        g.selectTroop = FIRST_TROOP;
}

void DoTutorial7(int n) {
    if (!Triggering()) return RunLesson(n);
    StartIf(n, InBattle() && IsTutorialFinish(2) && IsDropItem(DROP_SPIRIT) > 0);
}

void DoTutorial8(int n) {
    if (!Triggering()) return RunLesson(n);
    if (StartIf(n, BattleRunning() && AtStage(2))) StopChampion();
}

// ---- Lesson 9: enough spirit and the first troop slotted, its slot not yet
// called in this battle.
void DoTutorial9(int n) {
    if (!Triggering()) return RunLesson(n);
    int slot = GetTroopSlotIndex(FIRST_TROOP);
    if (!InBattle() || !AtStage(1) || slot < 0 || ChampionAvt()->mp < 20) return;
    StartIf(n, stBattle.troopCooldown[slot] == 0 && stBattle.troopCooldownMax[slot] == 0);
}

// ---- Lesson 10: hurt, with a free item slot and no potion slotted; the free slot
// is the one the lesson fills.
void DoTutorial10(int n) {
    if (!Triggering()) return RunLesson(n);
    const Avatar* a = ChampionAvt();
    if (!InBattle() || !IsTutorialFinish(7) || a->hp >= a->maxHp || GetData_ItemSlot(2) != 0) return;
    int slot = GetEmptyItemSlot();
    if (StartIf(n, slot >= 0 && !IsItemSlot(1))) stTuto.markedSlot = slot;
}

void DoTutorial11(int n) {
    if (!Triggering()) return RunLesson(n);
    StartIf(n, BattleRunning() && StageWithin(10, 29) && !IsUnitInBattle(TEAM_PLAYER, FIRST_HERO));
}

// ---- Lesson 12: burnt, poisoned or frozen.
void DoTutorial12(int n) {
    if (!Triggering()) return RunLesson(n);
    if (!InBattle()) return;
    int s = ChampionAvt()->abnormal;
    StartIf(n, s == ABNORMAL_POISON || s == ABNORMAL_BURN || s == ABNORMAL_FREEZE);
}

void DoTutorial13(int n) {
    if (!Triggering()) return RunLesson(n);
    StartIf(n, BattleRunning() && StageWithin(5, 29));
}

// ---- Lesson 14: the gate below half its life while the champion is far from it.
void DoTutorial14(int n) {
    if (!Triggering()) return RunLesson(n);
    if (!BattleRunning() || !StageWithin(15, 29)) return;
    StartIf(n, stBattle.gateLife < stBattle.gateLifeMax / 2 && ChampionAvt()->obj.x > 480);
}

// ==================================================================== the record
void InitTutorial() {
    static const TutorialFn lessons[TUTORIAL_COUNT] = {
        nullptr,     DoTutorial1,  DoTutorial2,  DoTutorial3,  DoTutorial4,  DoTutorial5,  DoTutorial6, DoTutorial7,
        DoTutorial8, DoTutorial9, DoTutorial10, DoTutorial11, DoTutorial12, DoTutorial13, DoTutorial14,
    };
    for (int n = 0; n < TUTORIAL_COUNT; n++) pTutorial[n] = lessons[n];
    g_tutorialCount = TUTORIAL_COUNT;
    stTuto = TutoRecord{};
}

void StartTutorial(int n) {
    stTuto = TutoRecord{};
    stTuto.tutorialId = n;
    stTuto.tutorialActive = 1;
    stTuto.tutorialPage = 1;
}

void NextTutorial() {
    stTuto.tutorialPage++;
    stTuto.pageFrames = 0;
    stTuto.requiredKey = 0;
    stTuto.gameRuns = 0;
    stTuto.tapToContinue = 0;
}

void FinishTutorial() {
    if (stTuto.tutorialId > 0 && stTuto.tutorialId < DTM_TUTORIALS) dtm.tutorialDone[stTuto.tutorialId] = 1;
    stTuto = TutoRecord{};
}

int8_t IsTutorialFinish(int n) { return n >= 0 && n < DTM_TUTORIALS ? (int8_t)dtm.tutorialDone[n] : 0; }

int IsTutorial() { return stTuto.tutorialActive; }

int IsTutorialWait() {
    if (!stTuto.tutorialActive) return 0;
    return !stTuto.gameRuns || stTuto.tapToContinue || stTuto.requiredKey != 0;
}

// ---- PlayTutorial: with no lesson running, every lesson not yet done tests its
// trigger, until one starts. Nothing while an alarm or a dialog is up.
int PlayTutorial() {
    if (IsAlarm() || IsSelect()) return 0;
    M_SetImageLayer(TUTORIAL_IMAGE_LAYER);
    if (!stTuto.tutorialActive) {
        stTuto.tutorialPage = 0;
        for (int n = 0; n < g_tutorialCount && n < TUTORIAL_COUNT; n++) {
            if (IsTutorialFinish(n) || !pTutorial[n]) continue;
            pTutorial[n](n);
            if (stTuto.tutorialActive) break;
        }
    }
    M_SetImageLayer(0);
    return IsTutorialWait();
}

void DrawTutorial() {
    if (!stTuto.tutorialActive || IsTutorialFinish(stTuto.tutorialId)) return;
    int n = stTuto.tutorialId;
    if (n < 0 || n >= TUTORIAL_COUNT || !pTutorial[n]) return;
    int lookAt = mg.lookAt;
    SetLookAt(1);
    M_SetImageLayer(TUTORIAL_IMAGE_LAYER);
    SetTextLayer(TUTORIAL_TEXT_LAYER);
    pTutorial[n](n);
    SetTextLayer(1);
    M_SetImageLayer(0);
    SetLookAt(lookAt);
}

// ---- KeyTutorial: a page waiting for a tap takes every touch and goes on at the
// release; a hand page lets its own key through (going on at the release) and
// takes every other; any other page takes everything. An open yes/no dialog
// answers its own keys.
int KeyTutorial() {
    if (!stTuto.tutorialActive || IsSelect()) return 0;
    int released = mTouch.touchPhase == TOUCH_ENDED;
    if (stTuto.tapToContinue) {
        if (released) {
            NextTutorial();
            PlayFXSound(SOUND_KEY, 0);
        }
        return 1;
    }
    if (stTuto.requiredKey == 0) return 1;
    if (stTuto.requiredKey != swKey) return 1;
    if (released) {
        NextTutorial();
        PlayFXSound(SOUND_KEY, 0);
    }
    return 0;
}

// ==================================================================== the guide
// ---- DrawTutorialGuide: the dim, the balloon of the type (both its halves for the
// wide one) and the text in it, the next mark, then the guide at the lower left,
// all mirrored so that the guide faces the balloon; while it speaks (32 frames in
// 48) a mouth picture changes at random, and every 64 frames it blinks.
void DrawTutorialGuide(const char* text, int type, int next) {
    int lookAt = mg.lookAt;
    SetLookAt(1);
    int image = M_GetImageLayer();
    M_SetImageLayer(TUTORIAL_IMAGE_LAYER);
    SetTextLayer(TUTORIAL_TEXT_LAYER);
    ClearFrame(GUIDE_DIM);
    float cx = (float)scrCx, cy = (float)scrCy;
    float boxX, boxW = 200, boxH = 114, size, nextX;
    if (type == GUIDE_WIDE) {
        M_CopyImageDir(cx + 130, cy - 53, imgTuto[TUTO_BALLOON_RIGHT], FLIP_X);
        M_CopyImageDir(cx - 78, cy - 53, imgTuto[TUTO_BALLOON_LEFT], FLIP_X);
        boxX = cx - 96;
        size = 14;
        nextX = cx + 114;
    } else {
        M_CopyImageDir(cx + 130, cy - 53, imgTuto[TUTO_BALLOON], FLIP_X);
        boxX = cx - 106;
        size = type == GUIDE_SELECT ? 14 : 13;
        if (type == GUIDE_SELECT) boxH = 96;
        nextX = cx + 94;
    }
    SetFontColorRGB(kGuideInk[0], kGuideInk[1], kGuideInk[2]);
    DrawText(boxX, cy - 106, boxW, boxH, text ? text : "", size, 1);
    if (next) M_CopyImage(nextX, cy + 8 - (float)Bounce(BOB), imgTuto[TUTO_NEXT]);
    float gx = cx - 196, gy = cy + 100;
    M_CopyImageDir(gx, gy, imgTuto[TUTO_GUIDE], FLIP_X);
    if (swFrame % 48 < 32 && Rand(0, 4) != 0)
        M_CopyImageDir(gx, gy, imgTuto[TUTO_MOUTH + Rand(0, TUTO_MOUTHS)], FLIP_X);
    if (swFrame % 64 <= 2 && Rand(0, 4) != 0) M_CopyImageDir(gx, gy, imgTuto[TUTO_BLINK + swFrame % 64], FLIP_X);
    SetTextLayer(image + 1);
    M_SetImageLayer(image);
    SetLookAt(lookAt);
}
