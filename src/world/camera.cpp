// camera.cpp - the camera (small version: offset, clamp, screen-to-map x).
#include "world/camera.h"

#include "graphics/draw.h"
#include "host/host.h"
#include "world/map.h"

CameraRecord Cam;

void InitCam() { Cam = CameraRecord{}; }

int GetMapScrX(int screenX) {
    float z = GetZoom();
    return Cam.x + (int)(screenX / (z > 0 ? z : 1));
}

// ---- RevisionCam: shift, then clamp so the visible width stays on the map.
void RevisionCam(int dx, int dy) {
    Cam.x += dx;
    Cam.y += dy;
    float z = GetZoom();
    int visible = (int)(scrWidth / (z > 0 ? z : 1));
    int maxX = swMapW - visible;
    if (Cam.x > maxX) Cam.x = maxX;
    if (Cam.x < 0) Cam.x = 0;
}
