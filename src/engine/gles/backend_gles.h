// backend_gles.h - what the OpenGL ES 2 backend offers beyond the engine's backend
// table: the call for a re-created rendering context and its counters.
//
// The backend itself is EngGlesBackend() (engine.h). It opens no window: it draws
// into whatever OpenGL ES 2 context is current on the thread that runs the frames
// (a phone shell's GL surface, or an offscreen context in tests and benchmarks),
// into the framebuffer bound there, at the engine's frame size. EngInit fails with
// it when no OpenGL ES context is current. It leaves the buffers to the owner of
// the surface: present draws the frame and does not swap.
//
// Drawing matches the desktop backend: the same view scale and letterbox offset,
// blending (normal: source alpha over; additive: one/one on colour, alpha kept),
// tint and opacity multiplied in, rotation about the anchor, flips and negative
// scales, per-texture nearest or linear filtering, edges clamped, and labels
// rendered by SDL2_ttf once per text, font, pixel size, wrap width and alignment
// into a fixed cache, tinted when drawn and clipped by a scissor box. Consecutive
// sprites of one texture and blend are one draw call; the frame's vertices go to
// the GPU in one upload from a fixed array.
//
// Pictures are decoded by SDL2_image, audio plays on SDL2_mixer over SDL's audio
// subsystem alone (silent without a device). The clock is the monotonic clock;
// the owner of the surface paces the frames.
#ifndef HALVORAN_ENGINE_GLES_BACKEND_GLES_H
#define HALVORAN_ENGINE_GLES_BACKEND_GLES_H

// The rendering context was lost and a new one is current: every GL object of the
// old one is forgotten (not deleted: it died with its context) and the backend's
// own objects are made again. EngReloadAllTextures must follow for the pictures.
void EngGlesContextRecreated();

long EngGlesDrawCalls();     // draw calls of the frame presented last
long EngGlesQuads();         // sprites and labels drawn in that frame
void EngGlesTextStats(long* rendered, long* reused);  // labels rendered / reused since init
long EngGlesTextureUploads();  // textures made from pixels since init: pictures and labels
int  EngGlesAudioOpen();     // 1 when a sound device plays

#endif
