// skillpreview.cpp - the champion menu's preview stage: the selected skill cast
// by the champion at dummies on the battle map, restarted again and again.
#include <string.h>

#include "actors/avatar.h"
#include "actors/behaviour.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/champmenu.h"
#include "progression/progress.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

int32_t pskDepth, pskFrame;

namespace {
enum { PREVIEW_MAP_W = 960, CHAMP_X = 440, CHAMP_DEPTH = 40, CAM_X = 120, CAM_DROP = 90 };
enum { TEAM_PLAYER = 0, TEAM_ENEMY = 1, DUMMY_ATTACK = 1, IDLE_FRAMES = 15 };
enum { FX_APPEAR_RING = 58, FX_APPEAR_COLUMN = 59, FX_APPEAR_SPARK = 60 };
const float kDummyScale = 0.7f;

int g_previewSkill;     // the skill on show; 0 none
int g_previewCastFrame; // frame of the timed cast; 0: cast when the champion strikes
int g_previewEndFrame;  // frame of the restart after a timed cast
int g_previewIdle;      // idle frames since the cast

struct Dummy {
    int kind, x, depth, life;
};

// The dummies each skill is shown on.
void MakeDummies(int s) {
    static const Dummy kOne[] = {{0, 550, 30, 1}};
    static const Dummy kStab[] = {{0, 578, 20, 10}, {0, 598, 30, 10}, {0, 588, 40, 10}};
    static const Dummy kStun[] = {{0, 550, 30, 100}};
    static const Dummy kFire[] = {{1, 530, 20, 100}, {1, 550, 30, 100}, {1, 588, 40, 100},
                                  {1, 578, 20, 100}, {1, 598, 30, 100}, {1, 588, 40, 100}};
    static const Dummy kStorm[] = {{0, 530, 20, 50}, {1, 550, 30, 100}, {1, 588, 40, 100},
                                   {0, 578, 20, 50}, {1, 598, 30, 100}, {1, 588, 40, 100}};
    static const Dummy kCry[] = {{2, 570, 30, 1}};
    const Dummy* list = kOne;
    int n = 1;
    switch (s) {
    case 7:
    case 11: n = 0; break;
    case 9: list = kStab; n = 3; break;
    case 10: list = kStun; break;
    case 13: list = kFire; n = 6; break;
    case 14: list = kStorm; n = 6; break;
    case 15: list = kCry; break;
    default: break;
    }
    for (int i = 0; i < n; i++)
        MakeUnitPos(TEAM_ENEMY, list[i].kind, list[i].x, list[i].depth, list[i].life, DUMMY_ATTACK, kDummyScale);
}

// The frame of the timed casts and of their restart; 0 for the skills cast when
// the champion strikes.
void SetCastFrames(int s) {
    g_previewCastFrame = g_previewEndFrame = 0;
    if (s == 5 || s == 9 || s == 13 || s == 14) {
        g_previewCastFrame = 8;
        g_previewEndFrame = 65;
    } else if (s == 7) {
        g_previewCastFrame = 16;
        g_previewEndFrame = 65;
    } else if (s == 11) {
        g_previewCastFrame = 8;
        g_previewEndFrame = 80;
    }
}

// ---- Set-up: a fresh battle record in the fight, the stage cleared but for the
// champion, who stands at 440 facing the dummies.
void SetUpPreview(int s) {
    InitBattle();
    swMapW = PREVIEW_MAP_W;
    SetBattleType(BATTLE_DEFENSE, PHASE_FIGHT);
    SetCamLock(0);
    SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    SetCamPos(CAM_X, scrCy - CAM_DROP);
    SetCamLock(1);
    UnitWalk w;
    StartUnitWalk(&w, WALK_ANY_TEAM, 0);
    while (Unit* u = NextUnitWalk(&w))
        if (u != pm.champion) FreeUnit(u);
    DelMagicAll();
    InitFXAll();
    InitParticleAll();
    InitUIFX();
    if (!pm.champion || !pm.champion->active) SetPlayer();
    Unit* c = pm.champion;
    if (!c) return;
    Avatar* a = &c->avt;
    DelPlayerTar();
    c->targetAvt = nullptr;
    c->unitCooldown = 0;
    SetAction(a, ACT_STAND);
    a->obj.x = (float)(s == 9 ? CHAMP_X - 48 : CHAMP_X);
    a->obj.y = (float)swTY;
    a->obj.z = CHAMP_DEPTH;
    a->obj.vx = a->obj.vy = a->obj.vz = 0;
    a->obj.flip = 1;
    a->hp = a->maxHp - (s == 11 ? 50 : 0);
    a->mp = a->maxMp;
    MakeDummies(s);
    SetCastFrames(s);
}

void Cast(int s) {
    Unit* c = pm.champion;
    if (!c) return;
    Avatar* a = &c->avt;
    if (!c->targetAvt) c->targetAvt = SearchTargetUnitAvt(TEAM_ENEMY, &a->obj, PREVIEW_MAP_W);
    int level = GetData_SkillLevel(s);
    UseUnitSkill(c, a->skillNo + s, level < 1 ? 1 : level);
    if (s == 7) {
        int x = (int)a->obj.x, y = (int)(a->obj.y + a->obj.z);
        SetFX(FX_APPEAR_RING, FXLAYER_UNDER, x, y, 0, &a->obj);
        SetFX(FX_APPEAR_COLUMN, FXLAYER_OVER, x, y, 0, &a->obj);
        SetFX(FX_APPEAR_SPARK, FXLAYER_OVER, x, y, 0, &a->obj);
    }
    pskDepth = PREVIEW_CAST;
    g_previewIdle = 0;
}

// ---- One step of the stage: its bodies, magic and particles, then the cast and
// restart rules.
void StepPreview(int s) {
    DoUnitAll();
    MoveMagicAll();
    DoParticleAll();
    pskFrame++;
    Unit* c = pm.champion;
    if (!c || !c->active) {
        InitPreviewSkill();
        return;
    }
    if (pskDepth == PREVIEW_RUN) {
        if (g_previewCastFrame ? pskFrame == g_previewCastFrame : c->avt.action == ACT_ATTACK) Cast(s);
        return;
    }
    if (c->avt.action == ACT_STAND) g_previewIdle++;
    int done = g_previewEndFrame ? pskFrame >= g_previewEndFrame : g_previewIdle >= IDLE_FRAMES;
    if (done || (IsNoUnit() && IsNoMagic() && !IsParticle(0))) InitPreviewSkill();
}
}  // namespace

