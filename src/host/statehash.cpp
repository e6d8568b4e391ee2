// statehash.cpp - the per-pool fingerprints of the game's state.
#include "host/statehash.h"

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "battle/wave.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/progress.h"
#include "world/camera.h"

namespace {

// Condenses the game's live state into one 64-bit number per pool, so that two runs can be
// compared frame by frame and a difference traced to its pool. GetStateHashes calls one function
// per pool; each starts from its own seed and feeds fields through H and HRef into Mix, with the
// slot number ahead of each pooled record. FoldStateHashes joins the results into one number and
// FormatStateHashLine prints them. The order of the calls is part of the result, so changing it
// changes the hashes. The names here are indexed by pool number and must keep that order.
const char* const kPoolNames[HASH_POOLS] = {"units",  "magic",  "effects",  "bullets",
                                            "towers", "flags",  "drops",    "battle",
                                            "progress", "game", "random"};

// ---- Mixing: one value at a time into a 64-bit state (a multiply-xorshift step).
void Mix(uint64_t* h, uint64_t v) {
    *h = (*h ^ v) * 0x100000001b3ULL;
    *h ^= *h >> 29;
}

// Negative values are widened through the unsigned type of their own width: -1 enters as
// 0xffffffff here and as 0xff from an int8_t. Changing a field's type can thus change the hash. A
// type such as int64_t fits no overload better than another and does not compile.
void H(uint64_t* h, int32_t v) { Mix(h, (uint32_t)v); }
void H(uint64_t* h, uint8_t v) { Mix(h, v); }
void H(uint64_t* h, int8_t v) { Mix(h, (uint8_t)v); }
void H(uint64_t* h, int16_t v) { Mix(h, (uint16_t)v); }
// A float by its bits; minus zero counts as zero (no outcome tells them apart).
void H(uint64_t* h, float v) {
    // The comparison is true for minus zero too, and the assignment replaces it with plain zero.
    // Other floats count bit by bit, so the smallest rounding difference shows.
    if (v == 0) v = 0;
    uint32_t bits;
    memcpy(&bits, &v, sizeof bits);
    Mix(h, bits);
}
void HBytes(uint64_t* h, const void* p, size_t n) {
    const uint8_t* b = (const uint8_t*)p;
    size_t i = 0;
    // Eight bytes go in as one value and the rest singly: 20 bytes make two words and four single
    // bytes. memcpy allows p to have any alignment. The words follow the machine's byte order, so
    // hashes compare only between machines that share it.
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        memcpy(&w, b + i, 8);
        Mix(h, w);
    }
    for (; i < n; i++) Mix(h, b[i]);
}
// Arrays go in element by element, and an array of arrays row by row. The length itself is not
// mixed in.
template <class T, size_t N>
void H(uint64_t* h, const T (&a)[N]) {
    for (size_t i = 0; i < N; i++) H(h, a[i]);
}

// ---- Pointers: the pool and record they point into (1 + index), 0 for null.
template <class T, size_t N>
uint64_t RefIn(const void* p, const T (&pool)[N], size_t offset, uint64_t tag) {
    // offset selects a member inside the records, so the pointers that match are those to that
    // member of some record. For example, the avt of stUnit[3] lies 3 * sizeof(Unit) past base and
    // gives tag 1 and number 4, that is 0x100000004.
    const char* base = (const char*)&pool[0] + offset;
    const char* c = (const char*)p;
    if (c < base || c >= base + sizeof pool) return 0;
    size_t d = (size_t)(c - base);
    // A pointer into the middle of a record is no match; Ref may still find it under another
    // offset.
    if (d % sizeof(T) != 0) return 0;
    return tag << 32 | (d / sizeof(T) + 1);
}

