// draw.cpp - image, rectangle and state calls over the engine's display list, and
// the world zoom.
#include "graphics/draw.h"

#include "engine/engine.h"
#include "host/host.h"
#include "world/camera.h"
#include "world/map.h"

// Sprites are queued into the engine's display list from a shared drawing state of opacity, tint,
// additive flag, layer and zoom. Each image call ends in DrawImage, which copies that state into
// the sprite, so the setters have to run before the draw they should affect. Rectangles are a
// stretched picture drawn through the same path. The zoom half changes mg.zoom either at once or
// step by step through PlayZoom, and the stepping functions then call RevisionCam.
HostLayer* pDrawLayer;
int32_t g_ImageLayer;
uint8_t g_alpha4;
uint8_t isZoomLock;

namespace {
enum { FLIP_X = 1, FLIP_Y = 2, FLIP_XY = 3 };

// Rotation in engine degrees (clockwise on screen) for each quarter-turn code,
// for unmirrored and horizontally mirrored pictures.
const float kTurnPlain[4] = {0, 270, 180, 90};
const float kTurnMirrored[4] = {0, 90, 180, 270};

// The high four bits of dir hold the quarter-turn and the low four the flip. Unknown turn codes
// count as unturned.
int TurnIndex(int dir) {
    switch (dir & 0xF0) {
    case 0x10: return 1;
    case 0x20: return 2;
    case 0x30: return 3;
    default: return 0;
    }
}

int IsMirrored(int dir) {
    int flip = dir & 0x0F;
    return flip == FLIP_X || flip == FLIP_XY;
}

// ---- DrawImage: one sprite from the image's rectangle with the current state.
// Every field of the sprite is set (the record is not cleared first).
// Inlined into each caller: it runs once for every sprite of a frame.
__attribute__((always_inline)) inline void DrawImage(float x, float y, const _IMAGE& img, int dir,
                                                     float rotation, float sx, float sy) {
    if (!pDrawLayer || img.texture <= 0 || img.texture > TEXTURE_SLOTS) return;
    if (img.x == 0 && img.y == 0 && img.w == 0 && img.h == 0) return;
    EngSprite* s = EngAddSpriteToFill(g_ImageLayer);
    if (!s) return;
    float z = mg.lookAt ? 1.0f : mg.zoom;
    int flip = dir & 0x0F;
    s->texture = g_Texture[img.texture].engineTexture;
    s->srcX = (float)img.x;
    s->srcY = (float)img.y;
    s->srcW = (float)img.w;
    s->srcH = (float)img.h;
    s->flipX = flip == FLIP_X || flip == FLIP_XY;
    s->flipY = flip == FLIP_Y || flip == FLIP_XY;
    s->anchorX = s->flipX ? 1 - img.anchorX : img.anchorX;
    s->anchorY = s->flipY ? 1 - img.anchorY : img.anchorY;
    s->x = x * z;
    s->y = mg.screenH - y * z;
    s->rotation = rotation;
    s->scaleX = z * sx;
    s->scaleY = z * sy;
    s->additive = mg.imageFx != 0;
    s->opacity = mg.alpha;
    // The tint is multiplied in; opacity scales it through the blending.
    if (mg.tintR || mg.tintG || mg.tintB)
        s->color = EngColor{mg.tintR, mg.tintG, mg.tintB, 255};
    else
        s->color = EngColor{255, 255, 255, 255};
}

// Channels stay within 1 to 254. The lower bound matters because DrawImage reads a tint of 0, 0, 0
// as no tint, so black has to arrive as 1, 1, 1.
uint8_t TintChannel(int v) {
    if (v >= 255) return 254;
    if (v <= 0) return 1;
    return (uint8_t)v;
}

// The visible map width at the current zoom.
int VisibleMapWidth() { return GetMapScrX(scrWidth) - GetMapScrX(0); }
}  // namespace

// ==================================================================== set-up
void InitGraphic() {
    pDrawLayer = pMainLayer;
    InitTextureRegistry();
    // The texture parameters below go to the last texture loaded, so no other load may come
    // between.
    M_LoadImageTableFromMotFile("logo.mot", 1, imgRect, 4);
    // The plain rectangle stretches to any size: nearest filtering keeps its edges hard.
    EngSetTextureParams(EngGetLastTexture(), 0, 1);
}

void SetLookAt(int on) { mg.lookAt = on; }

// ==================================================================== images
void M_CopyImage(float x, float y, const _IMAGE& img) { DrawImage(x, y, img, 0, 0, 1, 1); }

void M_CopyImageDir(float x, float y, const _IMAGE& img, int dir) {
    int t = TurnIndex(dir);
    DrawImage(x, y, img, dir, IsMirrored(dir) ? kTurnMirrored[t] : kTurnPlain[t], 1, 1);
}

void M_CopyImageEx(float x, float y, const _IMAGE& img, int flags, float angle, float scaleX,
                   float scaleY) {
    int t = TurnIndex(flags);
    float rotation = IsMirrored(flags) ? kTurnMirrored[t] + angle : kTurnPlain[t] - angle;
    DrawImage(x, y, img, flags, rotation, scaleX == 0 ? 1 : scaleX, scaleY == 0 ? 1 : scaleY);
}

// ==================================================================== state
void SetAlpha(int t) { mg.alpha = (uint8_t)(255 - t); }
int GetAlpha() { return mg.alpha; }

