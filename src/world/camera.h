// camera.h - the camera over the battlefield and the field painter.
//
// The camera is the world position of the screen's top-left corner. It eases
// towards a focus point, can be dragged by touch in the zoomed-out view, stays
// inside the map at every step and can be locked while menus are open. Drawing
// subtracts GetCamX/GetCamY from world positions: screen x = x - camera x, screen
// y = y + z - camera y. The zoom factor belongs to the drawing layer (draw.h).
#ifndef HALVORAN_WORLD_CAMERA_H
#define HALVORAN_WORLD_CAMERA_H

#include <stdint.h>

struct CameraRecord {
    void* owner;                 // stored by SetCam; not read
    int32_t ofsX, ofsY;          // half the shortfall of a small world; not read
    int32_t worldW, worldH;      // world size (at least the view size)
    float focusX, focusY;        // eased target of the top-left corner; 0: none
    int32_t x, y;                // world position of the screen's top-left corner
    int32_t viewW, viewH;        // view size in screen points
    int32_t shakeX, shakeY;      // added when the position is read; cleared each frame
    int32_t shakeFrames, shakeLeft, shakePower;
    uint8_t locked;              // ignores focus and touch while set
};
extern CameraRecord Cam;
extern float g_camMove[2];       // touch drag already applied in the current drag

void  InitCam();
void  SetCam(void* owner, int viewW, int viewH, int ofsX, int ofsY, int worldW, int worldH);
void  SetCamPos(int x, int y);
void  SetCamFocus(int px, int py);   // aim the view's centre at a world point
void  SetCamLock(int on);
void  SetTouchScroll(int on);
int   IsTouchScroll();
void  SetCamVib(int frames, int power);  // stored; the picture does not move
int   GetCamX();
int   GetCamY();
float GetWorldX(float v);        // a screen length in world pixels
float GetWorldY(float v);
int   GetMapScrX(int sx);        // a screen point in world coordinates
int   GetMapScrY(int sy);
void  RevisionCam(float dx, float dy);  // move by a screen drag, keep inside the map
void  PlayCam();                 // one camera step per frame
void  DrawMapFreeSize(int width);    // one PlayCam step, then the field picture

#endif