// Addresses can differ from run to run, so a pointer is hashed by what it points to. The tests run
// in order and the first match wins: where a member lies at offset 0 of its record, both have one
// address and the earlier tag is taken. Changing the order or a tag changes the hashes.
uint64_t Ref(const void* p) {
    if (!p) return 0;
    uint64_t r;
    if ((r = RefIn(p, stUnit, offsetof(Unit, avt), 1))) return r;
    if ((r = RefIn(p, stUnit, offsetof(Unit, avt) + offsetof(Avatar, obj), 2))) return r;
    if ((r = RefIn(p, stTower, offsetof(Tower, obj), 3))) return r;
    if ((r = RefIn(p, stUnit, 0, 4))) return r;
    if ((r = RefIn(p, stTower, 0, 5))) return r;
    if ((r = RefIn(p, stBullet, offsetof(Bullet, obj), 6))) return r;
    if ((r = RefIn(p, Magic, offsetof(MagicRec, obj), 7))) return r;
    if ((r = RefIn(p, DropItem, offsetof(DropRec, obj), 8))) return r;
    if ((r = RefIn(p, AvtMotDB, 0, 9))) return r;
    // A single object, so the tag alone names it.
    if (p == &FXMot) return 10ULL << 32;
    // Pointers to different places outside the pools all look the same here; only the change to or
    // from null or a pool is seen.
    return 0xffULL << 32;        // somewhere else: present, but not in a pool
}

void HRef(uint64_t* h, const void* p) { Mix(h, Ref(p)); }

// ---- Records.
void HBox(uint64_t* h, const ObjBox& b) {
    H(h, b.x1); H(h, b.y1); H(h, b.z1); H(h, b.x2); H(h, b.y2); H(h, b.z2);
}

void HObj(uint64_t* h, const GameObj& o) {
    // Fields are listed by hand here and in the record functions below, so a new field stays
    // unseen until it is added.
    H(h, o.owner); H(h, o.x); H(h, o.y); H(h, o.z); H(h, o.dir); H(h, o.flip);
    H(h, o.vx); H(h, o.vy); H(h, o.vz);
    H(h, o.stepOn); H(h, o.stepX); H(h, o.stepY); H(h, o.stepZ);
    HBox(h, o.body);
    H(h, o.hitCount);
    // Both boxes go in whatever hitCount says, so a leftover box beyond the count also affects the
    // hash.
    HBox(h, o.hit[0]);
    HBox(h, o.hit[1]);
    // Just whether a draw function is set: its address may differ from one run or build to the
    // next.
    Mix(h, o.drawFn != nullptr);
}

void HAvatar(uint64_t* h, const Avatar& a) {
    H(h, a.motId); H(h, a.aiState); H(h, a.aiCounter); H(h, a.attackTicks);
    H(h, a.action); H(h, a.actionFrame); H(h, a.anim); H(h, a.animFrame);
    H(h, a.team); H(h, a.kind); H(h, a.unitClass);
    H(h, a.hp); H(h, a.maxHp); H(h, a.hpRegen); H(h, a.mp); H(h, a.maxMp); H(h, a.mpRegen);
    H(h, a.attMin); H(h, a.attMax); H(h, a.def); H(h, a.attSpd); H(h, a.crit); H(h, a.range);
    H(h, a.speed); H(h, a.skillNo); H(h, a.tableB); H(h, a.spiritDrop);
    H(h, a.attMinBonus); H(h, a.attMaxBonus); H(h, a.defBonus); H(h, a.attSpdBonus);
    H(h, a.speedBonus);
    HObj(h, a.obj);
    H(h, a.newSecond); H(h, a.lastSecond); H(h, a.newTick); H(h, a.lastTick);
    H(h, a.frameCount); H(h, a.nextAnim); H(h, a.frameId); H(h, a.frameMirror); H(h, a.frameFx);
    H(h, a.hitGamma); H(h, a.flashA); H(h, a.flashB); H(h, a.castGuard); H(h, a.hitStop);
    H(h, a.frozen); H(h, a.fxSlot); H(h, a.drawScale); H(h, a.homeZ); H(h, a.homeX);
    H(h, a.abnormal); H(h, a.abnormalValue); H(h, a.abnormalEnd); H(h, a.abnormalFrames);
    H(h, a.shieldSeconds);
    // Every buff slot is mixed in, including those switched off, so old values in them count.
    for (const AvtBuff& b : a.buffs) {
        H(h, b.on); H(h, b.buffKind); H(h, b.buffValue); H(h, b.buffSeconds);
    }
    HBytes(h, a.skill.data, sizeof a.skill.data);
    H(h, a.skillSeconds);
    HRef(h, a.motSet);
    // The target goes in by place, not by content. Following the pointer would never end when two
    // units target each other.
    HRef(h, a.target);
}

