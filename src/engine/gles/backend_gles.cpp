// backend_gles.cpp - the OpenGL ES 2 backend: the display list drawn in batches
// into the current context, pictures decoded by SDL2_image, labels rendered by
// SDL2_ttf into a cache of text textures, audio on SDL2_mixer.
#include "engine/gles/backend_gles.h"

#include "engine/backend.h"
#include "engine/sdl/audio_sdl.h"
#include "engine/sdl/font_sdl.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <math.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

namespace {

// Turns the engine's sorted display list into textured quads in memory, groups neighbouring quads
// that share GL state into batches, and draws those with one vertex upload per frame. Sprites use
// pictures stored in numbered slots, while labels use rendered text kept in a least-recently-used
// cache. The shared `gl` state ties this together, so start-up has to succeed before textures or
// frames are accepted. Once the host has replaced its context, the old GL names are forgotten and
// the program and buffers rebuilt, while picture slots stay reserved for the engine to reload.
enum {
    GLBE_TEX_SLOTS = ENG_MAX_TEXTURES * 2,  // backend handles 1.. (reloads reuse them)
    GLBE_TEXT_SLOTS = 256,                  // rendered labels kept
    GLBE_QUADS = ENG_MAX_RECORDS,           // one quad a record at most
};
static_assert(GLBE_QUADS * 4 <= 65536, "quad indices are 16 bits");

// Twenty bytes with no padding. The attribute pointers set in GlesDrawFrame take their offsets and
// stride from this struct, so a changed field type needs a matching change there and in the
// shader.
struct GlesVertex {
    float x, y;   // framebuffer pixels, origin top-left
    float u, v;
    uint8_t r, g, b, a;
};

// Slot of one decoded picture. `used` and `id` are separate because a slot can stay taken while
// its GL texture is gone.
struct GlesTexture {
    int used;
    GLuint id;  // 0 after the context was lost, until the reload
    int w, h;
};

// One cached rendering. The key holds what the rendering depended on, and colour is not part of
// it, so the same text in two colours shares one texture.
struct GlesText {
    int used;
    SdlTextKey key;
    GLuint id;  // white text; the label's colour is multiplied in
    int w, h;
    long lastUse;
};

// A run of quads drawn by one call: one texture, one blend, one scissor box.
struct GlesBatch {
    // Both are counted in quads. GlesDrawFrame multiplies by 6 to get indices.
    int first, count;
    GLuint tex;
    int additive;
    int clip;
    int cx, cy, cw, ch;  // scissor box, GL pixels (origin bottom-left)
};

// Plain data throughout, so GlesInit and GlesShutdown can reset it with a single memset.
struct GlesState {
    // Set once the GL objects exist. Texture creation, presenting and screenshots refuse to work
    // while it is 0.
    int on;
    int imgOn;
    GLuint program, vbo, ibo;
    GLint uScale, uTex;
    struct timespec start;

    GlesTexture tex[GLBE_TEX_SLOTS];
    GlesText text[GLBE_TEXT_SLOTS];
    // Counts cache uses rather than time. Each hit or new rendering takes the next number, so the
    // smallest lastUse marks the oldest entry.
    long useClock;
    long textRendered, textReused;
    long uploads;

    int quads, batchCount;
    long drawCalls;  // of the last frame

