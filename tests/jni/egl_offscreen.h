// egl_offscreen.h - an offscreen OpenGL ES 2 context for the tests of the GLES
// backend: Mesa's surfaceless EGL platform (no display server needed) with a
// pbuffer surface of the frame's size as the default framebuffer, current on the
// calling thread between Open and Close. Header only.
#ifndef HALVORAN_TESTS_JNI_EGL_OFFSCREEN_H
#define HALVORAN_TESTS_JNI_EGL_OFFSCREEN_H

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <stdint.h>
#include <string.h>

#include <vector>

struct EglOffscreen {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    int w = 0, h = 0;

    EglOffscreen() = default;
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;
    ~EglOffscreen() { Close(); }

    // A new context and surface, made current; 0 when EGL offers none.
    int Open(int width, int height) {
        auto getDisplay = (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
        if (display == EGL_NO_DISPLAY) {
            if (!getDisplay) return 0;
            display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            EGLint major = 0, minor = 0;
            if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) return 0;
        }
        const EGLint configAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                      EGL_NONE};
        EGLConfig config;
        EGLint n = 0;
        if (!eglChooseConfig(display, configAttrs, &config, 1, &n) || n < 1) return 0;
        const EGLint surfaceAttrs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, surfaceAttrs);
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttrs);
        if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT) return 0;
        w = width;
        h = height;
        return eglMakeCurrent(display, surface, surface, context) == EGL_TRUE;
    }

    // Releases and destroys the context and surface (the display stays for the next).
    void Drop() {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        context = EGL_NO_CONTEXT;
        surface = EGL_NO_SURFACE;
    }

    void Close() {
        Drop();
        if (display != EGL_NO_DISPLAY) eglTerminate(display);
        eglReleaseThread();
        display = EGL_NO_DISPLAY;
    }

    // The framebuffer as RGBA rows from the top, as a picture file holds them.
    std::vector<uint8_t> ReadRgba() const {
        std::vector<uint8_t> px((size_t)w * h * 4), flipped(px.size());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        for (int y = 0; y < h; y++) memcpy(&flipped[(size_t)y * w * 4], &px[(size_t)(h - 1 - y) * w * 4], (size_t)w * 4);
        return flipped;
    }
};

#endif
