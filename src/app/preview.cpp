// preview.cpp - the field preview of the desktop shell.
#include "app/preview.h"

#include <string.h>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/stage.h"
#include "host/gamestate.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "battle/effect.h"
#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "host/screens.h"
#include "host/touch.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/object.h"
#include "world/sort.h"

namespace {

enum { kFigures = 6, kChampionMotion = 1000 };

// The animations of the champion's set, shown one after another by the lead figure.
const int kShowcase[] = {0, 1, 3, 11, 27, 28, 29, 30, 31, 6, 7, 8, 9, 17, 18, 19, 20, 24, 10, 25};
// Effects that read well on their own, started around the field.
const int kEffects[] = {24, 25, 26, 57, 58, 17, 18, 20, 23, 32, 68, 69};

Avatar figures[kFigures];
_IMAGE burstPicture;
int showcaseIndex;
int previewFrame;
int previewWidth;

void DrawFigure(int owner) {
    if (owner < 0 || owner >= kFigures) return;
    Avatar* a = &figures[owner];
    float sx = a->obj.x - GetCamX();
    float sy = a->obj.y + a->obj.z - GetCamY();
    SetImageAlpha(3);
    M_CopyImage(sx, swTY + a->obj.z - GetCamY(), imgPlay[9]);
    SetImageAlpha(0);
    DrawAvtFrame(a, sx, sy, (uint8_t)a->frameId, a->frameFx, a->obj.flip ? !a->frameMirror : a->frameMirror,
                 0, 0, 0);
}

void PlaceFigure(int i, float x, float z, int dir, int action) {
    Avatar* a = &figures[i];
    memset(a, 0, sizeof *a);
    a->motId = kChampionMotion;
    a->motSet = LoadAvMot(kChampionMotion);
    a->range = 40;
    SetObj(&a->obj, (int)x, swTY, (int)z, 0, 0, 0, 0, 8, i, DrawFigure);
    SetObjPos(&a->obj, x, (float)swTY, z, dir);
    SetAction(a, action);
    UpdateAvtAni(a);
}

// ---- One figure frame: root motion and boxes, movement, then the animation step.
void StepFigure(int i) {
    Avatar* a = &figures[i];
    UpdateAvtCol(a);
    if (i > 0 && a->action == 3) a->obj.vx = a->obj.dir > 0 ? 1.5f : -1.5f;
    MoveObj(&a->obj);
    if (a->obj.x < 40 || a->obj.x > previewWidth - 40) {
        int dir = a->obj.x < 40 ? 2 : -2;
        SetObjPos(&a->obj, a->obj.x < 40 ? 41.0f : previewWidth - 41.0f, a->obj.y, a->obj.z, dir);
    }
    UpdateAvtAni(a);
}

// The lead figure shows each animation in turn, walking or running where the
// animation moves; the camera follows it unless the player drags the field.
void StepLead() {
    Avatar* a = &figures[0];
    if (previewFrame % 40 == 0) {
        showcaseIndex = (showcaseIndex + 1) % (int)(sizeof kShowcase / sizeof kShowcase[0]);
        SetAction(a, kShowcase[showcaseIndex]);
    }
    if (a->action == 3 || a->action == 11) {
        float speed = a->action == 11 ? 3.0f : 1.5f;
        a->obj.vx = a->obj.dir > 0 ? speed : -speed;
    }
    StepFigure(0);
    a->obj.vx = 0;
}

void StepPreview() {
    previewFrame++;
    StepLead();
    for (int i = 1; i < kFigures; i++) StepFigure(i);

    // Touch scroll while a finger drags; the focus takes over again on release, and
    // the next drag starts from its own first point.
    SetTouchScroll(mTouch.touchPhase == TOUCH_MOVED);
    if (mTouch.touchPhase != TOUCH_MOVED) g_camMove[0] = g_camMove[1] = 0;
    SetCamFocus((int)figures[0].obj.x, (int)figures[0].obj.y);

    if (previewFrame % 9 == 0) {
        int anim = kEffects[(previewFrame / 9) % (int)(sizeof kEffects / sizeof kEffects[0])];
        int x = (int)figures[0].obj.x + Rand(-160, 160);
        SetFX(anim, FXLAYER_OVER, x, swTY - Rand(10, 50) + Rand(20, 160), 0, nullptr);
    }
    if (previewFrame % 45 == 20) {
        int x = (int)figures[0].obj.x + Rand(60, 200);
        MakeImageParticle(burstPicture, 16, 16, x, swTY - 80, Rand(40, 200), 8, -32, 4, 0, 0);
    }
    // The last figure falls apart into its parts and comes back.
    if (previewFrame % 60 == 30) {
        Avatar* a = &figures[kFigures - 1];
        int frameId = GetAvtMotSprite(a->motSet, 6, 0);
        MakeAvtParicle(a, frameId, a->obj.flip, 1, 1, Rand(6, 9), -Rand(48, 72), 2);
        PlaceFigure(kFigures - 1, a->obj.x, a->obj.z, a->obj.dir > 0 ? 2 : -2, 3);
    }
}

class FieldPreviewLayer : public EngLayer {
public:
    bool init() override {
        setTouchEnabled(1);
        return true;
    }
    void draw() override {
        removeAllChildren();
        SetLookAt(0);
        StepPreview();
        DrawMapFreeSize(previewWidth);
        DrawFXAll(FXLAYER_UNDER);
        DarwObjPtr();
        DrawFXAll(FXLAYER_OVER);
        DoParticleAll();
        SetZoomSize(0.5f, 1.0f);
    }
    // Touches keep the game's touch record, which the camera's drag reads.
    void onTouchesBegan(const EngTouch* t, int n) override { TouchBegan(pMainLayer, t, n); }
    void onTouchesMoved(const EngTouch* t, int n) override { TouchMoved(pMainLayer, t, n); }
    void onTouchesEnded(const EngTouch* t, int n) override { TouchEnded(pMainLayer, t, n); }
};

FieldPreviewLayer previewLayer;

// ==================================================================== skirmish
// Enemy kinds sent in turn: swordsmen, axemen, spearmen, archers, shield bearers,
// wolves and a large skeleton now and then.
const int kSkirmishEnemies[] = {0, 3, 6, 9, 12, 27, 1, 4, 7, 10, 13, 28, 36};
const int kSkirmishTroops[] = {0, 1, 2, 3, 9};
enum { kSkirmishEnemiesAlive = 8, kSkirmishEvery = 30 };
int skirmishFrame, skirmishNext;

int LiveUnits(int team) {
    int n = 0;
    for (const Unit& u : stUnit) n += u.active && u.avt.team == team && u.avt.hp > 0;
    return n;
}

void SpawnSkirmish() {
    skirmishFrame++;
    if (g.gameState != GS_PLAY || skirmishFrame % kSkirmishEvery != 0) return;
    if (LiveUnits(1) >= kSkirmishEnemiesAlive) return;
    int n = (int)(sizeof kSkirmishEnemies / sizeof kSkirmishEnemies[0]);
    for (int tries = 0; tries < n; tries++) {
        int kind = kSkirmishEnemies[skirmishNext++ % n];
        int z = Rand(20, stBattle.laneHeight > 40 ? stBattle.laneHeight - 20 : 21);
        if (MakeUnit(1, kind, swMapW - 60, stBattle.laneTop, z, 1, 0)) return;
    }
}

// The game's own layer runs the battle; this one adds the units first and passes
// touches and the clocks through.
class SkirmishLayer : public EngLayer {
public:
    bool init() override {
        setTouchEnabled(1);
        schedule(HostLayer::gameTimer, 1.0);
        schedule(HostLayer::gameLogic, 0.2);
        schedule(HostLayer::updateGame, 0);
        return true;
    }
    void draw() override {
        SpawnSkirmish();
        pMainLayer->draw();
    }
    void onTouchesBegan(const EngTouch* t, int n) override { pMainLayer->onTouchesBegan(t, n); }
    void onTouchesMoved(const EngTouch* t, int n) override { pMainLayer->onTouchesMoved(t, n); }
    void onTouchesEnded(const EngTouch* t, int n) override { pMainLayer->onTouchesEnded(t, n); }
};

SkirmishLayer skirmishLayer;

}  // namespace