    // Borrowed from the engine, not copied, which is why GlesScreenshot compares it with the
    // current list before using it.
    const EngRecord* lastRecs;  // the list presented last, for screenshots
    int lastCount;
    EngColor lastClear;
    int presented;
};

GlesState gl;
// The frame's geometry, filled on the processor and uploaded once a frame.
GlesVertex verts[GLBE_QUADS * 4];
// Sized for the worst case, in which each quad differs from the one before and starts its own
// batch.
GlesBatch batches[GLBE_QUADS];
uint16_t indices[GLBE_QUADS * 6];

// Fixed attribute locations, bound before linking so that the drawing code need not query them.
enum { ATTR_POS = 0, ATTR_UV = 1, ATTR_COLOR = 2 };

// Maps framebuffer pixels to clip space and turns y over. With uScale.x = 2/960, pixel x 480 gives
// 480 * 2/960 - 1 = 0, the centre; pixel y 0 gives 1, the top edge.
const char* const vertexShader =
    "attribute vec2 aPos;\n"
    "attribute vec2 aUv;\n"
    "attribute vec4 aColor;\n"
    "uniform vec2 uScale;\n"
    "varying vec2 vUv;\n"
    "varying vec4 vColor;\n"
    "void main() {\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    gl_Position = vec4(aPos.x * uScale.x - 1.0, 1.0 - aPos.y * uScale.y, 0.0, 1.0);\n"
    "}\n";

// Texture coordinates of large atlases need more than medium precision.
const char* const fragmentShader =
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "precision highp float;\n"
    "#else\n"
    "precision mediump float;\n"
    "#endif\n"
    "uniform sampler2D uTex;\n"
    "varying vec2 vUv;\n"
    "varying vec4 vColor;\n"
    "void main() {\n"
    "    gl_FragColor = texture2D(uTex, vUv) * vColor;\n"
    "}\n";

// ==================================================================== GL objects
GLuint GlesCompile(GLenum type, const char* src) {
    // Returns 0 on failure, with the compiler's log written out and the shader object already
    // deleted, so the caller has only successful shaders to release.
    GLuint s = glCreateShader(type);
    if (!s) return 0;
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        SDL_Log("halvoran: shader: %s", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds the program and both buffers, at start-up and again after a context loss. On failure it
// may leave some objects behind in `gl`, and GlesInit then calls GlesShutdown to release them.
int GlesMakeObjects() {
    GLuint vs = GlesCompile(GL_VERTEX_SHADER, vertexShader);
    GLuint fs = GlesCompile(GL_FRAGMENT_SHADER, fragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    gl.program = glCreateProgram();
    glAttachShader(gl.program, vs);
    glAttachShader(gl.program, fs);
    // Bound locations take effect only at the next link, so these calls must come before
    // glLinkProgram.
    glBindAttribLocation(gl.program, ATTR_POS, "aPos");
    glBindAttribLocation(gl.program, ATTR_UV, "aUv");
    glBindAttribLocation(gl.program, ATTR_COLOR, "aColor");
    glLinkProgram(gl.program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(gl.program, GL_LINK_STATUS, &ok);
    if (!ok) return 0;
    gl.uScale = glGetUniformLocation(gl.program, "uScale");
    gl.uTex = glGetUniformLocation(gl.program, "uTex");

    // The index pattern never changes, so it is built once for the largest frame. Corners run
    // top-left, top-right, bottom-left, bottom-right; quad 1 starts at vertex 4 and gets the
    // triangles 4,5,6 and 6,5,7.
    for (int q = 0; q < GLBE_QUADS; q++) {
        uint16_t b = (uint16_t)(q * 4);
        uint16_t* i = &indices[q * 6];
        i[0] = b, i[1] = (uint16_t)(b + 1), i[2] = (uint16_t)(b + 2);
        i[3] = (uint16_t)(b + 2), i[4] = (uint16_t)(b + 1), i[5] = (uint16_t)(b + 3);
    }
    glGenBuffers(1, &gl.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    glGenBuffers(1, &gl.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof verts, nullptr, GL_STREAM_DRAW);
    return glGetError() == GL_NO_ERROR;
}

void GlesDeleteObjects() {
    if (gl.program) glDeleteProgram(gl.program);
    if (gl.vbo) glDeleteBuffers(1, &gl.vbo);
    if (gl.ibo) glDeleteBuffers(1, &gl.ibo);
    gl.program = gl.vbo = gl.ibo = 0;
}

// Makes a texture from any surface SDL can convert and reports its size. The source stays the
// caller's to free; only the converted copy is released here. Returns 0 on failure.
GLuint GlesUpload(SDL_Surface* src, int linear, int* w, int* h) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which is what
    // GL_RGBA with GL_UNSIGNED_BYTE reads.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // RGBA rows are whole words
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s->w, s->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, s->pixels);
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2 samples a texture whose sides are not powers of two as black unless its edges
    // are clamped and its filter uses no mipmaps. Pictures and texts come in any size, so both
    // conditions must hold.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &id);
        return 0;
    }
    gl.uploads++;
    return id;
}

// ==================================================================== textures
int GlesTextureCreate(const unsigned char* data, int size, int* w, int* h) {
    if (!gl.on || !data || size <= 0) return 0;
    int slot = 0;
    for (int i = 1; i < GLBE_TEX_SLOTS && !slot; i++)
        if (!gl.tex[i].used) slot = i;
    if (!slot) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, size);
    if (!rw) return 0;
    // The 1 makes SDL_image close the stream, on failure as well, so `rw` must not be closed again
    // here.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return 0;
    int tw = 0, th = 0;
    GLuint id = GlesUpload(s, 1, &tw, &th);  // linear until the engine says otherwise
    SDL_FreeSurface(s);
    if (!id) return 0;
    gl.tex[slot] = GlesTexture{1, id, tw, th};
    *w = tw;
    *h = th;
    return slot;
}

void GlesTextureDestroy(int handle) {
    if (handle <= 0 || handle >= GLBE_TEX_SLOTS || !gl.tex[handle].used) return;
    // The id is 0 after a context loss; the slot is then freed without a GL call.
    if (gl.tex[handle].id) glDeleteTextures(1, &gl.tex[handle].id);
    gl.tex[handle] = GlesTexture{};
}

// Edges are always clamped, as on the desktop; only the filter is a choice.
void GlesTextureParams(int handle, int linear, int) {
    if (handle <= 0 || handle >= GLBE_TEX_SLOTS || !gl.tex[handle].id) return;
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, gl.tex[handle].id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Null for a handle out of range, an empty slot, or a picture awaiting its reload. Callers skip
// drawing in these cases.
const GlesTexture* GlesTextureOf(int handle) {
    if (handle <= 0 || handle >= GLBE_TEX_SLOTS || !gl.tex[handle].id) return nullptr;
    return &gl.tex[handle];
}

// ==================================================================== text cache
// ---- The texture of a text: from the cache, or rendered into the least recently
// used slot. Drawn at its own size, so it is sampled nearest.
GlesText* GlesTextFor(const char* text, const char* font, int px, int wrap, int hAlign) {
    SdlTextProbe probe = SdlMakeTextProbe(text, font, px, wrap, hAlign);
    GlesText* victim = &gl.text[0];
    for (GlesText& t : gl.text) {
        if (t.used && SdlTextKeyIs(t.key, probe)) {
            t.lastUse = ++gl.useClock;
            gl.textReused++;
            return &t;
        }
        // Picks the slot to replace during the same pass. The first free slot wins and is then
        // kept, because an unused victim fails the first test; with no free slot, the smallest
        // lastUse wins.
        if (victim->used && (!t.used || t.lastUse < victim->lastUse)) victim = &t;
    }
    SDL_Surface* s = SdlRenderText(text, probe.font, px, wrap, hAlign);
    if (!s) return nullptr;
    int w = 0, h = 0;
    GLuint id = GlesUpload(s, 0, &w, &h);
    SDL_FreeSurface(s);
    if (!id) return nullptr;
    // The old entry is removed only now, after rendering and upload have both succeeded, so a text
    // that fails to render does not cost a cached one.
    if (victim->used && victim->id) glDeleteTextures(1, &victim->id);
    memset(victim, 0, sizeof *victim);
    victim->used = 1;
    SdlStoreTextKey(&victim->key, probe);
    victim->id = id;
    victim->w = w;
    victim->h = h;
    victim->lastUse = ++gl.useClock;
    gl.textRendered++;
    return victim;
}

// Empties the cache. Pass 0 after a context loss: the names died with the old context, and
// deleting them could hit new objects that were given the same numbers.
void GlesDropTexts(int deleteTextures) {
    for (GlesText& t : gl.text)
        if (deleteTextures && t.used && t.id) glDeleteTextures(1, &t.id);
    memset(gl.text, 0, sizeof gl.text);
}

// ==================================================================== geometry
// Engine coordinates (design points, y up) to framebuffer pixels (y down).
void GlesToPixels(float x, float y, float* px, float* py) {
    float fw = 0, fh = 0, ox = 0, oy = 0;
    EngGetFrameSize(&fw, &fh);
    EngGetViewOffset(&ox, &oy);
    float s = EngGetViewScale();
    *px = ox + x * s;
    *py = fh - (oy + y * s);
}

// ---- A quad into the frame's batches: a new batch when the texture, the blend
// or the scissor box differs from the last one.
GlesVertex* GlesAddQuad(GLuint tex, int additive, const int* clip) {
    if (gl.quads >= GLBE_QUADS) return nullptr;
    GlesBatch* b = gl.batchCount ? &batches[gl.batchCount - 1] : nullptr;
    // Only the last batch is compared. Joining an earlier one would save calls but break the
    // z-order, since quads between them would be drawn in the wrong order.
    int same = b && b->tex == tex && b->additive == additive && b->clip == (clip != nullptr) &&
               (!clip || (b->cx == clip[0] && b->cy == clip[1] && b->cw == clip[2] && b->ch == clip[3]));
    if (!same) {
        b = &batches[gl.batchCount++];
        *b = GlesBatch{gl.quads, 0, tex, additive, clip != nullptr, 0, 0, 0, 0};
        if (clip) b->cx = clip[0], b->cy = clip[1], b->cw = clip[2], b->ch = clip[3];
    }
    b->count++;
    return &verts[4 * gl.quads++];
}

void GlesSetVertex(GlesVertex* v, float x, float y, float u, float t, EngColor c) {
    *v = GlesVertex{x, y, u, t, c.r, c.g, c.b, c.a};
}

// ---- A sprite as the desktop backend places it: the anchor at (x, y), a negative
// scale mirrors about the anchor, rotation clockwise about the anchor, the source
// rectangle in whole pixels within the texture.
void GlesAddSprite(const EngSprite& s, float scale) {
    const GlesTexture* t = GlesTextureOf(EngTextureHandle(s.texture));
    // Invisible sprites are dropped before they take a quad or split a batch.
    if (!t || s.opacity == 0) return;
    float w = s.srcW * s.scaleX * scale, h = s.srcH * s.scaleY * scale;
    float ax = s.anchorX, ay = s.anchorY;
    int flipX = s.flipX != 0, flipY = s.flipY != 0;
    // A negative size becomes a positive one with the anchor and picture mirrored. Width -100 with
    // anchorX 0.25 gives width 100 and anchor 0.75, so the quad spans -75 to 25 around the anchor
    // instead of -25 to 75. An existing flip cancels out through the xor.
    if (w < 0) {
        w = -w;
        ax = 1 - ax;
        flipX ^= 1;
    }
    if (h < 0) {
        h = -h;
        ay = 1 - ay;
        flipY ^= 1;
    }
    // Written as a negated test so that NaN is rejected along with zero.
    if (!(w > 0) || !(h > 0)) return;
    // Position and size are truncated separately: srcX 10.7 with srcW 20.9 gives texels 10 up to
    // 30. The limits below cut the rectangle to the texture but leave the quad's size on screen as
    // it was.
    int sx0 = (int)s.srcX, sy0 = (int)s.srcY;
    int sx1 = sx0 + (int)s.srcW, sy1 = sy0 + (int)s.srcH;
    if (sx0 < 0) sx0 = 0;
    if (sy0 < 0) sy0 = 0;
    if (sx1 > t->w) sx1 = t->w;
    if (sy1 > t->h) sy1 = t->h;
    if (sx1 <= sx0 || sy1 <= sy0) return;
    float u0 = (float)sx0 / t->w, u1 = (float)sx1 / t->w;
    float v0 = (float)sy0 / t->h, v1 = (float)sy1 / t->h;
    if (flipX) {
        float k = u0;
        u0 = u1, u1 = k;
    }
    if (flipY) {
        float k = v0;
        v0 = v1, v1 = k;
    }
    float px, py;
    GlesToPixels(s.x, s.y, &px, &py);
    // Corners relative to the anchor; the anchor is measured upwards from the bottom.
    float x0 = -ax * w, x1 = (1 - ax) * w;
    // y grows downwards here, so y0 is the top. With anchorY 0 and height 50 the quad runs from
    // -50 to 0, standing on its anchor.
    float y0 = -(1 - ay) * h, y1 = ay * h;
    float c = 1, sn = 0;
    // Because y points down, the usual rotation formula with a positive angle turns clockwise on
    // screen. Unrotated sprites keep c = 1 and sn = 0 and skip the trigonometry.
    if (s.rotation != 0) {
        float rad = s.rotation * (float)(M_PI / 180.0);
        c = cosf(rad);
        sn = sinf(rad);
    }
    GlesVertex* v = GlesAddQuad(t->id, s.additive != 0, nullptr);
    if (!v) return;
    // Opacity takes the place of the tint's own alpha, which is ignored for sprites.
    EngColor col = {s.color.r, s.color.g, s.color.b, s.opacity};
    GlesSetVertex(&v[0], px + c * x0 - sn * y0, py + sn * x0 + c * y0, u0, v0, col);
    GlesSetVertex(&v[1], px + c * x1 - sn * y0, py + sn * x1 + c * y0, u1, v0, col);
    GlesSetVertex(&v[2], px + c * x0 - sn * y1, py + sn * x0 + c * y1, u0, v1, col);
    GlesSetVertex(&v[3], px + c * x1 - sn * y1, py + sn * x1 + c * y1, u1, v1, col);
}

// ---- A label as the desktop backend places it: its text at its own pixel size in
// whole pixels, aligned in its box centred at (x, y), cut by its clip box.
void GlesAddLabel(const EngLabel& l, float scale) {
    if (!l.text || !l.text[0] || l.color.a == 0) return;
    float size = l.size > 0 ? l.size : 14;
    float pxf = size * scale + 0.5f, wrapf = l.boxW * scale + 0.5f;
    // The negated comparison sends NaN to 1 as well, and the upper limit is applied before the
    // conversion to int. Size 14 at scale 2 gives 28.5, truncated to 28.
    int px = !(pxf >= 1) ? 1 : pxf > SDL_TEXT_MAX_PX ? SDL_TEXT_MAX_PX : (int)pxf;
    // A wrap of 0 stands for no box width.
    int wrap = !(l.boxW > 0) ? 0 : wrapf > SDL_TEXT_MAX_WRAP ? SDL_TEXT_MAX_WRAP : (int)wrapf;
    GlesText* t = GlesTextFor(l.text, l.font, px, wrap, l.hAlign);
    if (!t) return;
    // A missing box side takes the text's own size, which makes the alignment offset on that axis
    // zero.
    float bw = l.boxW > 0 ? l.boxW * scale : (float)t->w;
    float bh = l.boxH > 0 ? l.boxH * scale : (float)t->h;
    float cx, cy;
    GlesToPixels(l.x, l.y, &cx, &cy);
    float dx = l.hAlign == ENG_HALIGN_CENTER ? (bw - t->w) / 2 : l.hAlign == ENG_HALIGN_RIGHT ? bw - t->w : 0;
    float dy = l.vAlign == ENG_VALIGN_CENTER ? (bh - t->h) / 2 : l.vAlign == ENG_VALIGN_BOTTOM ? bh - t->h : 0;
    // Rounded to whole pixels because the text is sampled nearest at its own size; a fractional
    // position could drop or double pixel rows. A 60-pixel text centred in a 100-pixel box gets dx
    // 20 and starts at cx - 50 + 20 = cx - 30.
    float x = (float)lroundf(cx - bw / 2 + dx), y = (float)lroundf(cy - bh / 2 + dy);
    int clip[4];
    if (l.clip) {
        float x0, y0, x1, y1, fw = 0, fh = 0;
        GlesToPixels(l.clipX, l.clipY + l.clipH, &x0, &y0);  // top-left corner
        GlesToPixels(l.clipX + l.clipW, l.clipY, &x1, &y1);
        EngGetFrameSize(&fw, &fh);
        clip[0] = (int)lroundf(x0);
        clip[2] = (int)lroundf(x1 - x0);
        clip[3] = (int)lroundf(y1 - y0);
        // In a frame 640 high, a box whose top is at 100 and whose height is 50 gets the GL bottom
        // edge 640 - 100 - 50 = 490.
        clip[1] = (int)fh - (int)lroundf(y0) - clip[3];  // GL's origin is the bottom-left
        if (clip[2] <= 0 || clip[3] <= 0) return;
    }
    GlesVertex* v = GlesAddQuad(t->id, 0, l.clip ? clip : nullptr);
    if (!v) return;
    float w = (float)t->w, h = (float)t->h;
    GlesSetVertex(&v[0], x, y, 0, 0, l.color);
    GlesSetVertex(&v[1], x + w, y, 1, 0, l.color);
    GlesSetVertex(&v[2], x, y + h, 0, 1, l.color);
    GlesSetVertex(&v[3], x + w, y + h, 1, 1, l.color);
}

// ==================================================================== drawing
void GlesDrawFrame(const EngRecord* recs, int count, EngColor clear) {
    float fw = 0, fh = 0;
    EngGetFrameSize(&fw, &fh);
    float scale = EngGetViewScale();
    gl.quads = gl.batchCount = 0;
    for (int i = 0; i < count; i++) {
        if (recs[i].kind == ENG_REC_SPRITE)
            GlesAddSprite(recs[i].sprite, scale);
        else if (recs[i].kind == ENG_REC_LABEL)
            GlesAddLabel(recs[i].label, scale);
    }

    glViewport(0, 0, (GLsizei)fw, (GLsizei)fh);
    // glClear obeys the scissor box, so the test must be off for the whole frame to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    gl.drawCalls = 0;
    if (!gl.quads) return;

    glUseProgram(gl.program);
    // The zero cases avoid dividing by an empty frame size.
    glUniform2f(gl.uScale, fw > 0 ? 2 / fw : 0, fh > 0 ? 2 / fh : 0);
    glUniform1i(gl.uTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    // A fresh store each frame, so the driver need not wait for the last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, sizeof verts, nullptr, GL_STREAM_DRAW);
    // Only the filled part is copied; the store keeps its full size.
    glBufferSubData(GL_ARRAY_BUFFER, 0, (GLsizeiptr)(gl.quads * 4 * sizeof(GlesVertex)), verts);
    glEnableVertexAttribArray(ATTR_POS);
    glEnableVertexAttribArray(ATTR_UV);
    glEnableVertexAttribArray(ATTR_COLOR);
    glVertexAttribPointer(ATTR_POS, 2, GL_FLOAT, GL_FALSE, sizeof(GlesVertex), (void*)offsetof(GlesVertex, x));
    glVertexAttribPointer(ATTR_UV, 2, GL_FLOAT, GL_FALSE, sizeof(GlesVertex), (void*)offsetof(GlesVertex, u));
    glVertexAttribPointer(ATTR_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlesVertex),
                          (void*)offsetof(GlesVertex, r));
    glEnable(GL_BLEND);
    // -1 matches neither blend mode, so the first batch always sets one.
    int additive = -1, clipped = 0;
    for (int i = 0; i < gl.batchCount; i++) {
        const GlesBatch& b = batches[i];
        // Both modes weight the source colour by its alpha. Additive keeps the full destination
        // colour and leaves the framebuffer's alpha unchanged, while normal blending accumulates
        // alpha.
        if (b.additive != additive) {
            additive = b.additive;
            if (additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.cx, b.cy, b.cw, b.ch);
            clipped = 1;
        } else if (clipped) {
            glDisable(GL_SCISSOR_TEST);
            clipped = 0;
        }
        glBindTexture(GL_TEXTURE_2D, b.tex);
        // With an element buffer bound, the pointer argument is a byte offset into it: a batch
        // starting at quad 10 begins at 10 * 6 * 2 = 120.
        glDrawElements(GL_TRIANGLES, b.count * 6, GL_UNSIGNED_SHORT, (void*)(b.first * 6 * sizeof(uint16_t)));
        gl.drawCalls++;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Draws and remembers what was drawn, so that a screenshot can repeat it. It does not swap
// buffers.
void GlesPresent(const EngRecord* recs, int count, EngColor clear) {
    if (!gl.on) return;
    GlesDrawFrame(recs, count, clear);
    gl.lastRecs = recs;
    gl.lastCount = count;
    gl.lastClear = clear;
    gl.presented = 1;
}

// ---- The presented frame as a PNG: the same list drawn again and read back, so
// frames nobody photographs cost no read-back. Fails when the engine's list changed
// since it was presented.
int GlesScreenshot(const char* path) {
    int n = 0;
    const EngRecord* cur = EngGetDisplayList(&n);
    // The same pointer and count are taken to mean the same list.
    if (!gl.on || !path || !gl.presented || cur != gl.lastRecs || n != gl.lastCount) return 0;
    GlesDrawFrame(gl.lastRecs, gl.lastCount, gl.lastClear);
    float fw = 0, fh = 0;
    EngGetFrameSize(&fw, &fh);
    int w = (int)fw, h = (int)fh;
    if (w <= 0 || h <= 0) return 0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    unsigned char* row = (unsigned char*)malloc((size_t)w * 4);
    int ok = s && row;
    if (ok) {
        // Rows of w * 4 bytes already meet this alignment, so GL writes them without gaps,
        // matching the surface's rows.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, s->pixels);
        ok = glGetError() == GL_NO_ERROR;
    }
    // GL's rows run bottom-up; a picture's top-down.
    for (int y = 0; ok && y < h / 2; y++) {
        unsigned char* a = (unsigned char*)s->pixels + y * s->pitch;
        unsigned char* b = (unsigned char*)s->pixels + (h - 1 - y) * s->pitch;
        memcpy(row, a, (size_t)w * 4);
        memcpy(a, b, (size_t)w * 4);
        memcpy(b, row, (size_t)w * 4);
    }
    if (ok) {
        for (int y = 0; y < h; y++)  // the picture is opaque, as the desktop's
            for (int x = 0; x < w; x++) ((unsigned char*)s->pixels)[y * s->pitch + x * 4 + 3] = 255;
        ok = IMG_SavePNG(s, path) == 0;
    }
    free(row);
    SDL_FreeSurface(s);
    return ok;
}

// ==================================================================== clock
double GlesNow() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)(ts.tv_sec - gl.start.tv_sec) + (ts.tv_nsec - gl.start.tv_nsec) / 1e9;
}

// ==================================================================== life cycle
// The current context is an OpenGL ES one (null strings without a context).
int GlesContextIsCurrent() {
    // glGetString returns null when no context is current, which makes this check fail cleanly. A
    // desktop GL version string lacks the prefix and fails too.
    const char* version = (const char*)glGetString(GL_VERSION);
    return version && strncmp(version, "OpenGL ES", 9) == 0;
}

void GlesShutdown();

// Needs the host's context to be current already, and creates none itself. The three arguments are
// ignored.
int GlesInit(int, int, int) {
    memset(&gl, 0, sizeof gl);
    if (!GlesContextIsCurrent()) return 0;
    if (!GlesMakeObjects()) {
        GlesShutdown();
        return 0;
    }
    gl.on = 1;
    gl.imgOn = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    SdlOpenFonts();
    SdlOpenAudio();
    // GlesNow measures from here, so the clock starts after the fonts and audio have been opened.
    clock_gettime(CLOCK_MONOTONIC, &gl.start);
    return 1;
}

// Deletes GL objects, so the context must still be current. The state is wiped last because the
// steps before it read their ids and flags from there.
void GlesShutdown() {
    SdlCloseAudio();
    GlesDropTexts(1);
    SdlCloseFonts();
    if (gl.imgOn) IMG_Quit();
    for (GlesTexture& t : gl.tex)
        if (t.used && t.id) glDeleteTextures(1, &t.id);
    GlesDeleteObjects();
    SDL_Quit();
    memset(&gl, 0, sizeof gl);
}

// Filled by position, so the entries must follow the field order of EngBackend. The null entries
// are operations this backend does not provide.
const EngBackend glesBackend = {
    "gles", 1,
    GlesInit, GlesShutdown, nullptr, GlesNow, nullptr, GlesPresent,
    GlesTextureCreate, GlesTextureDestroy, GlesTextureParams,
    SdlMusicPreload, SdlMusicPlay, SdlMusicStop, SdlMusicPause, SdlMusicResume, SdlMusicVolume,
    SdlEffectPreload, SdlEffectPlay, SdlEffectsStop, SdlEffectsPause, SdlEffectsResume, SdlEffectsVolume,
    GlesScreenshot, nullptr,
};

}  // namespace

const EngBackend* EngGlesBackend() { return &glesBackend; }

// Call with the new context current. Nothing is deleted, since the old objects went with their
// context. Picture slots stay used with id 0, so their sprites are skipped until the engine loads
// them again; texts are rendered anew when next drawn.
void EngGlesContextRecreated() {
    if (!gl.on) return;
    for (GlesTexture& t : gl.tex) t.id = 0;
    GlesDropTexts(0);
    gl.program = gl.vbo = gl.ibo = 0;
    gl.presented = 0;
    // Without a program nothing can be drawn, so the backend turns itself off and later presents
    // return at once.
    if (!GlesMakeObjects()) gl.on = 0;
}

// Equals the number of batches in the last frame drawn, and is 0 when that frame had no quads.
long EngGlesDrawCalls() { return gl.drawCalls; }
long EngGlesQuads() { return gl.quads; }

// Totals since GlesInit; either pointer may be null.
void EngGlesTextStats(long* rendered, long* reused) {
    if (rendered) *rendered = gl.textRendered;
    if (reused) *reused = gl.textReused;
}

// Counts successful uploads since GlesInit, rendered texts as well as pictures.
long EngGlesTextureUploads() { return gl.uploads; }
int EngGlesAudioOpen() { return SdlAudioIsOn(); }