// Each level removes 64 of opacity: 1 gives 191, 3 gives 63, and 4 gives -1, clamped to 0.
void SetImageAlpha(int n) {
    g_alpha4 = (uint8_t)n;
    int a = 255 - 64 * n;
    mg.alpha = (uint8_t)(a < 0 ? 0 : a > 255 ? 255 : a);
}

int GetImageAlpha() { return g_alpha4; }

void SetImageColorRGB(int r, int g, int b) {
    mg.tintR = TintChannel(r);
    mg.tintG = TintChannel(g);
    mg.tintB = TintChannel(b);
}

// Stores the value unclamped, so 0 switches tinting off.
void SetImageColor(int v) {
    mg.tintR = mg.tintG = mg.tintB = (uint8_t)v;
}

void SetImageFX(int on) { mg.imageFx = (float)on; }
int GetImageFX() { return 0; }

void SetColor(int v) { SetColorRGB(v, v, v); }

void SetColorRGB(int r, int g, int b) {
    mg.colorR = (uint8_t)r;
    mg.colorG = (uint8_t)g;
    mg.colorB = (uint8_t)b;
}

int GetColor() { return 0; }

void ClearRGB(int r, int g, int b) {
    EngSetClearColor((float)(r / 255), (float)(g / 255), (float)(b / 255), 1);
}

void Clear() { ClearRGB(mg.colorR, mg.colorG, mg.colorB); }

void M_SetImageLayer(int z) { g_ImageLayer = z; }
int M_GetImageLayer() { return g_ImageLayer; }

void SetGamma(int) {}
void SetImageGamma(int) {}
int GetGamma() { return 0; }
int GetImageGamma() { return 0; }
void DrawRect(float, float, float, float) {}
void DrawHLine(float, float, float) {}
void DrawVLine(float, float, float) {}
void DrawLine(float, float, float, float) {}

// ==================================================================== rectangles
void FillRect(float x, float y, float w, float h) {
    float sx = w / 100, sy = h / 100;
    // A zero scale must stop here, since M_CopyImageEx would turn it into full size.
    if (sx <= 0 || sy <= 0) return;
    SetImageColorRGB(mg.colorR, mg.colorG, mg.colorB);
    M_CopyImageEx(x, y, imgRect[0], 0, 0, sx, sy);
    // Drops the tint so later images keep their own colours; a tint set before FillRect is lost.
    SetImageColor(0);
}

void ClearFrame(int t) {
    SetColorRGB(1, 1, 1);
    SetAlpha(t & 0xFF);
    FillRect(0, 0, (float)scrWidth, (float)scrHeight);
    SetAlpha(0);
}

// ==================================================================== zoom
void SetZoom(float z) {
    if (z <= 0)
        z = 1;
    else if (z <= 0.5f)
        z = 0.5f;
    else if (z >= 2)
        z = 2;
    mg.zoom = z;
}

float GetZoom() { return mg.zoom; }

void SetZoomSize(float zoomMin, float zoomMax) {
    mg.zoomMin = zoomMin;
    mg.zoomMax = zoomMax;
}

void SetZoomLock(int on) { isZoomLock = (uint8_t)on; }

// ---- SetZoomRate: a pinch step within the limits; zooming out stops once the
// whole map (or, on a map narrower than the screen, the screen) is in view.
void SetZoomRate(float rate) {
    // The lock holds back only this function; SetZoom and PlayZoom still change the zoom.
    if (isZoomLock) return;
    float old = mg.zoom;
    mg.zoomLastRate = rate;
    mg.zoom = old + rate;
    if (mg.zoom < mg.zoomMin) mg.zoom = mg.zoomMin;
    if (mg.zoom > mg.zoomMax) mg.zoom = mg.zoomMax;
    // The width is measured with the new zoom already stored, hence the restore from old when a
    // step is refused.
    int visible = VisibleMapWidth();
    if (rate > 0 && visible >= swMapW) {
        mg.zoom = old;
        return;
    }
    if (swMapW < scrWidth && visible >= scrWidth) {
        mg.zoom = old;
        return;
    }
    RevisionCam(0, 0);
}

// Only sets a target, clamped to 0.5 to 2; the zoom moves as PlayZoom is called.
void SetZoomOut(float z) {
    mg.zoomAnimating = 1;
    mg.zoomTarget = z < 0.5f ? 0.5f : z > 2 ? 2 : z;
}

void SetZoomIn(float z) { SetZoomOut(z); }

void StopZoomInOut() { mg.zoomAnimating = 0; }

// ---- PlayZoom: one step of 0.2 towards the target.
void PlayZoom() {
    if (!mg.zoomAnimating) return;
    if (mg.zoomTarget < mg.zoom) {
        float old = mg.zoom;
        mg.zoom -= 0.2f;
        int visible = VisibleMapWidth();
        // Snaps instead of overshooting: from 1.0 to 0.5 the steps are 0.8, 0.6, 0.5.
        if (mg.zoomTarget >= mg.zoom) {
            mg.zoom = mg.zoomTarget;
            mg.zoomAnimating = 0;
        }
        if (swMapW < 2 * scrWidth && visible >= scrWidth) {
            mg.zoom = old;
            mg.zoomAnimating = 0;
        }
    }
    if (mg.zoomTarget > mg.zoom) {
        float n = mg.zoom + 0.2f;
        if (mg.zoomTarget <= n) {
            mg.zoom = mg.zoomTarget;
            mg.zoomAnimating = 0;
        } else {
            mg.zoom = n;
        }
    }
    RevisionCam(0, 0);
}