int StartSkirmishPreview() {
    LoadCommonSheets();
    NewGame();
    if (!pm.champion) return 0;
    stBattle.objectiveShown = 1;  // a preview of the fight: no objective to read,
    for (int n = 1; n < TUTORIAL_COUNT; n++) dtm.tutorialDone[n] = 1;  // no lesson either
    int i = 0;
    for (int kind : kSkirmishTroops) {
        int z = 30 + 45 * i;
        MakeUnit(0, kind, 170 + 30 * i, stBattle.laneTop, z, 1, 0);
        i++;
    }
    skirmishFrame = 0;
    skirmishNext = 0;
    // Zoomed out, the whole field is in view: the gate, the troops and the enemies.
    SetZoom(0.5f);
    EngRunLayer(&skirmishLayer);
    return 1;
}

int StartFieldPreview(int mapWidth) {
    previewWidth = mapWidth < 480 ? 480 : mapWidth;
    if (!LoadMapFreeSize("world1", 1, 0, previewWidth, 0)) return 0;
    LoadCommonSheets();
    M_LoadImageFromMotFile("logo.mot", 0, &burstPicture, 1);
    InitObjPtr();
    InitFXAll();
    InitParticleAll();
    InitUIFX();
    SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    SetCamPos(0, 0);
    SetZoom(1);
    SetImageAlpha(0);
    const float depths[kFigures] = {120, 40, 200, 90, 160, 60};
    for (int i = 0; i < kFigures; i++)
        PlaceFigure(i, 120.0f + 110 * i, depths[i], i % 2 ? -2 : 2, i == 0 ? 0 : 3);
    showcaseIndex = 0;
    previewFrame = 0;
    EngRunLayer(&previewLayer);
    return 1;
}