uint64_t HashUnits() {
    // The seeds differ from pool to pool, so the hash of an empty pool still tells which pool it
    // is: with no active unit this one returns 1.
    uint64_t h = 1;
    for (int i = 0; i < UNIT_COUNT; i++) {
        const Unit& u = stUnit[i];
        // Slots out of use are skipped, so what an earlier unit left behind in them does not
        // matter.
        if (!u.active) continue;
        // The slot number ties the fields to their place: the same unit in another slot gives
        // another hash.
        H(&h, (int32_t)i);
        H(&h, u.live); H(&h, u.drawn); H(&h, u.castSkill); H(&h, u.spawnFrames);
        H(&h, u.dashOn); H(&h, u.dashFrames); H(&h, u.unitCooldown); H(&h, u.comboArmed);
        H(&h, u.comboCount); H(&h, u.comboFrames); H(&h, u.laneColumn); H(&h, u.laneRow);
        H(&h, u.boss); H(&h, u.barFrames); H(&h, u.hidden); H(&h, u.underground);
        H(&h, u.barricade); H(&h, u.inFog); H(&h, u.reviveSeconds); H(&h, u.reviveTotal);
        H(&h, u.aiMode); H(&h, u.unitNewSecond); H(&h, u.unitLastSecond);
        HRef(&h, u.targetAvt);
        HRef(&h, u.linkAvt);
        HRef(&h, u.tauntAvt);
        HAvatar(&h, u.avt);
    }
    return h;
}

uint64_t HashMagic() {
    uint64_t h = 2;
    for (int i = 0; i < MAGIC_COUNT; i++) {
        const MagicRec& m = Magic[i];
        if (!m.live) continue;
        H(&h, (int32_t)i);
        H(&h, m.side); H(&h, m.type);
        // The skill record goes in as raw bytes, so a change to any byte of it shows.
        HBytes(&h, m.skill.data, sizeof m.skill.data);
        H(&h, m.casterKind); H(&h, m.damage); H(&h, m.reach);
        HObj(&h, m.obj);
        H(&h, m.launchX); H(&h, m.launchY); H(&h, m.launchZ); H(&h, m.delay); H(&h, m.landed);
        H(&h, m.speed); H(&h, m.angle); H(&h, m.animFrame); H(&h, m.anim);
        H(&h, m.life); H(&h, m.age); H(&h, m.hitsLeft); H(&h, m.count); H(&h, m.linkDelay);
        HRef(&h, m.caster);
        HRef(&h, m.motSet);
        HRef(&h, m.target);
        H(&h, m.lastSecond); H(&h, m.newSecond); H(&h, m.drawScale);
    }
    return h;
}

