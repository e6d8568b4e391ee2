// HalvoranJniTest.java - drives libhalvoran.so from the desktop JVM the way the
// Android shell does, one scenario per run:
//
//   java -Dhalvoran.lib=/abs/libhalvoran.so -Dhalvoran.root=<dir holding resources-small>
//        -cp <classes> com.vantrel.halvoran.google.global.HalvoranJniTest <scenario> [args]
//
// A failed check throws, so the JVM exits non-zero. The main thread plays both the
// shell's thread (the activity's natives) and the rendering thread (frames).
package com.vantrel.halvoran.google.global;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

public final class HalvoranJniTest {
    static final int FRAME_W = 960, FRAME_H = 640;  // 480 x 320 design points, 2 pixels each
    static final int FRAME_LIMIT = 2000;            // about 107 s of game time at 18.75 fps
    static final int GS_LOGO = 0, GS_TITLE = 2;
    static final int GESTURE_PINCH = 4;             // the touch layer's pinch gesture

    static Halvoran activity;
    static Path writable;

    public static void main(String[] args) throws Exception {
        if (args.length < 1) throw new IllegalArgumentException("scenario missing");
        System.load(new File(System.getProperty("halvoran.lib")).getAbsolutePath());
        writable = Files.createTempDirectory("halvoran-jni-");
        try {
            run(args);
        } finally {
            deleteTree(writable);
        }
        System.out.println("ok " + String.join(" ", args));
    }

    static void run(String[] args) throws Exception {
        switch (args[0]) {
        case "language": language(Integer.parseInt(args[1]), args[2]); break;
        case "back": back(); break;
        case "pause": pause(); break;
        case "mute": mute(); break;
        case "gift": gift(); break;
        case "exit": exit(); break;
        case "services": services(); break;
        case "exception": exception(); break;
        case "thread": thread(); break;
        case "touch": touch(); break;
        case "pinch": pinch(); break;
        case "reinit": reinit(); break;
        default: throw new IllegalArgumentException("unknown scenario " + args[0]);
        }
    }

    // ------------------------------------------------------------------ helpers
    static void check(boolean ok, String what) {
        if (!ok) throw new AssertionError(what);
    }

    static void checkEq(Object want, Object got, String what) {
        if (want == null ? got != null : !want.equals(got))
            throw new AssertionError(what + ": want <" + want + "> got <" + got + ">");
    }

    static void one(int r, String what) { checkEq(1, r, what + " returns 1"); }

    // The shell's start: the activity connects, then the renderer gets its context.
    static void start(int languageCode) {
        activity = new Halvoran();
        activity.languageCode = languageCode;
        one(activity.initNativeConnaction(), "initNativeConnaction");
        one(HalvoranRenderer.nativeSetDirs(System.getProperty("halvoran.root"), writable.toString()),
            "nativeSetDirs");
        one(HalvoranRenderer.nativeInit(FRAME_W, FRAME_H), "nativeInit");
    }

    static void frames(int n) {
        for (int i = 0; i < n; i++) one(HalvoranRenderer.nativeRender(), "nativeRender");
    }

    // The way to the title: the logo asks a new player's agreement to the play
    // record, and its Yes button (design point scrCx + 53, scrCy + 74) is tapped.
    static void toTitle() {
        float x = 2 * (240 + 53), y = 2 * (160 + 74);
        for (int i = 0; i < FRAME_LIMIT && HalvoranRenderer.nativeGetGameState() != GS_TITLE; i++) {
            frames(1);
            if (HalvoranRenderer.nativeGetGameState() != GS_LOGO) continue;
            one(begin(0, x, y), "nativeTouchesBegin");
            one(end(0, x, y), "nativeTouchesEnd");
        }
        checkEq(GS_TITLE, HalvoranRenderer.nativeGetGameState(), "title reached");
    }

    static void deleteTree(Path dir) throws IOException {
        try (Stream<Path> s = Files.walk(dir)) {
            s.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        }
    }

