// autoplay.cpp - the headless player (see autoplay.h).
#include "app/autoplay.h"

#include <stdio.h>

#include "actors/player.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/hud.h"
#include "battle/item.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "battle/troops.h"
#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/champmenu.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "progression/troopmenu.h"
#include "progression/tutorial.h"
#include "progression/worldmap.h"
#include "world/camera.h"
#include "world/map.h"

AutoPlayRecord autoPlay;

namespace {

enum { TOUCH_ID = 0, EDGE = 8, ALARM_READ_FRAMES = 16, SCREEN_SETTLE = 6, DIALOG_SETTLE = 2 };
// Battle judgement, in world pixels: how near the gate a foe must be before it is
// fought first, how near the champion a foe counts as at hand, how far the
// champion keeps in front of its gate in a defense while nothing threatens.
enum { GATE_GUARD = 260, NEAR_FOE = 150, HOLD_LINE = 220, STRIKE_REACH = 110 };
// A falling gate is told by its life GATE_WATCH_SECONDS battle seconds apart.
enum { GATE_WATCH_SECONDS = 3 };
enum { LOW_LIFE_PERCENT = 40, RETREAT_PERCENT = 25, HOLD_FRAMES = 10 };
// Frames after which a battle counts as stuck: twice the longest siege.
enum { STALL_FRAMES = 24000 };
// Potions: the rows of the healing draughts, the stock taken into a battle, the
// life (per cent) under which one is drunk and the shop's tab that lists them. A
// large draught costs a tenth of a late stage's reward and fills the champion's
// life almost whole, so a deep stock is the cheapest strength there is.
enum { POTION_ROW_FIRST = 1, POTION_ROW_LAST = 3, POTION_STOCK = 10, POTION_PERCENT = 55, SHOP_POTION_TAB = 1 };

// ------------------------------------------------------------------ touches
uint32_t NextRandom() {
    autoPlay.seed = autoPlay.seed * 1103515245u + 12345u;
    return (autoPlay.seed >> 16) & 0x7fff;
}

void Post(int type, float x, float y) {
    EngInputEvent ev = {};
    ev.type = type;
    ev.count = 1;
    ev.touches[0] = EngTouch{TOUCH_ID, x, y};
    EngPostInput(&ev);
}

// The device's back key.
void Back() {
    EngInputEvent ev = {};
    ev.type = ENG_IN_BACK_KEY;
    EngPostInput(&ev);
}

// A held finger lifts before any other touch.
void LiftFinger() {
    if (!autoPlay.releaseFrames) return;
    Post(ENG_IN_TOUCH_ENDED, autoPlay.holdX, autoPlay.holdY);
    autoPlay.releaseFrames = 0;
}

void Tap(float x, float y) {
    LiftFinger();
    Post(ENG_IN_TOUCH_BEGAN, x, y);
    Post(ENG_IN_TOUCH_ENDED, x, y);
}

int TapKey(int key) {
    float x = 0, y = 0;
    if (!FindKeyRegion(key, &x, &y)) return 0;
    Tap(x, y);
    return 1;
}

// A finger held on the field (the champion follows it) for a few frames; held
// again, it moves there.
void Hold(float x, float y) {
    if (autoPlay.releaseFrames) Post(ENG_IN_TOUCH_MOVED, x, y);
    else Post(ENG_IN_TOUCH_BEGAN, x, y);
    autoPlay.holdX = x;
    autoPlay.holdY = y;
    autoPlay.releaseFrames = HOLD_FRAMES;
}

// ------------------------------------------------------------------ what is seen
// A box's centre on the screen, as the camera and the zoom draw it; 1 when it is
// on the field part of the screen (above the bottom bar), where a tap lands.
int ObjScreenPoint(const GameObj& o, float* sx, float* sy) {
    const ObjBox& b = o.body;
    float l = o.flip ? o.x - b.x2 : o.x + b.x1;
    float r = o.flip ? o.x - b.x1 : o.x + b.x2;
    float top = o.y + b.y1 + o.z + b.z1, bottom = o.y + b.y2 + o.z + b.z2;
    float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
    *sx = ((l + r) / 2 - (float)GetCamX()) * zoom;
    *sy = ((top + bottom) / 2 - (float)GetCamY()) * zoom;
    // A body reaching under the bottom bar is tapped near its top.
    float limit = (float)(scrHeight - HUD_BOTTOM_BAR - EDGE);
    if (*sy >= limit && (top - (float)GetCamY()) * zoom + EDGE < limit) *sy = limit - 1;
    return *sx >= EDGE && *sx < (float)(scrWidth - EDGE) && *sy >= EDGE &&
           *sy < (float)(scrHeight - HUD_BOTTOM_BAR - EDGE);
}

int IsFoe(const Unit& u) {
    return u.active && u.live && u.avt.team == 1 && u.avt.hp > 0 && !u.hidden && !u.underground;
}

// The foe nearest to a world point (x, depth); null when none stands.
Unit* NearestFoe(float x, float z, float* distance) {
    Unit* best = nullptr;
    float bestD = 0;
    for (Unit& u : stUnit) {
        if (!IsFoe(u)) continue;
        float dx = u.avt.obj.x - x, dz = (u.avt.obj.z - z) * 2;
        float d = dx * dx + dz * dz;
        if (!best || d < bestD) {
            best = &u;
            bestD = d;
        }
    }
    if (distance) *distance = best ? __builtin_sqrtf(bestD) : 0;
    return best;
}

// The foe furthest towards the player's gate; a burrower under the ground counts,
// since its dust trail shows where it goes.
Unit* ForemostFoe() {
    Unit* best = nullptr;
    for (Unit& u : stUnit) {
        int seen = IsFoe(u) || (u.active && u.live && u.avt.team == 1 && u.avt.hp > 0 && u.underground);
        if (seen && !u.barricade && (!best || u.avt.obj.x < best->avt.obj.x)) best = &u;
    }
    return best;
}

int FoesNear(float x, float z, float reach) {
    int n = 0;
    for (Unit& u : stUnit)
        if (IsFoe(u) && __builtin_fabsf(u.avt.obj.x - x) < reach && __builtin_fabsf(u.avt.obj.z - z) < reach / 2) n++;
    return n;
}

// The living enemy tower nearest the champion (gates first in an attack).
Tower* NearestEnemyTower(float x) {
    Tower* best = nullptr;
    for (Tower& t : stTower) {
        if (!t.live || t.team != 1 || t.life <= 0 || t.db.type == TOWER_SPOT || t.db.type == TOWER_BOX) continue;
        if (!best || __builtin_fabsf(t.obj.x - x) < __builtin_fabsf(best->obj.x - x)) best = &t;
    }
    return best;
}

// ------------------------------------------------------------------ the screens
// An open message box, a yes/no question, the reward window, the daily bonus, a
// gift: what any screen may put over itself. 1 when one was there.
int HandleOverlays() {
    if (IsAlarm()) {
        if (Alarm.frame >= ALARM_READ_FRAMES) Tap((float)scrCx, (float)scrCy);
        return 1;
    }
    if (IsSelect()) {
        // The logo's question is agreed to; anything else (a paid revival, the
        // rating prompt) is declined.
        if (g.gameState == GS_LOGO || autoPlay.restartAsked) TapKey(SELECT_YES_KEY);
        else TapKey(SELECT_NO_KEY);
        return 1;
    }
    if (g.rewardOpen) {
        if (g_RewardFrame < 2) return 1;
        if (TapKey(REWARD_OPEN_CHEST_KEY) || TapKey(REWARD_CLOSE_KEY)) return 1;
        // The window's own buttons: the chest's open button while it is shut, else OK.
        if (g_isRewardRandomBox) Tap((float)scrCx, (float)scrHeight - 30);
        else Tap((float)scrCx + 175, (float)scrHeight - 47);
        return 1;
    }
    if (IsDailyBonus()) {
        if (!TapKey(DAILY_CLAIM_KEY)) TapKey(DAILY_CLOSE_KEY);
        return 1;
    }
    return 0;
}

// The shop's list dragged by one step towards an entry's key that lies off the
// screen; one drag, then frames for the list to glide.
void DragShopListTowards(int key) {
    int shown = -1;
    for (int i = 0; i < MBTN_COUNT && shown < 0; i++)
        if (MBtn[i].used && MBtn[i].key >= SHOP_LIST_KEY && MBtn[i].key < SHOP_LIST_KEY + ITEM_ICON_ROWS)
            shown = MBtn[i].key;
    if (shown < 0 || autoPlay.stateFrames % 4 != 0) return;
    float dx = key > shown ? -40.0f : 40.0f;
    LiftFinger();
    Post(ENG_IN_TOUCH_BEGAN, (float)scrCx, 130);
    Post(ENG_IN_TOUCH_MOVED, (float)scrCx + dx, 130);
    autoPlay.holdX = (float)scrCx + dx;
    autoPlay.holdY = 130;
    autoPlay.releaseFrames = 1;
}

// A lesson's page: a tap where it asks for one, the button the hand points at,
// or a drag of the shop's list towards the entry the hand points at.
int HandleLesson() {
    if (!IsTutorial()) return 0;
    if (stTuto.tapToContinue) {
        Tap((float)scrCx, (float)scrCy);
        return 1;
    }
    if (!stTuto.requiredKey) return IsTutorialWait();
    float x = 0, y = 0;
    if (FindKeyRegion(stTuto.requiredKey, &x, &y) && x > EDGE && x < (float)scrWidth - EDGE) {
        Tap(x, y);
        return 1;
    }
    if (stBattle.storeOpen && stTuto.requiredKey >= SHOP_LIST_KEY) DragShopListTowards(stTuto.requiredKey);
    return IsTutorialWait();
}

// ------------------------------------------------------------------ battle
// A troop slot off its cooldown, with room for it among the command points, whose
// cost shows red only for want of spirit: the spirit is saved for it.
int TroopWaitsForSpirit(const Avatar& a) {
    if (stBattle.troopPoints < 1) return 0;
    for (int slot = 0; slot < TROOP_SLOTS_USED; slot++) {
        int kind = GetTroopSlot(slot);
        if (kind < 0 || stBattle.troopCooldown[slot] > 0) continue;
        int cost = GetTroopUseMP(kind);
        if (cost > a.mp && cost <= a.maxMp) return 1;
    }
    return 0;
}

void CastSkills(const Unit* c, Unit* foe) {
    const Avatar& a = c->avt;
    if (stBattle.skillLock > 0 || c->reviveSeconds > 0) return;
    int crowd = FoesNear(a.obj.x, a.obj.z, NEAR_FOE * 1.5f);
    int hurt = a.hp < a.maxHp * LOW_LIFE_PERCENT / 100;
    if (!crowd && !hurt) return;
    if (!hurt && TroopWaitsForSpirit(a)) return;
    for (int slot = 0; slot < PLAYER_SKILL_SLOTS; slot++) {
        if (GetSkillSlot(slot) < 0 || stBattle.skillCooldown[slot] > 0) continue;
        if (a.mp < GetSkillSlotMP(slot)) continue;
        if (!crowd && !(foe && FoesNear(a.obj.x, a.obj.z, NEAR_FOE * 3))) continue;
        if (TapKey(KEY_SKILL_SLOT + slot)) {
            autoPlay.aimPending = 1;
            return;
        }
    }
}

void CallTroops() {
    for (int slot = 0; slot < TROOP_SLOTS_USED; slot++)
        if (IsTroopSlotReady(slot) && TapKey(KEY_TROOP_SLOT + slot)) return;
}

// A potion from an item slot when the champion is low.
int DrinkPotion(const Unit* c) {
    if (c->avt.hp >= c->avt.maxHp * POTION_PERCENT / 100) return 0;
    for (int i = 0; i < ITEM_SLOTS_USED; i++) {
        int row = GetData_ItemSlot(i) - 1;
        if (row < 0 || GetItemType(row) != ITEM_HEAL || GetData_ItemInven(row) <= 0) continue;
        if (TapKey(KEY_ITEM_SLOT + i)) return 1;
    }
    return 0;
}

// Leads the champion towards a world point: a tap on the ground where it shows,
// else a finger held at the screen's edge on its side.
void WalkTowards(const Unit* c, float x, float z) {
    float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
    float sx = (x - (float)GetCamX()) * zoom;
    float sy = ((float)swTY + z - (float)GetCamY()) * zoom;
    float bottom = (float)(scrHeight - HUD_BOTTOM_BAR - EDGE);
    if (sy < EDGE * 4) sy = EDGE * 4;
    if (sy > bottom) sy = bottom;
    if (sx >= EDGE * 8 && sx < (float)(scrWidth - EDGE)) {
        Tap(sx, sy);
        return;
    }
    Hold(x < c->avt.obj.x ? (float)(EDGE * 8) : (float)(scrWidth - EDGE), sy);
}

void Engage(const Unit* c, Unit* foe) {
    if (foe == pm.targetUnit) return;
    float sx = 0, sy = 0;
    if (ObjScreenPoint(foe->avt.obj, &sx, &sy)) Tap(sx, sy);
    else WalkTowards(c, foe->avt.obj.x, foe->avt.obj.z);
}

void Siege(const Unit* c, Tower* t) {
    if (pm.targetTower == t) return;
    float sx = 0, sy = 0;
    if (ObjScreenPoint(t->obj, &sx, &sy)) Tap(sx, sy);
    else WalkTowards(c, t->obj.x, t->obj.z);
}

// The gate's life over the last few battle seconds: 1 while it is falling.
int IsGateFalling() {
    if (stBattle.battleSeconds - autoPlay.gateSecond >= GATE_WATCH_SECONDS) {
        autoPlay.gateFalling = stBattle.gateLife < autoPlay.gateLifeSeen;
        autoPlay.gateLifeSeen = stBattle.gateLife;
        autoPlay.gateSecond = stBattle.battleSeconds;
    }
    return autoPlay.gateFalling;
}

// In a defense the champion turns back from a chase when a foe has come nearer
// the gate than the champion by a stride, a foe nears the gate itself, or the
// gate is losing life; otherwise it goes after the foes wherever they wait.
int IsGateThreatened(const Unit* c, const Unit* front) {
    float fx = front->avt.obj.x, gate = (float)stBattle.gateZoneWidth;
    if (IsGateFalling()) return 1;
    if (fx < gate + GATE_GUARD) return 1;
    return fx < c->avt.obj.x - NEAR_FOE;
}

void ThinkBattle() {
    Unit* c = pm.champion;
    if (!c || stBattle.championDown || c->avt.hp <= 0) return;
    if (autoPlay.aimPending) {
        autoPlay.aimPending = 0;
        if (pm.aimingSlot) {
            Unit* foe = NearestFoe(c->avt.obj.x, c->avt.obj.z, nullptr);
            float sx = 0, sy = 0;
            if (foe && ObjScreenPoint(foe->avt.obj, &sx, &sy)) {
                Tap(sx, sy);
                return;
            }
            TapKey(KEY_SKILL_SLOT + pm.aimingSlot - 1);  // no foe to aim at: the cast is dropped
            return;
        }
    }
    if (DrinkPotion(c)) return;
    // Low and nothing to drink: back to the troops behind, out of the fight.
    if (c->avt.hp < c->avt.maxHp * RETREAT_PERCENT / 100 && stBattle.battleType != BATTLE_INFINITY &&
        FoesNear(c->avt.obj.x, c->avt.obj.z, NEAR_FOE)) {
        WalkTowards(c, c->avt.obj.x - (float)scrWidth / 2, c->avt.obj.z);
        return;
    }
    const GameObj& o = c->avt.obj;
    float dist = 0;
    Unit* foe = NearestFoe(o.x, o.z, &dist);
    Unit* front = ForemostFoe();
    int type = stBattle.battleType;
    CallTroops();
    CastSkills(c, foe);
    if (autoPlay.aimPending) return;
    if (type == BATTLE_DEFENSE && front && IsGateThreatened(c, front)) {
        // The foe nearest the gate first, unless it is the one at hand anyway.
        if (front == foe || dist > STRIKE_REACH || o.x - front->avt.obj.x > STRIKE_REACH) {
            Engage(c, front);
            return;
        }
    }
    if (type == BATTLE_ATTACK) {
        // The own gate comes first: the foe nearest it once it nears, unless another
        // is within the champion's strike right now and the champion stands close
        // to the gate (far afield, a digger coming up at the gate is worth the walk
        // back: the gate has little life); the champion turns back sooner once the
        // gate has lost a quarter.
        float guard = (float)GATE_GUARD;
        if (stBattle.gateLife < stBattle.gateLifeMax * 3 / 4) guard *= 2;
        if (front && front->avt.obj.x < stBattle.gateZoneWidth + guard &&
            (front == foe || dist > STRIKE_REACH || o.x - front->avt.obj.x > guard * 2)) {
            Engage(c, front);
            return;
        }
    }
    if (type == BATTLE_ATTACK) {
        Tower* t = NearestEnemyTower(o.x);
        // The enemy gate first: foes keep coming from behind it, so fighting them
        // there never ends, while the gate's towers fall to steady blows.
        if (t) Siege(c, t);
        else if (foe) Engage(c, foe);
        return;
    }
    if (foe) {
        Engage(c, foe);
        return;
    }
    // Nothing in sight: a defense holds in front of the gate, the others go on.
    if (type == BATTLE_DEFENSE) {
        if (o.x > stBattle.gateZoneWidth + HOLD_LINE * 2 && (!pm.hasMoveTarget || pm.targetUnit))
            WalkTowards(c, (float)(stBattle.gateZoneWidth + HOLD_LINE), o.z);
        return;
    }
    Tower* t = NearestEnemyTower(o.x);
    if (t && type != BATTLE_CHAMPION) Siege(c, t);
    else WalkTowards(c, o.x + (float)scrWidth, o.z);
}

void PlayBattleFrame() {
    if (HandleLesson()) return;
    if (stBattle.storeOpen) {  // a store not asked for by a lesson is closed again
        Back();
        return;
    }
    if (stBattle.battlePhase == PHASE_READY) return;
    if (autoPlay.mode == AUTOPLAY_BATTLE && autoPlay.reaction < 0) return;  // left alone
    // A battle that no longer moves towards its end (the field never settles) is
    // restarted from the pause menu, as a player would.
    if (autoPlay.battleFrames > STALL_FRAMES && autoPlay.mode == AUTOPLAY_CAMPAIGN) {
        autoPlay.restartAsked = 1;
        TapKey(KEY_PAUSE);
        return;
    }
    if (--autoPlay.nextThink > 0) return;
    autoPlay.nextThink = autoPlay.reaction + (int)(NextRandom() % 3);
    ThinkBattle();
}

// ------------------------------------------------------------------ menus
// The spending of one visit: skills first, then troops with what is left (the
// champion's own strength wins the late stages far more than the line troops').
// A skill's weight is its price over its worth: the stat skills (life, attack,
// command points) most, then the first active skills up to level 3. The second
// tier is left alone: bought as it opens, it took the gold the stat skills needed,
// and more campaign runs stalled at the sieges.
int SkillWeight(int s) {
    int level = GetChampSkillLevel(s);
    if (level >= GetChampSkillMaxLevel(s) || IsChampSkillLock(s)) return 0;
    int price = GetChampSkillPrice(s);
    switch (s) {
    case 3: return price / 6 + 1;  // command points: more troops on the field
    case 0: case 1: return price / 3 + 1;
    case 2: return price / 2 + 1;
    case 4: case 5: case 6: return level < 3 ? price : 0;
    default: return 0;
    }
}

// The lightest wanted skill within the budget; -1 none.
int PickSkill(int budget) {
    int best = -1, bestWeight = 0;
    for (int s = 0; s < CHAMP_SKILLS; s++) {
        int weight = SkillWeight(s);
        if (weight <= 0 || GetChampSkillPrice(s) > budget) continue;
        if (best < 0 || weight < bestWeight) {
            best = s;
            bestWeight = weight;
        }
    }
    return best;
}

int PickTroop(int budget) {
    int best = -1, bestPrice = 0;
    for (int k = 0; k < TROOP_MENU_KINDS; k++) {
        if (GetTroopLevel(k) >= GetTroopMaxLevel(k)) continue;
        if (GetTroopLevel(k) == 0 && GetPreTroopLevel(k) > 0 && GetTroopLevel(k - 4) < GetPreTroopLevel(k)) continue;
        int price = GetTroopGold(k);
        if (price <= 0 || price > budget) continue;
        if (best < 0 || price < bestPrice) {
            best = k;
            bestPrice = price;
        }
    }
    return best;
}

int FreeSkillSlot() {
    for (int i = 0; i < SKILL_SLOTS_USED; i++)
        if (GetData_SkillSlot(i) < 0) return i;
    return -1;
}

int FreeTroopSlot() {
    for (int i = 0; i < TROOP_SLOTS_USED; i++)
        if (GetTroopSlot(i) < 0) return i;
    return -1;
}

int skillBudgetLeft;             // the gold the skills page may still spend this visit (all of it)
int dialogFrames;                // frames a level-up dialog has stood open: its buttons are drawn

void PlaySkillPage() {
    int gold = GetData_TotalGold();
    if (!autoPlay.menuPlanned) {
        autoPlay.menuPlanned = 1;
        skillBudgetLeft = gold;
    }
    int s = PickSkill(skillBudgetLeft < gold ? skillBudgetLeft : gold);
    if (g_isSkillLevelUp) {
        if (g_SkillLevelUpFrame != 0 || ++dialogFrames < DIALOG_SETTLE) return;
        dialogFrames = 0;
        if (s == g.selectSkill && GetChampSkillPrice(s) <= gold) {
            skillBudgetLeft -= GetChampSkillPrice(s);
            TapKey(LEVELUP_BUY_KEY);
        } else {
            TapKey(CHAMP_KEY_CLOSE);
        }
        return;
    }
    if (s >= 0) {
        if (g.selectSkill != s) {
            TapKey(CHAMP_KEY_GRID + s);
        } else {
            if (GetChampSkillLevel(s) == 0) skillBudgetLeft -= GetChampSkillPrice(s);
            TapKey(CHAMP_KEY_BUY);
        }
        return;
    }
    // Learned active skills go into free slots.
    if (FreeSkillSlot() >= 0) {
        for (int k = CHAMP_STAT_SKILLS; k < CHAMP_SKILLS; k++) {
            if (GetChampSkillLevel(k) <= 0 || IsSkillSlot(k)) continue;
            TapKey(CHAMP_KEY_GRID + k);  // the second press of a selected skill slots it
            return;
        }
    }
    TapKey(CHAMP_KEY_NEXT);
}

void PlayTroopPage() {
    int gold = GetData_TotalGold();
    int k = PickTroop(gold);
    if (g_isTroopLevelInfo) {
        if (g_TroopLevelInfoFrame != 0 || ++dialogFrames < DIALOG_SETTLE) return;
        dialogFrames = 0;
        if (k == g.selectTroop) TapKey(LEVELUP_BUY_KEY);
        else TapKey(TROOP_KEY_CLOSE);
        return;
    }
    if (k >= 0) {
        if (g.selectTroop != k) TapKey(TROOP_KEY_LIST + k);
        else TapKey(TROOP_KEY_BUY);
        return;
    }
    if (FreeTroopSlot() >= 0) {
        // Heroes first, then the line kinds from the strongest row down.
        static const int kOrder[TROOP_MENU_KINDS] = {8, 10, 9, 11, 7, 6, 5, 4, 3, 2, 1, 0};
        for (int kind : kOrder) {
            if (GetTroopLevel(kind) <= 0 || IsTroopSlot(kind)) continue;
            TapKey(TROOP_KEY_LIST + kind);
            return;
        }
    }
    TapKey(TROOP_KEY_START);
}

void PlayChampMenuFrame() {
    if (HandleLesson()) return;
    if (g.stateStep != CHAMPMENU_RUN || g_MenuScrollFrame != 0) return;
    if (autoPlay.stateFrames % 2) return;  // one press, then a frame to draw its result
    if (g.menuTab == MENU_PAGE_SKILL) PlaySkillPage();
    else PlayTroopPage();
}

// The stage to play next: the highest open one of the campaign, then the endless mode.
int NextStage() {
    int next = 1;
    for (int s = 1; s <= LAST_STAGE; s++)
        if (IsWorldMapStageOpen(s)) next = s;
    if (autoPlay.endingSeen && IsWorldMapStageOpen(WORLDMAP_ENDLESS_STAGE)) next = WORLDMAP_ENDLESS_STAGE;
    return next;
}

// The potion bought before a battle: the strongest the gold allows at half of it
// for the stock; -1 none.
int PotionWanted() {
    int gold = GetData_TotalGold();
    for (int row = POTION_ROW_LAST; row >= POTION_ROW_FIRST; row--) {
        if (GetItemType(row) != ITEM_HEAL) continue;
        int owned = 0;
        for (int r = POTION_ROW_FIRST; r <= POTION_ROW_LAST; r++) owned += GetData_ItemInven(r);
        if (owned >= POTION_STOCK) return -1;
        if (GetItemGold(row) * POTION_STOCK <= gold / 2) return row;
    }
    return -1;
}

// One press a frame in the shop over the world map: the potions tab, the potion,
// buy it up to the stock, into an item slot, close.
void PlayShop() {
    if (autoPlay.stateFrames % 2) return;
    int row = PotionWanted();
    int want = row >= 0 ? row : autoPlay.shopRow;
    if (want < 0) {
        autoPlay.shopDone = 1;
        TapKey(SHOP_CLOSE_KEY);
        return;
    }
    autoPlay.shopRow = want;
    if (g_ShopList != SHOP_POTION_TAB) {
        TapKey(SHOP_TAB_KEY + SHOP_POTION_TAB);
        return;
    }
    int entry = -1;
    for (int e = 0; e < GetShopListCount(SHOP_POTION_TAB) && entry < 0; e++)
        if (GetShopListRow(SHOP_POTION_TAB, e) == want) entry = e;
    if (entry < 0) {
        autoPlay.shopDone = 1;
        TapKey(SHOP_CLOSE_KEY);
        return;
    }
    if (g_ShopSelect != entry) {
        float x = 0, y = 0;
        if (FindKeyRegion(SHOP_LIST_KEY + entry, &x, &y) && x > EDGE && x < (float)scrWidth - EDGE) Tap(x, y);
        else DragShopListTowards(SHOP_LIST_KEY + entry);
        return;
    }
    if (row == want) {
        TapKey(SHOP_BUY_KEY);
        return;
    }
    if (!IsItemSlot(want) && GetData_ItemInven(want) > 0) {
        int slot = GetEmptyItemSlot();
        if (slot < 0) slot = ITEM_SLOTS_USED - 1;  // the last slot makes room
        TapKey(ITEM_SLOT_KEY + slot);
        if (GetData_ItemSlot(slot) > 0) return;  // emptied now, filled next
        return;
    }
    autoPlay.shopDone = 1;
    TapKey(SHOP_CLOSE_KEY);
}

void PlayWorldMapFrame() {
    if (stBattle.storeOpen) {
        if (autoPlay.shopDone) TapKey(SHOP_CLOSE_KEY);
        else PlayShop();
        return;
    }
    if (g.stateStep != WORLDMAP_RUN || autoPlay.stateFrames < SCREEN_SETTLE) return;
    if (autoPlay.stateFrames % 2) return;
    autoPlay.menuPlanned = 0;
    if (!autoPlay.shopDone && PotionWanted() >= 0) {
        autoPlay.shopRow = -1;
        TapKey(WORLDMAP_SHOP_KEY);
        return;
    }
    int stage = NextStage();
    if (g.selectStage == stage) {
        TapKey(WORLDMAP_START_KEY);
        return;
    }
    // The spot, once the map shows it; else the map is scrolled its way.
    float x = 0, y = 0;
    if (FindKeyRegion(WORLDMAP_SPOT_KEY + stage - 1, &x, &y) && x > EDGE && x < (float)scrWidth - EDGE) {
        Tap(x, y);
        return;
    }
    float spot = (float)WorldMapSpot[stage - 1].x + g_worldMapScollX;
    TapKey(spot < 0 ? WORLDMAP_SCROLL_LEFT_KEY : WORLDMAP_SCROLL_RIGHT_KEY);
}

// One line on stderr per decided battle of a campaign run: the stage, the outcome,
// the frames it took, the gold left and the levels bought, for a reader following
// the run.
void PrintBattleLine(int won) {
    if (autoPlay.mode != AUTOPLAY_CAMPAIGN) return;
    char skills[CHAMP_SKILLS * 3 + 1], troops[TROOP_MENU_KINDS * 3 + 1];
    int n = 0;
    for (int s = 0; s < CHAMP_SKILLS; s++) n += snprintf(skills + n, sizeof skills - n, "%d ", GetChampSkillLevel(s));
    n = 0;
    for (int k = 0; k < TROOP_MENU_KINDS; k++) n += snprintf(troops + n, sizeof troops - n, "%d ", GetTroopLevel(k));
    fprintf(stderr,
            "autoplay: battle %d stage %d %s after %d s, gate %d/%d, enemy gate %d/%d, deaths %d, gold %d, "
            "skills %s, troops %s\n",
            autoPlay.battles, dtm.stageIndex, won ? "won" : "lost", stBattle.battleSeconds, (int)stBattle.gateLife,
            (int)stBattle.gateLifeMax, (int)stBattle.enemyGateLife, (int)stBattle.enemyGateLifeMax,
            stBattle.deathCount, GetData_TotalGold(), skills, troops);
}

// The result of a battle once it is decided, for the report.
void NoteStateChange(int from, int to) {
    if (to == GS_PLAY && from != GS_PLAYMENU) {
        autoPlay.battles++;
        autoPlay.battleFrames = 0;
        autoPlay.nextThink = autoPlay.reaction;
        autoPlay.gateLifeSeen = stBattle.gateLife;
        autoPlay.gateSecond = 0;
        autoPlay.gateFalling = 0;
    }
    if (to == GS_CLEAR || to == GS_GAMEOVER) PrintBattleLine(to == GS_CLEAR);
    if (to == GS_CLEAR) {
        autoPlay.wins++;
        autoPlay.lastBattleWon = 1;
        autoPlay.lossStreak = 0;
        if (dtm.stageIndex <= LAST_STAGE && dtm.stageIndex > autoPlay.highestCleared)
            autoPlay.highestCleared = dtm.stageIndex;
    }
    if (to == GS_GAMEOVER) {
        autoPlay.losses++;
        if (dtm.stageIndex >= 0 && dtm.stageIndex < AUTOPLAY_STAGES) autoPlay.stageLosses[dtm.stageIndex]++;
        autoPlay.lastBattleWon = 0;
        // A stage lost again and again ends the run: the player cannot get on.
        if (++autoPlay.lossStreak >= AUTOPLAY_GIVE_UP && autoPlay.mode == AUTOPLAY_CAMPAIGN) autoPlay.finished = 1;
    }
    if (to == GS_ENDING && !autoPlay.endingSeen) {
        autoPlay.endingSeen = 1;
        autoPlay.endingFrame = EngGetFrameCount();
    }
    if ((to == GS_CLEAR || to == GS_GAMEOVER) && autoPlay.mode == AUTOPLAY_BATTLE) autoPlay.finished = 1;
    // The endless mode ends the run when the champion falls there.
    if (to == GS_GAMEOVER && autoPlay.endingSeen && stBattle.battleType == BATTLE_INFINITY) autoPlay.finished = 1;
}

}  // namespace