uint64_t HashEffects() {
    uint64_t h = 3;
    for (int i = 0; i < FX_COUNT; i++) {
        const FxRec& f = FX[i];
        if (!f.live) continue;
        H(&h, (int32_t)i);
        H(&h, f.live); H(&h, f.layer); H(&h, f.anim); H(&h, f.frame); H(&h, f.x); H(&h, f.y);
        H(&h, f.flip); H(&h, f.scaleX); H(&h, f.scaleY);
        HRef(&h, f.follow);
        HRef(&h, f.motSet);
    }
    for (int i = 0; i < PARTICLE_COUNT; i++) {
        const ParticleRec& p = stParticle[i];
        if (!p.live) continue;
        // The three effect pools share one hash, so their slots are numbered on: particles start
        // at FX_COUNT and the UIFX records after the last particle. Without the offsets, slot 0 of
        // each pool would be announced by the same number.
        H(&h, (int32_t)(FX_COUNT + i));
        H(&h, p.kind); H(&h, p.age); H(&h, p.angle); H(&h, p.spin);
        HObj(&h, p.obj);
        H(&h, p.scaleX); H(&h, p.scaleY);
    }
    for (int i = 0; i < UIFX_COUNT; i++) {
        const UIFxRec& u = UIFX[i];
        if (!u.live) continue;
        H(&h, (int32_t)(FX_COUNT + PARTICLE_COUNT + i));
        H(&h, u.life); H(&h, u.value); H(&h, u.type); H(&h, u.age); H(&h, u.x); H(&h, u.y);
        H(&h, u.vx); H(&h, u.vy);
        HRef(&h, u.follow);
    }
    return h;
}

uint64_t HashBullets() {
    uint64_t h = 4;
    for (int i = 0; i < BULLET_COUNT; i++) {
        const Bullet& b = stBullet[i];
        if (!b.live) continue;
        H(&h, (int32_t)i);
        H(&h, b.launched); H(&h, b.team); H(&h, b.kind);
        H(&h, b.db.flight); H(&h, b.db.anim); H(&h, b.db.speed); H(&h, b.db.life);
        H(&h, b.db.reach); H(&h, b.db.damage); H(&h, b.db.hits); H(&h, b.db.state);
        H(&h, b.db.stateValue); H(&h, b.db.chainDelay);
        H(&h, b.launchDelay);
        HRef(&h, b.motSet);
        H(&h, b.anim); H(&h, b.animFrame); H(&h, b.age); H(&h, b.hits);
        H(&h, b.chainLinks); H(&h, b.chainTimer); H(&h, b.madePass);
        HObj(&h, b.obj);
        H(&h, b.angle); H(&h, b.launchX); H(&h, b.launchY); H(&h, b.launchZ);
        HRef(&h, b.shooter);
        H(&h, b.offX); H(&h, b.offY); H(&h, b.offZ);
        HRef(&h, b.target);
    }
    return h;
}

int IsFlagTower(const Tower& t) {
    // The gate is taken out explicitly, so it counts as a tower even where its number falls
    // between the spot and the last flag.
    return t.kind >= TOWER_KIND_SPOT && t.kind <= TOWER_KIND_FLAG_LAST && t.kind != TOWER_KIND_GATE;
}

// Towers (gates, attack towers, boxes, the chest) or flags (spots and the flags
// planted on them), as `flags` asks.
uint64_t HashTowers(int flags) {
    uint64_t h = flags ? 6 : 5;
    for (int i = 0; i < TOWER_COUNT; i++) {
        const Tower& t = stTower[i];
        // flags must be exactly 0 or 1, since it is compared with the result of IsFlagTower; a 2
        // would match nothing. With 0 and 1 each live tower lands in exactly one of the two
        // hashes.
        if (!t.live || IsFlagTower(t) != flags) continue;
        H(&h, (int32_t)i);
        H(&h, t.isBase); H(&h, t.building); H(&h, t.index); H(&h, t.team); H(&h, t.state);
        H(&h, t.kind); H(&h, t.db.type); H(&h, t.db.arg); H(&h, t.db.interval);
        H(&h, t.db.range); H(&h, t.db.life); H(&h, t.db.gold);
        H(&h, t.life); H(&h, t.maxLife); H(&h, t.seconds); H(&h, t.buildProgress);
        H(&h, t.buildTime); H(&h, t.wreckSeconds); H(&h, t.hitGuard); H(&h, t.flashFrames);
        H(&h, t.animFrame);
        HObj(&h, t.obj);
        H(&h, t.lastSecond); H(&h, t.newSecond); H(&h, t.builtTower); H(&h, t.chestStep);
        H(&h, t.boxContent);
    }
    return h;
}