    // ------------------------------------------------------------------ scenarios
    // The language code picks the strings file once, at start.
    static void language(int code, String file) {
        start(code);
        checkEq(file, HalvoranRenderer.nativeGetLocalStringFile(), "strings file for " + code);
        checkEq(1, activity.calls("GetLanguageCode"), "language asked once");
    }

    // The back key is a flag: nothing happens until the next frame; on the title that
    // frame opens the shell's exit window instead of the title's key.
    static void back() {
        start(1);
        frames(1);
        one(activity.NativeTouchCLR(), "NativeTouchCLR");
        frames(1);
        checkEq(0, activity.calls("ShowExitWindow"), "no exit window from the logo");

        toTitle();
        frames(2);
        one(activity.NativeTouchCLR(), "NativeTouchCLR");
        checkEq(0, activity.calls("ShowExitWindow"), "the back key only sets a flag");
        frames(1);
        checkEq(1, activity.calls("ShowExitWindow"), "exit window on the title");
        checkEq(0, activity.lastArg("ShowExitWindow"), "exit window argument");
        checkEq(GS_TITLE, HalvoranRenderer.nativeGetGameState(), "still on the title");
        frames(3);
        checkEq(1, activity.calls("ShowExitWindow"), "the request is consumed once");
    }

    // Pause and music calls before the logo state started are ignored; afterwards a
    // pause stops the clocks until the resume.
    static void pause() {
        start(1);
        one(activity.NativeGamePause(), "NativeGamePause");
        one(activity.NativePauseMusic(), "NativePauseMusic");
        checkEq(0, HalvoranRenderer.nativeIsPaused(), "early pause ignored");
        checkEq(0, HalvoranRenderer.nativeIsMusicPaused(), "early music pause ignored");
        frames(3);
        checkEq(GS_LOGO, HalvoranRenderer.nativeGetGameState(), "the logo runs");
        check(HalvoranRenderer.nativeGetFrameCounter() > 0, "frames counted before the pause");

        one(activity.NativeGamePause(), "NativeGamePause");
        checkEq(1, HalvoranRenderer.nativeIsPaused(), "engine paused");
        checkEq(1, HalvoranRenderer.nativeIsMusicPaused(), "music paused with the game");
        int counter = HalvoranRenderer.nativeGetFrameCounter();
        frames(40);
        checkEq(counter, HalvoranRenderer.nativeGetFrameCounter(), "no frame counted while paused");
        checkEq(GS_LOGO, HalvoranRenderer.nativeGetGameState(), "no state change while paused");

        one(activity.NativeGameResume(), "NativeGameResume");
        checkEq(0, HalvoranRenderer.nativeIsPaused(), "engine resumed");
        checkEq(0, HalvoranRenderer.nativeIsMusicPaused(), "music resumed with the game");
        frames(3);
        checkEq(counter + 3, HalvoranRenderer.nativeGetFrameCounter(), "frames counted again");

        one(activity.NativePauseMusic(), "NativePauseMusic");
        checkEq(1, HalvoranRenderer.nativeIsMusicPaused(), "music paused alone");
        checkEq(0, HalvoranRenderer.nativeIsPaused(), "music pause leaves the engine running");
        one(activity.NativeResumeMusic(), "NativeResumeMusic");
        checkEq(0, HalvoranRenderer.nativeIsMusicPaused(), "music resumed alone");
    }

    static void mute() {
        start(1);
        frames(1);
        one(activity.NativeSetSoundMuteOn(), "NativeSetSoundMuteOn");
        checkEq(1, HalvoranRenderer.nativeIsSoundMute(), "muted");
        frames(5);
        checkEq(1, HalvoranRenderer.nativeIsSoundMute(), "mute outlives frames");
        one(activity.NativeSetSoundMuteOff(), "NativeSetSoundMuteOff");
        checkEq(0, HalvoranRenderer.nativeIsSoundMute(), "unmuted");
    }