int FindKeyRegion(int key, float* x, float* y) {
    for (int i = MBTN_COUNT - 1; i >= 0; i--)
        if (MBtn[i].used && MBtn[i].key == key) {
            *x = (float)MBtn[i].x + (float)MBtn[i].w / 2;
            *y = (float)MBtn[i].y + (float)MBtn[i].h / 2;
            return 1;
        }
    return 0;
}

void StartAutoPlay(int mode, uint32_t seed, int reaction) {
    autoPlay = AutoPlayRecord{};
    autoPlay.mode = mode;
    autoPlay.seed = seed ? seed : 1;
    autoPlay.reaction = reaction;
    autoPlay.highestCleared = -1;
    autoPlay.lastState = -1;
}

int IsAutoPlayDone() { return autoPlay.finished; }

void AutoPlayFrame() {
    if (!autoPlay.mode || autoPlay.finished) return;
    int state = g.gameState;
    if (state != autoPlay.lastState) {
        NoteStateChange(autoPlay.lastState, state);
        autoPlay.lastState = state;
        autoPlay.stateFrames = 0;
        LiftFinger();
    } else {
        autoPlay.stateFrames++;
    }
    if (state == GS_PLAY) autoPlay.battleFrames++;
    if (autoPlay.releaseFrames && --autoPlay.releaseFrames == 0)
        Post(ENG_IN_TOUCH_ENDED, autoPlay.holdX, autoPlay.holdY);
    if (HandleOverlays()) return;
    switch (state) {
    case GS_LOGO:  // the question of the play record, agreed to
        if (g.stateStep == LOGO_STEP_AGREE && autoPlay.stateFrames % 4 == 3) TapKey(SELECT_YES_KEY);
        break;
    case GS_START:
    case GS_LOADSTAGE:
        break;
    case GS_TITLE:
        if (autoPlay.stateFrames >= SCREEN_SETTLE && autoPlay.stateFrames % 4 == 0) TapKey(TITLE_KEY_START);
        break;
    case GS_INTRO:
        if (autoPlay.stateFrames % 4 == 3) TapKey(INTRO_KEY_NEXT);
        break;
    case GS_PLAY:
        if (stBattle.battleType == BATTLE_INFINITY && stBattle.infinityFloor > autoPlay.endlessFloor)
            autoPlay.endlessFloor = stBattle.infinityFloor;
        if (autoPlay.endingSeen && autoPlay.endlessFloor > AUTOPLAY_ENDLESS_FLOORS) {
            autoPlay.finished = 1;
            break;
        }
        PlayBattleFrame();
        break;
    case GS_PLAYMENU:  // a pause from a lost focus: back into the battle; else the restart
        if (autoPlay.stateFrames % 4 != 3) break;
        if (autoPlay.restartAsked) TapKey(KEY_CHAMP_MENU);
        else TapKey(KEY_PAUSE);
        break;
    case GS_CLEAR:
        if (autoPlay.stateFrames % 4 == 3) TapKey(KEY_NEXT);
        break;
    case GS_GAMEOVER:
    case GS_ENDING:
        if (autoPlay.stateFrames % 4 == 3 && !TapKey(KEY_SCREEN)) TapKey(KEY_NEXT);
        break;
    case GS_HEROMENU:
        autoPlay.restartAsked = 0;
        autoPlay.shopDone = 0;
        PlayChampMenuFrame();
        break;
    case GS_WORLDMAP:
        if (autoPlay.endingSeen && GetData_StageClearStar(1, WORLDMAP_ENDLESS_STAGE) == 0) autoPlay.finished = 1;
        else PlayWorldMapFrame();
        break;
    default:
        break;
    }
}