uint64_t HashDrops() {
    uint64_t h = 7;
    for (int i = 0; i < DROP_COUNT; i++) {
        const DropRec& d = DropItem[i];
        if (!d.used) continue;
        H(&h, (int32_t)i);
        H(&h, d.index); H(&h, d.kind); H(&h, d.item); H(&h, d.value); H(&h, d.life);
        H(&h, d.homing); H(&h, d.homingFrames); H(&h, d.animFrame);
        HObj(&h, d.obj);
        HRef(&h, d.target);
    }
    // Outside the loop, so it counts even when no drop is lying about.
    H(&h, g_dropItemRand);
    return h;
}

// The battle record, the champion's player record, the regen spots and the fog.
uint64_t HashBattle() {
    uint64_t h = 8;
    const BattleRecord& b = stBattle;
    H(&h, b.battleType); H(&h, b.battlePhase); H(&h, b.championEntered); H(&h, b.readyStep);
    H(&h, b.readyFrame);
    HBytes(&h, &b.stage, sizeof b.stage);  // whole words and byte lists: no padding
    H(&h, b.battleSeconds); H(&h, b.battleTicks); H(&h, b.objectiveShown);
    H(&h, b.championDown); H(&h, b.gateLife); H(&h, b.gateLifeMax); H(&h, b.enemyGateLife);
    H(&h, b.enemyGateLifeMax);
    HRef(&h, b.bossUnit);
    H(&h, b.warningFrames); H(&h, b.championAtGate); H(&h, b.towerPickActive);
    H(&h, b.towerPickKind); H(&h, b.towerInfoFrames); H(&h, b.troopsCounted);
    H(&h, b.troopPoints); H(&h, b.troopCapacity); H(&h, b.goldDropLeft); H(&h, b.deathCount);
    H(&h, b.bossKind); H(&h, b.bossLife); H(&h, b.bossLifeMax); H(&h, b.bossLifeSum);
    H(&h, b.bossLifeMaxSum); H(&h, b.championMode); H(&h, b.frontLineX);
    H(&h, b.championLevel); H(&h, b.maxAlive); H(&h, b.regenSpawned); H(&h, b.championLeft);
    H(&h, b.timeLeft); H(&h, b.regenSpotCount); H(&h, b.championKills); H(&h, b.bossKills);
    H(&h, b.enemiesMade); H(&h, b.enemiesAlive); H(&h, b.friendsAlive); H(&h, b.troopsLost);
    H(&h, b.goldDropWindow); H(&h, b.goldDropTimer); H(&h, b.mpCollected);
    H(&h, b.goldCollected); H(&h, b.wavesMade); H(&h, b.waveList); H(&h, b.waveInterval);
    H(&h, b.waveTimer); H(&h, b.rushActive); H(&h, b.rushSpawned); H(&h, b.rushNumber);
    H(&h, b.rushTimer); H(&h, b.rushMusic); H(&h, b.rushBannerFrames);
    H(&h, b.skillCooldown); H(&h, b.skillLock); H(&h, b.troopCooldown);
    H(&h, b.troopCooldownMax); H(&h, b.troopKindOut); H(&h, b.towerButtonShown);
    H(&h, b.towerBarOpen); H(&h, b.towerButtonFrame); H(&h, b.storeOpen);
    H(&h, b.gateZoneWidth); H(&h, b.laneTop); H(&h, b.laneWidth); H(&h, b.laneHeight);
    H(&h, b.cellWidth); H(&h, b.cellHeight); H(&h, b.laneColumns); H(&h, b.laneRows);
    H(&h, b.cameraFollow); H(&h, b.infinityFloor); H(&h, b.infinityState);
    H(&h, b.infinityBossKind); H(&h, b.infinityBossCount); H(&h, b.infinityLeft);
    H(&h, b.infinitySpawned);

    // The champion's targets and the spot are pointers, so they too enter as pool and slot; what
    // those records hold is covered by the unit and tower hashes.
    HRef(&h, pm.champion); HRef(&h, pm.targetUnit); HRef(&h, pm.aimUnit);
    HRef(&h, pm.targetTower); HRef(&h, pm.standSpot);
    H(&h, pm.flagBarStep); H(&h, pm.hasMoveTarget); H(&h, pm.walkX); H(&h, pm.walkZ);
    H(&h, pm.touching); H(&h, pm.touchX); H(&h, pm.touchY); H(&h, pm.aimingSlot);
    H(&h, pm.aimed); H(&h, pm.aimSpeed); H(&h, pm.aimX); H(&h, pm.aimZ); H(&h, pm.stepCount);
    H(&h, pm.exitLock);

    for (int i = 0; i < REGEN_SPOT_COUNT; i++) {
        const RegenSpot& r = stRegenSpot[i];
        // Unused spots are passed over, but regenSpotCount above is mixed in whatever they hold.
        if (!r.live) continue;
        H(&h, (int32_t)i); H(&h, r.x); H(&h, r.y);
    }
    for (int i = 0; i < FOG_COUNT; i++) {
        const FogRec& f = stFog[i];
        if (!f.live) continue;
        H(&h, (int32_t)i); H(&h, f.kind); H(&h, f.state); H(&h, f.fade); H(&h, f.x); H(&h, f.y);
        H(&h, f.col); H(&h, f.row);
    }
    // The fog map goes in whole, apart from the fog records that were live above.
    HBytes(&h, FogMap, sizeof FogMap);
    return h;
}

