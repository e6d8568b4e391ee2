// camera.cpp - the camera record, easing, touch scroll, map limits and the field
// painter.
#include "world/camera.h"

#include "graphics/draw.h"
#include "host/host.h"
#include "host/touch.h"
#include "world/map.h"

CameraRecord Cam;
float g_camMove[2];

namespace {
enum { FIELD_BANDS = 4, FIELD_COLUMNS = 4, FIELD_STRIPS = 16 };
enum { FIELD_PITCH_X = 240, FIELD_PITCH_Y = 180, STRIP_Y = -140 };
const float kEase = 0.25f;      // share of the distance to the focus covered per frame
const float kDragFade = 1.4f;   // slow-down of the last drag per frame

// The world zoom; a zoom that was never set counts as 1, so no length divides by 0.
float CamZoom() {
    float z = GetZoom();
    return z > 0 ? z : 1.0f;
}

// ---- LimitAxis: keep one axis inside [0, mapSize]; a view at least as wide as
// the map keeps it centred wherever the camera was heading (judged by the old
// position alone, an easing step away from the centre would snap the map to one
// edge).
float LimitAxis(float next, float lo, float hi, int mapSize) {
    if (hi - lo >= mapSize) return (mapSize - lo - hi) * 0.5f;
    if (lo + next <= 0) next = -lo;
    if (hi + next >= mapSize) next = mapSize - hi;
    return next;
}
}  // namespace

void InitCam() {
    Cam = CameraRecord{};
    g_camMove[0] = g_camMove[1] = 0;
}

// ---- SetCam: view and world sizes; a world smaller than the view is raised to it.
void SetCam(void* owner, int viewW, int viewH, int ofsX, int ofsY, int worldW, int worldH) {
    Cam.owner = owner;
    Cam.viewW = viewW;
    Cam.viewH = viewH;
    Cam.ofsX = ofsX;
    Cam.ofsY = ofsY;
    Cam.worldW = worldW;
    Cam.worldH = worldH;
    if (worldW < viewW) {
        Cam.worldW = viewW;
        Cam.ofsX = (worldW - viewW) / 2;
        Cam.x += Cam.ofsX;
    } else {
        Cam.x += (viewW - worldW) / 2;
    }
    if (worldH < viewH) {
        Cam.worldH = viewH;
        Cam.ofsY = (worldH - viewH) / 2;
        Cam.y += Cam.ofsY;
    } else {
        Cam.y += (viewH - worldH) / 2;
    }
    RevisionCam(0, 0);
}

void SetCamPos(int x, int y) {
    Cam.x = x;
    Cam.y = y;
    RevisionCam(0, 0);
}

// ---- SetCamFocus: under touch scroll the view stays where the player dragged it.
void SetCamFocus(int px, int py) {
    if (IsTouchScroll()) {
        Cam.focusX = Cam.focusY = 0;
    } else {
        Cam.focusX = (float)(px - Cam.viewW / 2);
        Cam.focusY = (float)(py - Cam.viewH / 2);
        PlayCam();
    }
    RevisionCam(0, 0);
}

void SetCamLock(int on) { Cam.locked = on != 0; }

void SetTouchScroll(int on) { mg.camTouchScroll = (int8_t)on; }

int IsTouchScroll() { return mg.camTouchScroll; }

void SetCamVib(int frames, int power) {
    Cam.shakeFrames = Cam.shakeLeft = frames;
    Cam.shakePower = power;
    if (frames == 0) Cam.shakeX = Cam.shakeY = 0;
}

int GetCamX() { return Cam.x + Cam.shakeX; }

int GetCamY() { return Cam.y + Cam.shakeY; }

float GetWorldX(float v) { return v / CamZoom(); }

float GetWorldY(float v) { return v / CamZoom(); }

int GetMapScrX(int sx) { return (int)(GetWorldX((float)sx) + GetCamX()); }

int GetMapScrY(int sy) { return (int)(GetWorldY((float)sy) + GetCamY()); }

// ---- RevisionCam: move by a screen drag (a drag to the right shows more of the
// left), then keep the visible world inside the map on both axes.
void RevisionCam(float dx, float dy) {
    float zoom = CamZoom();
    float nx = Cam.x - dx * zoom;
    float ny = Cam.y - dy * zoom;
    nx = LimitAxis(nx, GetWorldX(0), GetWorldX((float)scrWidth), swMapW);
    ny = LimitAxis(ny, GetWorldY(0), GetWorldY((float)scrHeight), swMapH);
    Cam.x = (int)nx;
    Cam.y = (int)ny;
}

// ---- PlayCam: zoom animation, then drag or easing unless locked; shake offsets
// are never produced.
void PlayCam() {
    PlayZoom();
    if (!Cam.locked) {
        if (IsTouchScroll()) {
            if (mTouch.touchPhase == TOUCH_MOVED) {
                RevisionCam(mTouch.moveX - g_camMove[0], mTouch.moveY - g_camMove[1]);
                g_camMove[0] = mTouch.moveX;
                g_camMove[1] = mTouch.moveY;
            } else {
                g_camMove[0] = g_camMove[1] = 0;
            }
        } else {
            if (Cam.focusX != 0) Cam.x = (int)(Cam.x + (Cam.focusX - Cam.x) * kEase);
            if (Cam.focusY != 0) Cam.y = (int)(Cam.y + (Cam.focusY - Cam.y) * kEase);
            if (Cam.focusX != 0) RevisionCam(0, 0);
            if (mTouch.moveX != 0) mTouch.moveX /= kDragFade;
            if (mTouch.moveY != 0) mTouch.moveY /= kDragFade;
        }
    }
    Cam.shakeX = Cam.shakeY = 0;
}

// ---- DrawMapFreeSize: 4 bands of field images and a row of strips above them,
// n = width / 240 + 1 columns; the four image columns repeat every 960 pixels.
void DrawMapFreeSize(int width) {
    PlayCam();
    int columns = width / FIELD_PITCH_X + 1;
    float camX = (float)GetCamX(), camY = (float)GetCamY();
    // Column positions in float: no product can overflow whatever the width.
    for (int b = 0; b < FIELD_BANDS; b++)
        for (int c = 0; c < columns; c++)
            M_CopyImage((float)FIELD_PITCH_X * c - camX, (float)(FIELD_PITCH_Y * b) - camY,
                        imgTile[FIELD_COLUMNS * b + c % FIELD_COLUMNS]);
    for (int c = 0; c < columns; c++)
        M_CopyImage((float)FIELD_PITCH_X * c - camX, (float)STRIP_Y - camY,
                    imgTile[FIELD_STRIPS + c % FIELD_COLUMNS]);
}
