// Halvoran.java - the activity as the library sees it, for tests on the desktop JVM:
// the natives of the library and every service the library calls, which here only
// record how they were called.
package com.vantrel.halvoran.google.global;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public class Halvoran {
    // Natives; each returns 1.
    public native int initNativeConnaction();
    public native int NativePauseMusic();
    public native int NativeResumeMusic();
    public native int NativeSetSoundMuteOn();
    public native int NativeSetSoundMuteOff();
    public native int NativeGamePause();
    public native int NativeGameResume();
    public native int NativeGameExit();
    public native int NativeTouchCLR();
    public native int NativeShowNewsBanner();
    public native int NativeHideNewsBanner();
    public native int NativeGiftAdd(int id, String title, int kind, int amount, String message);

    // What the services answer.
    public volatile int languageCode = 1;
    public volatile long currentTime = 1_700_000_000_123L;
    public volatile int cbstState = 0;
    public volatile String throwFrom = "";  // a service that throws when called

    // What the services were asked: calls per method, the int argument of the last
    // call per method, the thread of the last call, the last usage-log entry.
    private final Map<String, Integer> calls = new HashMap<>();
    private final Map<String, Integer> lastArg = new HashMap<>();
    private final List<String> playLog = new ArrayList<>();
    private volatile Thread lastThread;

    public synchronized int calls(String method) { return calls.getOrDefault(method, 0); }
    public synchronized int lastArg(String method) { return lastArg.getOrDefault(method, -1); }
    public synchronized List<String> playLog() { return new ArrayList<>(playLog); }
    public Thread lastThread() { return lastThread; }

    private synchronized void record(String method, int arg) {
        calls.merge(method, 1, Integer::sum);
        lastArg.put(method, arg);
        lastThread = Thread.currentThread();
        if (method.equals(throwFrom)) throw new IllegalStateException(method + " refused");
    }

    public int GetLanguageCode() { record("GetLanguageCode", 0); return languageCode; }
    public long GetCurrentTime1970() { record("GetCurrentTime1970", 0); return currentTime; }
    public void ShowExitWindow(int a) { record("ShowExitWindow", a); }
    public void ShowRate(int a) { record("ShowRate", a); }
    public void CBST_Load(int a) { record("CBST_Load", a); }
    public void CBST_Show(int a) { record("CBST_Show", a); }
    public void CBST_Hide(int a) { record("CBST_Hide", a); }
    public int CBST_GetState(int a) { record("CBST_GetState", a); return cbstState; }
    public void M_News_Show() { record("M_News_Show", 0); }
    public void M_News_Hide() { record("M_News_Hide", 0); }
    public void M_AD_Show() { record("M_AD_Show", 0); }
    public void M_AD_Hide() { record("M_AD_Hide", 0); }
    public void M_Rank_Show() { record("M_Rank_Show", 0); }
    public void M_Rank_Hide() { record("M_Rank_Hide", 0); }
    public void M_Gift_RequestGift() { record("M_Gift_RequestGift", 0); }
    public void M_Gift_SendLog(int id) { record("M_Gift_SendLog", id); }

    public void AMC_doPlayLog_NonStatic(int zero, int v1, int v2, int v3, int v4, int v5,
                                        String tag, String text) {
        synchronized (this) {
            playLog.add(zero + "," + v1 + "," + v2 + "," + v3 + "," + v4 + "," + v5 + "," + tag
                        + "," + text);
        }
        record("AMC_doPlayLog_NonStatic", zero);
    }
}