    // Gifts: one record per id, texts cut to the record's bounds at whole characters.
    static void gift() {
        start(1);
        one(activity.NativeGiftAdd(5, "선물", 0, 100, "Gold for you"), "NativeGiftAdd");
        checkEq(1, HalvoranRenderer.nativeGiftCount(), "gift listed");
        checkEq("선물", HalvoranRenderer.nativeGiftTitle(0), "title");
        checkEq("Gold for you", HalvoranRenderer.nativeGiftMessage(0), "message");

        one(activity.NativeGiftAdd(5, "again", 0, 900, "again"), "NativeGiftAdd duplicate");
        checkEq(1, HalvoranRenderer.nativeGiftCount(), "duplicate id refused");
        checkEq("선물", HalvoranRenderer.nativeGiftTitle(0), "first gift kept");
        one(activity.NativeGiftAdd(0, "none", 0, 1, "none"), "NativeGiftAdd id 0");
        checkEq(1, HalvoranRenderer.nativeGiftCount(), "id 0 refused");

        one(activity.NativeGiftAdd(6, "T".repeat(300), 0, 1, "M".repeat(3000)), "NativeGiftAdd long");
        checkEq(2, HalvoranRenderer.nativeGiftCount(), "long gift listed");
        checkEq("T".repeat(127), HalvoranRenderer.nativeGiftTitle(1), "title cut to 127 bytes");
        checkEq("M".repeat(1023), HalvoranRenderer.nativeGiftMessage(1), "message cut to 1023 bytes");

        // 126 bytes and a 2-byte character: the character does not fit and is left out.
        one(activity.NativeGiftAdd(7, "a".repeat(126) + "é", 0, 1, "x".repeat(1021) + "한"),
            "NativeGiftAdd cut inside a character");
        checkEq("a".repeat(126), HalvoranRenderer.nativeGiftTitle(2), "title cut before the character");
        checkEq("x".repeat(1021), HalvoranRenderer.nativeGiftMessage(2), "message cut before the character");

        one(activity.NativeGiftAdd(8, null, 0, 1, null), "NativeGiftAdd null texts");
        checkEq(4, HalvoranRenderer.nativeGiftCount(), "gift with no texts listed");
        checkEq("", HalvoranRenderer.nativeGiftTitle(3), "null title is empty");
        one(activity.NativeGiftAdd(9, "a\u0000b", 0, 1, "\uD83C\uDF81!"), "NativeGiftAdd odd characters");
        checkEq("a?b", HalvoranRenderer.nativeGiftTitle(4), "encoded NUL replaced");
        checkEq("??!", HalvoranRenderer.nativeGiftMessage(4), "surrogate halves replaced");
        checkEq(null, HalvoranRenderer.nativeGiftTitle(5), "no record past the list");
    }

    // Exit writes the statistics file (16190 bytes) and frees every memory handle.
    static void exit() throws IOException {
        start(1);
        toTitle();
        Path stats = writable.resolve("M300.rec");
        Files.deleteIfExists(stats);
        one(activity.NativeGameExit(), "NativeGameExit");
        checkEq(0, HalvoranRenderer.nativeMemHandlesInUse(), "memory handles freed");
        check(Files.exists(stats), "the statistics file is written on exit");
        checkEq(16190L, Files.size(stats), "statistics file size");
    }

