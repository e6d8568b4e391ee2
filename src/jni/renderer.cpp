// renderer.cpp - the engine glue of the Java shell's renderer.
#include "jni/renderer.h"

#include <stdio.h>
#include <string.h>
#include <thread>

#include "engine/engine.h"
#include "engine/gles/backend_gles.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "jni/halvoran.h"
#include "resources/memfile.h"
#include "resources/strings.h"

namespace {
// Runs the engine on behalf of the Java shell: it starts it, steps frames, posts touches and reads
// state back for tests. Paths given before the start wait in static buffers until the first
// nativeInit hands them to the engine and sets `started`. Until then frames and touches answer 0
// without reaching the engine. This state has no lock, so the calls rely on coming one after
// another from the rendering thread.
AppDelegate app;
int started;                     // the first nativeInit ran
char resourceRoot[ENG_PATH_MAX];  // as the shell gave them; "" keeps the engine's default
char writableDir[ENG_PATH_MAX];
const char* lastEvent = "";

// Called from nativeInit once the engine is up, and from nativeSetDirs when the shell changes a
// path later.
void ApplyDirs() {
    if (resourceRoot[0]) EngSetResourceRoot(resourceRoot);
    if (writableDir[0]) EngSetWritablePath(writableDir);
}

// ---- A path from Java; refused (0, dst unchanged) when it does not fit whole.
int CopyPath(JNIEnv* env, jstring s, char* dst, int cap) {
    // A null string counts as success and keeps the earlier path, so the shell can set one
    // directory alone.
    if (!s) return 1;
    const char* utf = env->GetStringUTFChars(s, nullptr);
    if (!utf) {
        // A null result leaves an exception pending, and few JNI calls are allowed until it is
        // cleared.
        env->ExceptionClear();  // out of memory
        return 0;
    }
    // Strictly less leaves room for the terminating 0: with cap 8, seven bytes fit and eight are
    // refused.
    int fits = (int)strlen(utf) < cap;
    if (fits) snprintf(dst, cap, "%s", utf);
    env->ReleaseStringUTFChars(s, utf);
    return fits;
}

// ---- Touches arrive in device pixels, every finger of one event together (so
// the touch layer sees a pinch or a two-finger drag in one move); the host layer
// takes design points. Arrays of unequal length give as many fingers as the
// shortest holds, at most the engine's five; none gives no event.
jint PostTouches(JNIEnv* env, int type, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!started || !ids || !xs || !ys) return 0;
    jsize n = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) < n) n = env->GetArrayLength(xs);
    if (env->GetArrayLength(ys) < n) n = env->GetArrayLength(ys);
    if (n > ENG_MAX_TOUCHES) n = ENG_MAX_TOUCHES;
    if (n <= 0) return 0;
    jint id[ENG_MAX_TOUCHES];
    jfloat x[ENG_MAX_TOUCHES], y[ENG_MAX_TOUCHES];
    env->GetIntArrayRegion(ids, 0, n, id);
    env->GetFloatArrayRegion(xs, 0, n, x);
    env->GetFloatArrayRegion(ys, 0, n, y);
    float scale = EngGetViewScale(), offX = 0, offY = 0;
    EngGetViewOffset(&offX, &offY);
    if (scale <= 0) scale = 1;
    EngInputEvent ev = {};
    ev.type = type;
    ev.count = (int)n;
    for (jsize i = 0; i < n; i++) ev.touches[i] = EngTouch{(int)id[i], (x[i] - offX) / scale, (y[i] - offY) / scale};
    EngPostInput(&ev);
    return 1;
}

// NewStringUTF expects modified UTF-8, so the text goes through CopyJavaText first. The buffer
// also limits titles and file names to GIFT_MESSAGE_LEN - 1 bytes.
jstring NewJavaString(JNIEnv* env, const char* text) {
    char buf[GIFT_MESSAGE_LEN];
    CopyJavaText(buf, sizeof buf, text);
    return env->NewStringUTF(buf);
}

// ---- One call of every shell service, as the game makes them.
void ProbeServices(jlong* out) {
    out[0] = GetLanguageCode();
    out[1] = GetCurrentTime1970();
    ShowExitWindow(0);
    ShowRate(0);
    CBST_Load(0);
    CBST_Show(0);
    CBST_Hide(0);
    out[2] = CBST_GetState(0);
    M_News_Show();
    M_News_Hide();
    M_AD_Show();
    M_AD_Hide();
    M_Rank_Show();
    M_Rank_Hide();
    M_Gift_RequestGift();
    M_Gift_SendLog(7);
    // The text mixes ASCII, three-byte sequences and a final four-byte one, the kind that
    // CopyJavaText turns into '?'.
    AMC_doPlayLog_NonStatic(0, 1, 2, 3, 4, 5, "Clear",
                            "[3]\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80\xF0\x9F\x98\x80");
}
}  // namespace

// ==================================================================== renderer
HALVORAN_RENDERER_JNI(jint, nativeSetDirs)(JNIEnv* env, jclass, jstring root, jstring writable) {
    int ok = CopyPath(env, root, resourceRoot, sizeof resourceRoot);
    // Both paths are tried even when the first is refused; one that fits is stored although the
    // result is 0.
    ok &= CopyPath(env, writable, writableDir, sizeof writableDir);
    if (started) ApplyDirs();
    return ok;
}

