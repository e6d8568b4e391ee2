// touch.cpp - the touch record, gesture rules, pinch zoom and button regions.
#include "host/touch.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "battle/flow.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "progression/tutorial.h"

// Turns touch events into a position and gesture in one shared record, then offers each one-finger
// event to a chain of takers; two-finger events only zoom or update the record. Buttons span
// frames: drawing fills the region table through MakeMBtn, and a later touch searches it through
// CheckMBtn. InitMBtn has to empty the table before a frame registers its buttons again. It leaves
// the press and click indices alone, so a held button is recognised when it is next drawn.
TouchRecord mTouch;
MBtnRegion MBtn[MBTN_COUNT];
// Slot and key are kept as a pair because slots are handed out anew each frame, so a slot number
// alone could name a different button.
int PressMBtn = -1, PressMBtnKey = -1;
int ClickMBtn = -1, ClickMBtnKey = -1;

namespace {
const float kDragMin = 12;    // movement that makes a drag along one axis
const float kDragSlack = 8;   // largest movement allowed across it
const float kPinchDead = 24;  // finger-distance change that does not zoom
const float kZoomPerPoint = 0.005f;
const float kScrollFade = 1.4f;  // slow-down of a released list per frame

// ---- HeldTouches: the first two touches with their points held within
// +-TOUCH_COORD_MAX (NaN as 0), so that a point from a recording or a broken
// driver far outside any screen cannot overflow a conversion or a difference.
float HeldCoord(float v) {
    const float m = TOUCH_COORD_MAX;
    if (!(v == v)) return 0;
    return v < -m ? -m : (v > m ? m : v);
}

const EngTouch* HeldTouches(const EngTouch* t, int count, EngTouch held[2]) {
    for (int i = 0; t && i < 2 && i < count; i++) {
        held[i] = t[i];
        held[i].x = HeldCoord(t[i].x);
        held[i].y = HeldCoord(t[i].y);
    }
    return held;
}

// ---- Classify a one-axis drag; a drag keeps its code until the next touch begins.
void ClassifyDrag(int horizontal, int vertical) {
    float ax = fabsf(mTouch.startX - mTouch.curX);
    float ay = fabsf(mTouch.startY - mTouch.curY);
    // A movement of (20, 5) is horizontal; (20, 9) passes neither test and leaves the gesture as
    // it was.
    if (ax >= kDragMin && ay <= kDragSlack)
        mTouch.gesture = horizontal;
    else if (ay >= kDragMin && ax <= kDragSlack)
        mTouch.gesture = vertical;
    mTouch.moveX = mTouch.dragX = mTouch.curX - mTouch.startX;
    mTouch.moveY = mTouch.dragY = mTouch.curY - mTouch.startY;
}
}  // namespace

float DistanceBetweenPoints(EngTouch p1, EngTouch p2) {
    float dx = p1.x - p2.x, dy = p1.y - p2.y;
    return sqrtf(dx * dx + dy * dy);
}

void ResetTouchInput() {
    memset(&mTouch, 0, sizeof mTouch);
    memset(MBtn, 0, sizeof MBtn);
    // Slot 0 is a real region, so "none" has to be -1.
    PressMBtn = PressMBtnKey = ClickMBtn = ClickMBtnKey = -1;
}

// ==================================================================== touch handlers
void TouchBegan(HostLayer* layer, const EngTouch* touches, int count) {
    EngTouch held[2] = {};
    const EngTouch* t = HeldTouches(touches, count, held);
    mTouch.touchPhase = TOUCH_BEGAN;
    mTouch.touchCount = count;
    if (count == 1) {
        mTouch.startX = mTouch.curX = t[0].x;
        mTouch.startY = mTouch.curY = t[0].y;
        mTouch.gesture = GESTURE_NONE;
        layer->pinchStartDist = 0;
        layer->pinchOffset = 0;
        mTouch.dragX = mTouch.dragY = 0;
        TouchEvent();
    } else if (count == 2) {
        mTouch.startX = t[0].x;
        mTouch.startY = t[0].y;
        mTouch.gesture = GESTURE_NONE;
        layer->pinchStartDist = DistanceBetweenPoints(t[0], t[1]);
        layer->pinchOffset = 0;
    }
}

void TouchMoved(HostLayer* layer, const EngTouch* touches, int count) {
    EngTouch held[2] = {};
    const EngTouch* t = HeldTouches(touches, count, held);
    mTouch.touchPhase = TOUCH_MOVED;
    mTouch.touchCount = count;
    if (count == 1) {
        mTouch.curX = t[0].x;
        mTouch.curY = t[0].y;
        ClassifyDrag(GESTURE_HDRAG, GESTURE_VDRAG);
        TouchEvent();
        return;
    }
    if (count != 2) return;
    // Two fingers: a pinch beyond the dead zone zooms by the change since the last
    // step; inside it the pair drags like one finger.
    float d = DistanceBetweenPoints(t[0], t[1]);
    if (layer->pinchStartDist == 0) {
        layer->pinchStartDist = d;
        layer->pinchOffset = 0;
    } else if (d - layer->pinchStartDist > kPinchDead) {
        mTouch.gesture = GESTURE_PINCH;
        float s = d - layer->pinchStartDist - kPinchDead;
        SetZoomRate((s - layer->pinchOffset) * kZoomPerPoint);
        layer->pinchOffset = s;
    } else if (layer->pinchStartDist - d > kPinchDead) {
        mTouch.gesture = GESTURE_PINCH;
        float s = layer->pinchStartDist - d - kPinchDead;
        SetZoomRate((layer->pinchOffset - s) * kZoomPerPoint);
        layer->pinchOffset = s;
    } else {
        mTouch.curX = t[0].x;
        mTouch.curY = t[0].y;
        ClassifyDrag(GESTURE_HDRAG2, GESTURE_VDRAG2);
    }
}