// The progress record (its cells are text and bytes; the trailing words one by
// one), the slotted skills' records and the statistics.
uint64_t HashProgress() {
    uint64_t h = 9;
    const ProgressRecord& d = dtm;
    H(&h, d.worldIndex); H(&h, d.stageLevel); H(&h, d.stageIndex); H(&h, d.heroIndex);
    H(&h, d.troopSkillLevel);
    // This range takes in whatever is declared from stageValue up to and including tutorialDone.
    // Moving a member across either end adds it to the hash or drops it, without a message from
    // the compiler.
    const char* first = (const char*)&d.stageValue;
    const char* last = (const char*)&d.tutorialDone + sizeof d.tutorialDone;
    HBytes(&h, first, (size_t)(last - first));
    H(&h, d.lastFloor); H(&h, d.dailyDay); H(&h, d.dailyClaimedDay); H(&h, d.dailyClaimTime);
    // All skill slots go in, with no test for an empty one.
    for (const SkillRec& s : SlotSkill) HBytes(&h, s.data, sizeof s.data);
    H(&h, playRec.totalKills);
    H(&h, playRec.totalDeaths);
    H(&h, playRec.rewardGoldSum);
    H(&h, playRec.worldScore);
    return h;
}

// The game-state record, the frame counter and pace, the camera and the touch state.
uint64_t HashGame() {
    uint64_t h = 10;
    H(&h, g.gameState); H(&h, g.stateStep); H(&h, g.mapIndex); H(&h, g.selectWorld);
    H(&h, g.selectStage); H(&h, g.menuTab); H(&h, g.selectSkill); H(&h, g.selectTroop);
    H(&h, g.infoSwitch); H(&h, g.dailyBonusOpen); H(&h, g.rewardOpen);
    H(&h, g.dailyBonusWindow); H(&h, g.goldDisplay); H(&h, g.clearStep); H(&h, g.clearFrame);
    H(&h, (int32_t)swFrame);
    // Of mg only the pace, the pause, the zoom and the camera drag count. The platform time, the
    // language and the sound switches stay out, so they do not alter this hash.
    H(&h, mg.gameFrame); H(&h, mg.paused); H(&h, mg.zoom); H(&h, mg.zoomTarget);
    H(&h, mg.zoomAnimating); H(&h, mg.camTouchScroll);
    H(&h, Cam.worldW); H(&h, Cam.worldH); H(&h, Cam.focusX); H(&h, Cam.focusY); H(&h, Cam.x);
    H(&h, Cam.y); H(&h, Cam.shakeFrames); H(&h, Cam.shakeLeft); H(&h, Cam.shakePower);
    H(&h, Cam.locked);
    H(&h, mTouch.touchPhase); H(&h, mTouch.touchCount); H(&h, mTouch.gesture);
    H(&h, mTouch.curX); H(&h, mTouch.curY);
    return h;
}