// ---- The engine draws into the shell's OpenGL ES context when one is current on
// this thread, and runs headless (the frames drawn nowhere) when none is.
HALVORAN_RENDERER_JNI(jint, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    if (started) {
        if (strcmp(EngBackendName(), "gles") == 0) EngGlesContextRecreated();
        EngReloadAllTextures();
        lastEvent = "event_come_to_foreground";
        return 1;
    }
    if (!EngInit(EngGlesBackend(), width, height, 0) && !EngInit(EngHeadlessBackend(), width, height, 0))
        return 0;
    ApplyDirs();
    started = 1;
    return EngRunApplication(&app);
}

HALVORAN_RENDERER_JNI(jint, nativeRender)(JNIEnv*, jclass) { return started ? EngRunFrame() : 0; }

HALVORAN_RENDERER_JNI(jint, nativeTouchesBegin)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                             jfloatArray ys) {
    return PostTouches(env, ENG_IN_TOUCH_BEGAN, ids, xs, ys);
}

HALVORAN_RENDERER_JNI(jint, nativeTouchesMove)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                             jfloatArray ys) {
    return PostTouches(env, ENG_IN_TOUCH_MOVED, ids, xs, ys);
}

HALVORAN_RENDERER_JNI(jint, nativeTouchesEnd)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                             jfloatArray ys) {
    return PostTouches(env, ENG_IN_TOUCH_ENDED, ids, xs, ys);
}

// ==================================================================== test queries
HALVORAN_RENDERER_JNI(jint, nativeGetGameState)(JNIEnv*, jclass) { return GetGameState(); }

HALVORAN_RENDERER_JNI(jstring, nativeGetLocalStringFile)(JNIEnv* env, jclass) {
    return NewJavaString(env, GetLocalStringFile());
}

HALVORAN_RENDERER_JNI(jint, nativeIsPaused)(JNIEnv*, jclass) { return EngIsPaused(); }
HALVORAN_RENDERER_JNI(jint, nativeIsMusicPaused)(JNIEnv*, jclass) { return mg.musicPaused; }
HALVORAN_RENDERER_JNI(jint, nativeIsSoundMute)(JNIEnv*, jclass) { return mg.soundMute; }
HALVORAN_RENDERER_JNI(jint, nativeGetFrameCounter)(JNIEnv*, jclass) { return swFrame; }
HALVORAN_RENDERER_JNI(jint, nativeGiftCount)(JNIEnv*, jclass) { return M_Gift_Count(); }
HALVORAN_RENDERER_JNI(jint, nativeGetTouchGesture)(JNIEnv*, jclass) { return mTouch.gesture; }
HALVORAN_RENDERER_JNI(jint, nativeGetTouchCount)(JNIEnv*, jclass) { return mTouch.touchCount; }

HALVORAN_RENDERER_JNI(jstring, nativeGiftTitle)(JNIEnv* env, jclass, jint index) {
    // The range test must come first, as it guards the array access; id 0 marks an unused entry.
    if (index < 0 || index >= GIFT_COUNT || g_Gift[index].id == 0) return nullptr;
    return NewJavaString(env, g_Gift[index].title);
}

HALVORAN_RENDERER_JNI(jstring, nativeGiftMessage)(JNIEnv* env, jclass, jint index) {
    if (index < 0 || index >= GIFT_COUNT || g_Gift[index].id == 0) return nullptr;
    return NewJavaString(env, g_Gift[index].message);
}

HALVORAN_RENDERER_JNI(jint, nativeTextureReloads)(JNIEnv*, jclass) {
    return EngTextureReloadCount();
}

HALVORAN_RENDERER_JNI(jstring, nativeGetLastEvent)(JNIEnv* env, jclass) {
    // lastEvent points only at ASCII literals, which read the same in modified UTF-8, so no
    // conversion is needed.
    return env->NewStringUTF(lastEvent);
}

HALVORAN_RENDERER_JNI(jint, nativeMemHandlesInUse)(JNIEnv*, jclass) {
    int n = 0;
    for (const WmemEntry& e : wmem) n += e.block != nullptr;
    return n;
}

// ---- nativeProbeServices: on a new thread the calls must attach it themselves.
HALVORAN_RENDERER_JNI(jlongArray, nativeProbeServices)(JNIEnv* env, jclass,
                                                      jboolean onNewThread) {
    jlong out[3] = {0, 0, 0};
    if (onNewThread) {
        // A thread of our own detaches itself before it ends; threads we did not
        // make are detached by the key destructor when they end.
        jlong* dst = out;
        // The lambda takes a pointer into this call's stack, which stays valid because the join
        // comes before the return.
        std::thread t([dst] {
            ProbeServices(dst);
            DetachJavaThread();
        });
        // The join also makes the thread's writes to `out` visible here.
        t.join();
    } else {
        ProbeServices(out);
    }
    jlongArray arr = env->NewLongArray(3);
    // A null array means out of memory; the pending exception then surfaces in Java.
    if (arr) env->SetLongArrayRegion(arr, 0, 3, out);
    return arr;
}