// ==================================================================== preview stage
void SetPreviewScreen() {
    SetZoom(1);
    SetMapIndex(1, g.mapIndex);
    LoadField(0, scrWidth);
    SetCamLock(0);
    SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    SetCamPos(0, 32);
    SetCamLock(1);
    ResetPlayer();
    InitPreviewSkill();
}

void InitPreviewSkill() {
    pskDepth = PREVIEW_SETUP;
    pskFrame = 0;
    g_previewSkill = 0;
}

Unit* MakeUnitPos(int team, int kind, int x, int depth, int life, int attack, float scale) {
    Unit* u = MakeUnit(team, kind, x, swTY, depth, 0, 0);
    if (!u) return nullptr;
    Avatar* a = &u->avt;
    a->obj.x = (float)x;
    a->obj.y = (float)swTY;
    a->obj.z = (float)depth;
    a->maxHp = a->hp = (float)life;
    a->attMin = a->attMax = (float)attack;
    a->drawScale = scale;
    return u;
}

// ---- DrawPreviewSkill: set up on the first frame, then a step and the stage's
// bodies and effects drawn in the world's depth order.
void DrawPreviewSkill(int s) {
    if (s < CHAMP_STAT_SKILLS || s >= CHAMP_SKILLS) return;
    if (pskDepth == PREVIEW_SETUP || g_previewSkill != s) {
        SetUpPreview(s);
        pskDepth = PREVIEW_RUN;
        pskFrame = 0;
        g_previewSkill = s;
    }
    StepPreview(s);
    int lookAt = mg.lookAt;
    SetLookAt(0);
    DrawMagicAurora();
    DrawFXAll(FXLAYER_UNDER);
    DarwObjPtr();
    DrawFXAll(FXLAYER_OVER);
    DrawUIFXAll();
    SetLookAt(lookAt);
}

int GetPreviewSkillPointer() { return g_previewSkill; }
