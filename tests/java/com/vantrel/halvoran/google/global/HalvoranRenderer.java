// HalvoranRenderer.java - the renderer's natives: the engine glue and the read-only
// queries the tests use.
package com.vantrel.halvoran.google.global;

public final class HalvoranRenderer {
    private HalvoranRenderer() {}

    public static native int nativeSetDirs(String resourceRoot, String writableDir);
    public static native int nativeInit(int width, int height);
    public static native int nativeRender();
    // Every finger of one motion event together: ids[i] at (xs[i], ys[i]).
    public static native int nativeTouchesBegin(int[] ids, float[] xs, float[] ys);
    public static native int nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native int nativeTouchesEnd(int[] ids, float[] xs, float[] ys);

    public static native int nativeGetGameState();
    public static native String nativeGetLocalStringFile();
    public static native int nativeIsPaused();
    public static native int nativeIsMusicPaused();
    public static native int nativeIsSoundMute();
    public static native int nativeGetFrameCounter();
    public static native int nativeGiftCount();
    public static native int nativeGetTouchGesture();
    public static native int nativeGetTouchCount();
    public static native String nativeGiftTitle(int index);
    public static native String nativeGiftMessage(int index);
    public static native int nativeTextureReloads();
    public static native String nativeGetLastEvent();
    public static native int nativeMemHandlesInUse();
    public static native long[] nativeProbeServices(boolean onNewThread);
}