    // Every service reaches the activity with its arguments and its answer comes back.
    static void services() {
        start(2);
        toTitle();
        frames(2);
        checkEq(1, activity.calls("CBST_Load"), "interstitial loaded on the title");
        check(activity.calls("M_News_Show") >= 1, "news shown on the title");
        checkEq(Thread.currentThread(), activity.lastThread(), "called on the rendering thread");

        int news = activity.calls("M_News_Show") + activity.calls("M_News_Hide");
        one(activity.NativeShowNewsBanner(), "NativeShowNewsBanner");
        one(activity.NativeHideNewsBanner(), "NativeHideNewsBanner");
        checkEq(news, activity.calls("M_News_Show") + activity.calls("M_News_Hide"),
                "banner natives call nothing");

        activity.currentTime = 1_234_567_890_123L;
        activity.cbstState = 3;
        String[] methods = {"GetLanguageCode", "GetCurrentTime1970", "ShowExitWindow", "ShowRate",
                            "CBST_Load", "CBST_Show", "CBST_Hide", "CBST_GetState", "M_News_Show",
                            "M_News_Hide", "M_AD_Show", "M_AD_Hide", "M_Rank_Show", "M_Rank_Hide",
                            "M_Gift_RequestGift", "M_Gift_SendLog", "AMC_doPlayLog_NonStatic"};
        int[] before = new int[methods.length];
        for (int i = 0; i < methods.length; i++) before[i] = activity.calls(methods[i]);
        long[] r = HalvoranRenderer.nativeProbeServices(false);
        checkEq(2L, r[0], "language code answered");
        checkEq(1_234_567_890_123L, r[1], "time answered");
        checkEq(3L, r[2], "interstitial state answered");
        for (int i = 0; i < methods.length; i++)
            checkEq(before[i] + 1, activity.calls(methods[i]), methods[i] + " called");
        checkEq(0, activity.lastArg("ShowExitWindow"), "ShowExitWindow argument");
        checkEq(0, activity.lastArg("CBST_GetState"), "CBST_GetState argument");
        checkEq(7, activity.lastArg("M_Gift_SendLog"), "gift id acknowledged");
        List<String> log = activity.playLog();
        checkEq("0,1,2,3,4,5,Clear,[3]스테이지?", log.get(log.size() - 1), "usage log entry");

        // A new connection replaces the activity the services call.
        Halvoran first = activity;
        activity = new Halvoran();
        activity.languageCode = 0;
        one(activity.initNativeConnaction(), "initNativeConnaction again");
        r = HalvoranRenderer.nativeProbeServices(false);
        checkEq(0L, r[0], "the new activity answers");
        checkEq(before[0] + 1, first.calls("GetLanguageCode"), "the old activity is left alone");
    }

    // A service that throws leaves no exception pending and answers the default.
    static void exception() {
        start(1);
        frames(1);
        activity.throwFrom = "GetLanguageCode";
        long[] r = HalvoranRenderer.nativeProbeServices(false);
        checkEq(1L, r[0], "language falls back to English");
        checkEq(activity.currentTime, r[1], "later calls still answered");

        activity.throwFrom = "GetCurrentTime1970";
        long now = System.currentTimeMillis();
        r = HalvoranRenderer.nativeProbeServices(false);
        check(Math.abs(r[1] - now) < 60_000, "time falls back to the system clock");

        activity.throwFrom = "ShowRate";
        int load = activity.calls("CBST_Load");
        HalvoranRenderer.nativeProbeServices(false);
        checkEq(load + 1, activity.calls("CBST_Load"), "calls after the throw still made");
        frames(3);
    }

    // A thread the JVM does not know is attached for the call and detached when it ends.
    static void thread() throws InterruptedException {
        start(1);
        frames(1);
        for (int round = 0; round < 2; round++) {
            int before = activity.calls("AMC_doPlayLog_NonStatic");
            long[] r = HalvoranRenderer.nativeProbeServices(true);
            checkEq(1L, r[0], "language answered on a native thread");
            checkEq(before + 1, activity.calls("AMC_doPlayLog_NonStatic"), "usage log on a native thread");
            Thread t = activity.lastThread();
            check(t != null && t != Thread.currentThread(), "called on the native thread");
            t.join(5000);
            check(!t.isAlive(), "native thread detached when it ended");
        }
    }

