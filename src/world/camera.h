// camera.h - the camera over the battlefield.
//
// Small version: a horizontal camera offset kept inside the map, and the screen
// to map conversion the zoom needs. Focus, scrolling and field drawing arrive with
// the world module.
#ifndef HALVORAN_WORLD_CAMERA_H
#define HALVORAN_WORLD_CAMERA_H

struct CameraRecord {
    int x, y;                    // world position of the screen's top-left corner
};
extern CameraRecord Cam;

void InitCam();
int  GetMapScrX(int screenX);    // map x under a screen x at the current zoom
void RevisionCam(int dx, int dy);  // moves the camera and keeps it inside the map

#endif
