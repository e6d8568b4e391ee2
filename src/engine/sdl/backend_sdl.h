// backend_sdl.h - what the desktop backend offers beyond the engine's backend table:
// its renderer for benchmarks and tests, and its text-cache counters.
//
// The backend itself is EngSdlBackend() (engine.h). It opens a resizable window
// titled "Halvoran" with SDL's OpenGL renderer (render batching on), or another
// accelerated renderer, or the software renderer when nothing else starts. Audio goes
// silent when no sound device opens; the game goes on.
//
// Labels are rendered once per text, font, pixel size, wrap width and alignment
// into a fixed cache (least recently used goes first), tinted when drawn and
// clipped by the render clip rectangle. Fonts come from the package only: a name
// the package lacks is drawn with ENG_DEFAULT_FONT, a text with a glyph the face
// lacks with ENG_FALLBACK_FONT (engine.h). Screenshots draw the presented list once
// more and read it back, so frames nobody photographs cost no read-back.
//
// Input, posted through EngPostInput from pollEvents:
//   left mouse button      one finger (id 0): began, moved while held, ended
//   touch screen fingers   fingers with ids 10.., moves carry every finger down
//   mouse wheel            a two-finger pinch: finger 1 at the mouse, finger 2 at
//                          ENG_PINCH_START points to its right; each notch moves
//                          finger 2 by ENG_PINCH_STEP (up: apart, down: together);
//                          the pinch ends 250 ms after the last notch, when the
//                          button is pressed, or starts anew past its limits
//   Esc, Backspace         ENG_IN_BACK_KEY
//   F11                    ENG_IN_FULLSCREEN
//   focus, close, resize   ENG_IN_FOCUS_LOST / _GAINED, ENG_IN_QUIT, ENG_IN_RESIZED
#ifndef HALVORAN_ENGINE_SDL_BACKEND_SDL_H
#define HALVORAN_ENGINE_SDL_BACKEND_SDL_H

struct SDL_Renderer;
struct SDL_Texture;

enum {
    ENG_PINCH_START = 160,    // finger distance when a wheel pinch begins (points)
    ENG_PINCH_STEP = 12,      // distance change per wheel notch
    ENG_PINCH_MIN = 40,       // limits of the distance; past them a new pinch starts
    ENG_PINCH_MAX = 400,
    ENG_PINCH_END_MS = 250,   // the pinch ends this long after the last notch
};

SDL_Renderer* EngSdlRenderer();          // the window's renderer; null before init
SDL_Texture* EngSdlTexture(int handle);  // the picture of a backend texture handle
const char* EngSdlRendererName();        // "opengl", "software", ...; "" before init
int  EngSdlAudioOpen();                  // 1 when a sound device plays
// Text textures rendered and reused since init (a label reused is not rendered again).
void EngSdlTextStats(long* rendered, long* reused);
long EngSdlTextureUploads();             // textures made from pixels since init: pictures and labels

#endif
