// draw.h - the immediate-mode drawing layer.
//
// Each call adds one sprite to the host layer's display list for this frame, built
// from an _IMAGE rectangle of a registered texture and the sticky drawing state in
// `mg` (opacity, tint, additive blending, z-order, zoom). Coordinates are design
// points, origin top-left, y down; a point (x, y) lands at engine position
// (x * z, screenH - y * z) where z is the world zoom, or 1 under SetLookAt(1).
// The module also owns the world zoom and its pinch and animated controls.
#ifndef HALVORAN_GRAPHICS_DRAW_H
#define HALVORAN_GRAPHICS_DRAW_H

#include <stdint.h>

#include "resources/motfile.h"

class HostLayer;
extern HostLayer* pDrawLayer;    // null before InitGraphic: drawing does nothing
extern int32_t g_ImageLayer;     // z-order of following sprites
extern uint8_t g_alpha4;         // last SetImageAlpha level
extern uint8_t isZoomLock;       // nonzero: SetZoomRate does nothing

// ------------------------------------------------------------------ set-up
void InitGraphic();              // draw layer, texture registry, imgRect
void SetLookAt(int on);          // 1: screen-space drawing (zoom treated as 1)

// ------------------------------------------------------------------ images
// Flip codes (dir & 0x0F): 1 mirror x, 2 mirror y, 3 both. Quarter turns (dir & 0xF0):
// 0x10, 0x20, 0x30 counter-clockwise in the picture's frame.
void M_CopyImage(float x, float y, const _IMAGE& img);
void M_CopyImageDir(float x, float y, const _IMAGE& img, int dir);
void M_CopyImageEx(float x, float y, const _IMAGE& img, int flags, float angle, float scaleX,
                   float scaleY);

// ------------------------------------------------------------------ state
void SetAlpha(int t);            // alpha = 255 - t
int  GetAlpha();
void SetImageAlpha(int n);       // alpha = 255 - 64 n, not below 0
int  GetImageAlpha();
void SetImageColorRGB(int r, int g, int b);  // tint; 255 -> 254, 0 -> 1
void SetImageColor(int v);       // tint (v, v, v); 0 switches it off
void SetImageFX(int on);         // additive blending
int  GetImageFX();
void SetColor(int v);
void SetColorRGB(int r, int g, int b);
int  GetColor();
void ClearRGB(int r, int g, int b);  // the frame's background colour
void Clear();                    // ClearRGB with the current colour
void M_SetImageLayer(int z);
int  M_GetImageLayer();
void SetGamma(int v);
void SetImageGamma(int v);
int  GetGamma();
int  GetImageGamma();
void DrawRect(float x, float y, float w, float h);  // outlines draw nothing
void DrawHLine(float x, float y, float w);
void DrawVLine(float x, float y, float h);
void DrawLine(float x1, float y1, float x2, float y2);

// ------------------------------------------------------------------ rectangles
void FillRect(float x, float y, float w, float h);  // current colour, opacity, z, zoom
void ClearFrame(int t);          // darkens the screen: 0 black .. 255 invisible

// ------------------------------------------------------------------ zoom
void  SetZoom(float z);          // limited to 0.5..2; 0 or less gives 1
float GetZoom();
void  SetZoomSize(float zoomMin, float zoomMax);
void  SetZoomLock(int on);
void  SetZoomRate(float rate);   // one pinch step
void  SetZoomOut(float z);
void  SetZoomIn(float z);
void  StopZoomInOut();
void  PlayZoom();                // one animation step per frame

#endif