// The state of the 48-bit generator behind Rand: read by swapping it out and back.
uint64_t HashRandom() {
    unsigned short probe[3] = {0, 0, 0};
    // seed48 is the call that hands out the old state, and it does so by replacing it: for a
    // moment the generator runs from zeros. Nothing may draw a random number before the second
    // call puts the state back.
    unsigned short* old = seed48(probe);
    // old points to a buffer inside the library that the next seed48 call overwrites, so the three
    // words must be copied first.
    unsigned short state[3] = {old[0], old[1], old[2]};
    seed48(state);
    uint64_t h = 11;
    // The three 16-bit words are packed with the lowest first: 1, 2, 3 become 0x000300020001.
    Mix(&h, (uint64_t)state[0] | (uint64_t)state[1] << 16 | (uint64_t)state[2] << 32);
    return h;
}

}  // namespace

// The pools are computed independently, so the order of these calls does not matter. HashRandom is
// the one that touches what it reads, and it leaves the generator state as it found it.
void GetStateHashes(uint64_t out[HASH_POOLS]) {
    out[HASH_UNITS] = HashUnits();
    out[HASH_MAGIC] = HashMagic();
    out[HASH_EFFECTS] = HashEffects();
    out[HASH_BULLETS] = HashBullets();
    out[HASH_TOWERS] = HashTowers(0);
    out[HASH_FLAGS] = HashTowers(1);
    out[HASH_DROPS] = HashDrops();
    out[HASH_BATTLE] = HashBattle();
    out[HASH_PROGRESS] = HashProgress();
    out[HASH_GAME] = HashGame();
    out[HASH_RANDOM] = HashRandom();
}

uint64_t FoldStateHashes(const uint64_t hashes[HASH_POOLS]) {
    uint64_t h = 0x9e3779b97f4a7c15ULL;
    // The pools go in by number, so equal values in swapped pools give another result. If just one
    // pool differs, the folded value is certain to differ too.
    for (int i = 0; i < HASH_POOLS; i++) Mix(&h, hashes[i]);
    return h;
}

uint64_t GetStateHash() {
    uint64_t hashes[HASH_POOLS];
    GetStateHashes(hashes);
    return FoldStateHashes(hashes);
}

// Any number outside the table gives a question mark, so the result can be printed without a test.
const char* GetStatePoolName(int pool) { return pool >= 0 && pool < HASH_POOLS ? kPoolNames[pool] : "?"; }

// Writes the frame number and then, for each pool, either the low 32 bits in hex or an equals sign
// if they match the previous line. last carries those values between calls, so the caller must
// keep it and set it before the first line. A null out or a cap of 0 or less gives 0 and leaves
// last alone.
int FormatStateHashLine(char* out, int cap, long frame, const uint64_t hashes[HASH_POOLS],
                        uint32_t last[HASH_POOLS]) {
    if (!out || cap <= 0) return 0;
    int n = snprintf(out, (size_t)cap, "%ld", frame);
    // snprintf returns the length it wanted, so n reaches cap as soon as the text no longer fits,
    // and the loop ends. With cap 16 and frame 120, n goes 3, 12, 21: the second value is cut off
    // and the later pools keep their old last.
    for (int i = 0; i < HASH_POOLS && n >= 0 && n < cap; i++) {
        uint32_t v = (uint32_t)hashes[i];
        size_t room = (size_t)(cap - n);
        n += v == last[i] ? snprintf(out + n, room, " =") : snprintf(out + n, room, " %08x", v);
        last[i] = v;
    }
    // After a cut the buffer holds cap - 1 characters and the closing zero, so that is the length
    // returned, 15 in the example above.
    return n < cap ? n : cap - 1;
}
