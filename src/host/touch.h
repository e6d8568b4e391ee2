// touch.h - touch input, gestures and button regions.
//
// The host layer's touch handlers record every event in mTouch, classify the
// gesture (tap, drags, pinch) and dispatch at once: to an open alarm box, else to
// the button regions registered while the last frame drew, else to the tutorial,
// else to the battlefield. Buttons are immediate-mode: MakeMBtn draws a button and
// registers its rectangle for this frame; a region fires on release over the same
// region that was pressed.
#ifndef HALVORAN_HOST_TOUCH_H
#define HALVORAN_HOST_TOUCH_H

#include <stdint.h>

#include "engine/engine.h"

struct _IMAGE;

enum {
    GESTURE_NONE = 0,
    GESTURE_TAP = 1,
    GESTURE_PINCH = 4,
    GESTURE_VDRAG = 6,
    GESTURE_HDRAG = 7,
    GESTURE_VDRAG2 = 9,
    GESTURE_HDRAG2 = 10,
};

enum { TOUCH_BEGAN = 1, TOUCH_MOVED = 2, TOUCH_ENDED = 3 };
// Touch points are held within +-TOUCH_COORD_MAX design points on both axes, far
// outside any screen; a point that is not a number counts as 0.
enum { TOUCH_COORD_MAX = 16384 };

struct TouchRecord {
    int32_t touchPhase;          // 1 began, 2 moved, 3 ended
    int32_t touchCount;          // touches carried by the last event
    int32_t gesture;             // GESTURE_*
    float startX, startY;        // where the gesture began
    float curX, curY;            // current position
    float moveX, moveY;          // cur - start at the last move; kept after the end
    float dragX, dragY;          // the same, 0 at begin and end
};
extern TouchRecord mTouch;

enum { MBTN_COUNT = 64 };

struct MBtnRegion {
    int32_t used;
    int32_t x, y, w, h;
    int32_t key;
    _IMAGE* image;               // null: an invisible region
    _IMAGE* pressedImage;
};
extern MBtnRegion MBtn[MBTN_COUNT];
extern int PressMBtn, PressMBtnKey;  // the region where the touch began
extern int ClickMBtn, ClickMBtnKey;  // the region under the finger now, -1 none

class HostLayer;
void TouchBegan(HostLayer* layer, const EngTouch* touches, int count);
void TouchMoved(HostLayer* layer, const EngTouch* touches, int count);
void TouchEnded(HostLayer* layer, const EngTouch* touches, int count);
void TouchEvent();               // dispatch the current touch record

void InitMBtn();                 // frees all regions (start of every frame)

// One frame of a dragged list: a pending re-centre request first puts the scroll
// at `centred`; while dragging it follows the finger's x (lastMove keeps the last
// drag distance), after the release it glides on, 1.4 times slower each frame; the
// scroll is kept within lo..0. Serves the world map and the shop, chest and
// daily-bonus lists.
void ScrollInertia(float* scroll, float* velocity, float* lastMove, int dragging, float lo,
                   uint8_t* recentre, float centred);
int  MakeMBtn(int x, int y, int w, int h, int key, _IMAGE* image, _IMAGE* pressedImage);
int  CheckMBtn(int x, int y, int phase);  // 0 miss, -1 hit without firing, else the key
float DistanceBetweenPoints(EngTouch p1, EngTouch p2);
void ResetTouchInput();          // clears mTouch and the press state (start-up)

#endif
