// halvoran.h - the Java boundary: the natives of the activity class and the calls
// back into it.
//
// The Java shell loads libhalvoran.so and declares, in
// com.vantrel.halvoran.google.global.Halvoran (the activity), these instance
// methods (the object they are called on is the activity):
//
//   native int initNativeConnaction();
//   native int NativePauseMusic();       native int NativeResumeMusic();
//   native int NativeSetSoundMuteOn();   native int NativeSetSoundMuteOff();
//   native int NativeGamePause();        native int NativeGameResume();
//   native int NativeGameExit();         native int NativeTouchCLR();
//   native int NativeShowNewsBanner();   native int NativeHideNewsBanner();
//   native int NativeGiftAdd(int id, String title, int kind, int amount, String message);
//
// Each returns 1. They run on the shell's thread and only set flags (through the
// host's entries) that the next frame consumes.
//
// The game calls the activity's services (GetLanguageCode ()I, ShowExitWindow (I)V,
// ...) through the ShellServices table that initNativeConnaction installs: each call
// attaches the calling thread when needed (and detaches it when that thread ends),
// looks the method up by name and signature, calls it on the activity and clears
// any exception it threw. Without an activity, or when the method is missing or
// throws, the call answers like the quiet desktop: English, the system clock, no
// interstitial.
#ifndef HALVORAN_JNI_HALVORAN_H
#define HALVORAN_JNI_HALVORAN_H

#include <jni.h>

// An exported native of the activity class: returns jint, named by the JNI rule.
#define HALVORAN_JNI(name) \
    JNIEXPORT jint JNICALL Java_com_vantrel_halvoran_google_global_Halvoran_##name

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);  // keeps the VM; JNI 1.4

HALVORAN_JNI(initNativeConnaction)(JNIEnv*, jobject);   // keeps the activity, installs the services
HALVORAN_JNI(NativePauseMusic)(JNIEnv*, jobject);       // PauseMusic
HALVORAN_JNI(NativeResumeMusic)(JNIEnv*, jobject);      // ResumeMusic
HALVORAN_JNI(NativeSetSoundMuteOn)(JNIEnv*, jobject);   // SetSoundMute(1)
HALVORAN_JNI(NativeSetSoundMuteOff)(JNIEnv*, jobject);  // SetSoundMute(0)
HALVORAN_JNI(NativeGamePause)(JNIEnv*, jobject);        // GamePause
HALVORAN_JNI(NativeGameResume)(JNIEnv*, jobject);       // GameResume
HALVORAN_JNI(NativeGameExit)(JNIEnv*, jobject);         // GameExit
HALVORAN_JNI(NativeTouchCLR)(JNIEnv*, jobject);         // the back key
HALVORAN_JNI(NativeShowNewsBanner)(JNIEnv*, jobject);   // accepted, no effect
HALVORAN_JNI(NativeHideNewsBanner)(JNIEnv*, jobject);   // accepted, no effect
HALVORAN_JNI(NativeGiftAdd)(JNIEnv*, jobject, jint id, jstring title, jint kind, jint amount,
                            jstring message);           // M_Gift_Add, texts cut to the record
}

// ------------------------------------------------------------------ shared helpers
JNIEnv* GetJavaEnv();  // the calling thread's environment, attached if needed; null without a VM
void DetachJavaThread();  // detaches a thread GetJavaEnv attached; the end of a thread we made
// Copies text between the JVM's modified UTF-8 and the game's UTF-8: whole
// characters of 1 to 3 bytes that both encodings spell alike, at most cap - 1 bytes
// and a terminating 0, never half a character. Anything else (malformed bytes, the
// JVM's encoded NUL and surrogate halves, 4-byte characters) becomes '?'. Returns
// the bytes copied.
int CopyJavaText(char* dst, int cap, const char* src);

#endif