    // Touches in device pixels reach the title's start button (design rectangle
    // scrCx + 61, scrCy + 57, 94 x 36 on a 480 x 320 design area).
    static void touch() {
        start(1);
        toTitle();
        frames(2);
        float x = 2 * (240 + 61 + 47), y = 2 * (160 + 57 + 18);
        // The button's design point given as pixels lies far from it.
        one(begin(0, x / 2, y / 2), "nativeTouchesBegin");
        one(end(0, x / 2, y / 2), "nativeTouchesEnd");
        frames(1);
        checkEq(0, activity.calls("CBST_Show"), "a tap beside the button does nothing");
        one(begin(0, x, y), "nativeTouchesBegin");
        one(HalvoranRenderer.nativeTouchesMove(new int[] {0}, new float[] {x + 2}, new float[] {y}),
            "nativeTouchesMove");
        one(end(0, x + 2, y), "nativeTouchesEnd");
        checkEq(1, activity.calls("CBST_Show"), "start button pressed");
        for (int i = 0; i < FRAME_LIMIT && HalvoranRenderer.nativeGetGameState() == GS_TITLE; i++)
            frames(1);
        check(HalvoranRenderer.nativeGetGameState() != GS_TITLE, "the title was left");
        checkEq(1, activity.calls("CBST_Hide"), "interstitial hidden on leaving");
    }

    static int begin(int id, float x, float y) {
        return HalvoranRenderer.nativeTouchesBegin(new int[] {id}, new float[] {x}, new float[] {y});
    }

    static int end(int id, float x, float y) {
        return HalvoranRenderer.nativeTouchesEnd(new int[] {id}, new float[] {x}, new float[] {y});
    }

    // Two fingers go down one after the other, then move apart in motion events that
    // carry both: the touch layer sees a two-finger event and a pinch. Empty or
    // mismatched arrays post nothing.
    static void pinch() {
        start(1);
        toTitle();
        frames(2);
        one(begin(1, 300, 300), "first finger down");
        one(begin(2, 500, 300), "second finger down");
        for (int step = 1; step <= 4; step++) {
            float d = 20 * step;
            one(HalvoranRenderer.nativeTouchesMove(new int[] {1, 2}, new float[] {300 - d, 500 + d},
                                                   new float[] {300, 300}),
                "both fingers move");
            frames(1);
        }
        checkEq(2, HalvoranRenderer.nativeGetTouchCount(), "both fingers in one event");
        checkEq(GESTURE_PINCH, HalvoranRenderer.nativeGetTouchGesture(), "a pinch");
        checkEq(0, HalvoranRenderer.nativeTouchesMove(new int[0], new float[0], new float[0]),
                "no fingers: no event");
        checkEq(0, HalvoranRenderer.nativeTouchesMove(null, null, null), "null arrays: no event");
        checkEq(2, HalvoranRenderer.nativeGetTouchCount(), "nothing was posted");
        one(HalvoranRenderer.nativeTouchesMove(new int[] {1, 2, 3}, new float[] {200, 600},
                                               new float[] {300}),
            "mismatched arrays");
        checkEq(1, HalvoranRenderer.nativeGetTouchCount(), "the shortest array counts");
    }

    // A second init means a re-created rendering context: textures reload, the game
    // goes on where it was.
    static void reinit() {
        start(1);
        frames(10);
        int state = HalvoranRenderer.nativeGetGameState();
        int reloads = HalvoranRenderer.nativeTextureReloads();
        checkEq("", HalvoranRenderer.nativeGetLastEvent(), "no event before");
        one(HalvoranRenderer.nativeInit(FRAME_W, FRAME_H), "nativeInit again");
        checkEq(reloads + 1, HalvoranRenderer.nativeTextureReloads(), "textures reloaded");
        checkEq("event_come_to_foreground", HalvoranRenderer.nativeGetLastEvent(), "event noted");
        checkEq(state, HalvoranRenderer.nativeGetGameState(), "state kept");
        checkEq(1, activity.calls("GetLanguageCode"), "the game was not started again");
        int counter = HalvoranRenderer.nativeGetFrameCounter();
        frames(2);
        checkEq(counter + 2, HalvoranRenderer.nativeGetFrameCounter(), "frames go on");
    }
}