void TouchEnded(HostLayer*, const EngTouch* touches, int count) {
    EngTouch held[2] = {};
    const EngTouch* t = HeldTouches(touches, count, held);
    mTouch.touchPhase = TOUCH_ENDED;
    mTouch.touchCount = count;
    if (count != 1) return;
    mTouch.curX = t[0].x;
    mTouch.curY = t[0].y;
    mTouch.dragX = mTouch.dragY = 0;
    if (mTouch.gesture == GESTURE_NONE) mTouch.gesture = GESTURE_TAP;
    TouchEvent();
}

// ---- TouchEvent: alarm first, then button regions, then tutorial, then the field.
void TouchEvent() {
    if (IsAlarm()) {
        KeyAlarm();
        return;
    }
    int key = CheckMBtn(Trunc(mTouch.curX), Trunc(mTouch.curY), mTouch.touchPhase);
    swKey = key;
    if (key == 1) {
        mg.backKey = 1;
    } else if (key > 1) {
        GameKeyPress();
    } else if (key == 0) {
        if (mTouch.touchPhase == TOUCH_ENDED) swKey = 0;
        if (IsTutorial() && KeyTutorial()) return;
        if (g.gameState == GS_PLAY && mTouch.gesture != GESTURE_VDRAG2 &&
            mTouch.gesture != GESTURE_HDRAG2)
            TouchGame();
    }
}

// ==================================================================== button regions
void InitMBtn() { memset(MBtn, 0, sizeof MBtn); }

// ---- CheckMBtn: the last registered region under the point wins (drawn on top);
// a region fires on release only where the touch began.
int CheckMBtn(int x, int y, int phase) {
    ClickMBtn = -1;
    ClickMBtnKey = -1;
    int hit = -1;
    // MakeMBtn takes the lowest free slot, so in a freshly emptied table a higher index means
    // drawn later.
    for (int i = MBTN_COUNT - 1; i >= 0; i--) {
        const MBtnRegion& b = MBtn[i];
        if (b.used && x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h) {
            hit = i;
            break;
        }
    }
    if (hit < 0) return 0;
    int key = MBtn[hit].key;
    switch (phase) {
    case TOUCH_BEGAN:
        PressMBtn = hit;
        PressMBtnKey = key;
        ClickMBtn = hit;
        ClickMBtnKey = key;
        return -1;
    case TOUCH_MOVED:
        ClickMBtn = hit;
        ClickMBtnKey = key;
        return -1;
    case TOUCH_ENDED:
        // Moves leave the press pair alone, so sliding off a button and back still fires it. The
        // button must have kept its slot across the redraws in between; otherwise the release
        // gives -1.
        return hit == PressMBtn && key == PressMBtnKey ? key : -1;
    default:
        return -1;
    }
}

int MakeMBtn(int x, int y, int w, int h, int key, _IMAGE* image, _IMAGE* pressedImage) {
    int slot = -1;
    for (int i = 0; i < MBTN_COUNT; i++) {
        if (!MBtn[i].used) {
            slot = i;
            break;
        }
    }
    // With all 64 slots taken, the button is neither registered nor drawn.
    if (slot < 0) return 0;
    MBtn[slot] = MBtnRegion{1, x, y, w, h, key, image, pressedImage};
    if (!image) return 0;
    // True while the finger is over this button, even if the touch began elsewhere; the picture
    // then sits 2 points lower and the result is 4.
    if (slot == ClickMBtn && key == ClickMBtnKey) {
        if (pressedImage) {
            M_CopyImage((float)x, (float)(y + 2), *pressedImage);
        } else {
            SetImageAlpha(2);
            M_CopyImage((float)x, (float)(y + 2), *image);
            SetImageAlpha(0);
        }
        return 4;
    }
    M_CopyImage((float)x, (float)y, *image);
    return 0;
}

// ==================================================================== dragged lists
void ScrollInertia(float* scroll, float* velocity, float* lastMove, int dragging, float lo,
                   uint8_t* recentre, float centred) {
    if (recentre && *recentre) {
        *scroll = centred;
        *recentre = 0;
    }
    if (dragging) {
        *velocity = mTouch.moveX - *lastMove;
        *scroll += *velocity;
        *lastMove = mTouch.moveX;
    } else {
        *velocity /= kScrollFade;
        if (*velocity > -1 && *velocity < 1) *velocity = 0;
        *scroll += *velocity;
        *lastMove = 0;
    }
    if (*scroll < lo) *scroll = lo;
    if (*scroll > 0) *scroll = 0;
}
