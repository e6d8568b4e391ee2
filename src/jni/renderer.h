// renderer.h - the engine glue of the Java shell: the natives of
// com.vantrel.halvoran.google.global.HalvoranRenderer.
//
// The shell's renderer owns the rendering thread and declares these static methods:
//
//   static native int nativeSetDirs(String resourceRoot, String writableDir);
//   static native int nativeInit(int width, int height);  // rendering context (re)created
//   static native int nativeRender();                     // one engine frame
//   static native int nativeTouchesBegin(int[] ids, float[] xs, float[] ys);  // device pixels,
//   static native int nativeTouchesMove(int[] ids, float[] xs, float[] ys);   // origin top-left
//   static native int nativeTouchesEnd(int[] ids, float[] xs, float[] ys);
//
// A touch call carries every finger of one motion event: the fingers that went
// down (or up), and for a move all fingers that are down, so that a pinch and a
// two-finger drag reach the touch layer as one event.
//
// The first nativeInit starts the engine and the application. With an OpenGL ES 2
// context current on the calling thread (the shell's GL surface) the engine draws
// each frame into it (the GLES backend: the shell swaps the buffers); without one
// it runs headless and draws nowhere. A later nativeInit means the rendering
// context was lost and re-created (it must be current then): every texture is
// reloaded into it and "event_come_to_foreground" is noted. Frames and touches
// must come from the rendering thread, one after another; touches are delivered
// between frames.
//
// Read-only queries for the shell's tests:
//
//   static native int nativeGetGameState();          // g.gameState
//   static native String nativeGetLocalStringFile(); // the strings file the language chose
//   static native int nativeIsPaused();              // 1 while the engine is paused
//   static native int nativeIsMusicPaused();         // mg.musicPaused
//   static native int nativeIsSoundMute();           // mg.soundMute
//   static native int nativeGetFrameCounter();       // swFrame
//   static native int nativeGiftCount();             // M_Gift_Count
//   static native int nativeGetTouchGesture();       // mTouch.gesture
//   static native int nativeGetTouchCount();         // fingers of the last touch event
//   static native String nativeGiftTitle(int index); // null outside the list
//   static native String nativeGiftMessage(int index);
//   static native int nativeTextureReloads();        // context re-creations served
//   static native String nativeGetLastEvent();       // "" before any
//   static native int nativeMemHandlesInUse();       // memory handles holding a block
//   static native long[] nativeProbeServices(boolean onNewThread);  // calls every service
#ifndef HALVORAN_JNI_RENDERER_H
#define HALVORAN_JNI_RENDERER_H

#include <jni.h>

// An exported native of the renderer class, named by the JNI rule.
#define HALVORAN_RENDERER_JNI(type, name) \
    JNIEXPORT type JNICALL Java_com_vantrel_halvoran_google_global_HalvoranRenderer_##name

extern "C" {
HALVORAN_RENDERER_JNI(jint, nativeSetDirs)(JNIEnv*, jclass, jstring root, jstring writable);  // 0: a path too long
HALVORAN_RENDERER_JNI(jint, nativeInit)(JNIEnv*, jclass, jint w, jint h);  // start, or reload a lost context
HALVORAN_RENDERER_JNI(jint, nativeRender)(JNIEnv*, jclass);  // one frame; 0 before init or after a quit
HALVORAN_RENDERER_JNI(jint, nativeTouchesBegin)(JNIEnv*, jclass, jintArray ids, jfloatArray xs, jfloatArray ys);  // fingers down
HALVORAN_RENDERER_JNI(jint, nativeTouchesMove)(JNIEnv*, jclass, jintArray ids, jfloatArray xs, jfloatArray ys);   // fingers moved
HALVORAN_RENDERER_JNI(jint, nativeTouchesEnd)(JNIEnv*, jclass, jintArray ids, jfloatArray xs, jfloatArray ys);    // fingers up

HALVORAN_RENDERER_JNI(jint, nativeGetGameState)(JNIEnv*, jclass);            // current state
HALVORAN_RENDERER_JNI(jstring, nativeGetLocalStringFile)(JNIEnv*, jclass);   // strings file name
HALVORAN_RENDERER_JNI(jint, nativeIsPaused)(JNIEnv*, jclass);                // engine paused
HALVORAN_RENDERER_JNI(jint, nativeIsMusicPaused)(JNIEnv*, jclass);           // music paused flag
HALVORAN_RENDERER_JNI(jint, nativeIsSoundMute)(JNIEnv*, jclass);             // mute flag
HALVORAN_RENDERER_JNI(jint, nativeGetFrameCounter)(JNIEnv*, jclass);         // swFrame
HALVORAN_RENDERER_JNI(jint, nativeGiftCount)(JNIEnv*, jclass);               // gifts listed
HALVORAN_RENDERER_JNI(jint, nativeGetTouchGesture)(JNIEnv*, jclass);         // gesture of the touch record
HALVORAN_RENDERER_JNI(jint, nativeGetTouchCount)(JNIEnv*, jclass);           // fingers of the last event
HALVORAN_RENDERER_JNI(jstring, nativeGiftTitle)(JNIEnv*, jclass, jint i);    // a gift's title
HALVORAN_RENDERER_JNI(jstring, nativeGiftMessage)(JNIEnv*, jclass, jint i);  // a gift's message
HALVORAN_RENDERER_JNI(jint, nativeTextureReloads)(JNIEnv*, jclass);          // reloads done
HALVORAN_RENDERER_JNI(jstring, nativeGetLastEvent)(JNIEnv*, jclass);         // last event noted
HALVORAN_RENDERER_JNI(jint, nativeMemHandlesInUse)(JNIEnv*, jclass);         // live memory handles
HALVORAN_RENDERER_JNI(jlongArray, nativeProbeServices)(JNIEnv*, jclass, jboolean onNewThread);  // {language, time, CBST state}
}

#endif
