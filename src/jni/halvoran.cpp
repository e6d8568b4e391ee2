// halvoran.cpp - the activity's natives and the game's calls into the activity.
#include "jni/halvoran.h"

#include <atomic>
#include <pthread.h>
#include <stdint.h>
#include <time.h>

#include "host/bridge.h"
#include "host/host.h"

namespace {
std::atomic<JavaVM*> javaVm{nullptr};
std::atomic<jobject> activity{nullptr};  // global reference, replaced by a new connection

// Threads the library attached itself are detached when they end, so the VM does
// not wait for them at shutdown.
pthread_key_t detachKey;
pthread_once_t detachKeyOnce = PTHREAD_ONCE_INIT;

void DetachOnThreadEnd(void*) {
    JavaVM* vm = javaVm.load();
    if (vm) vm->DetachCurrentThread();
}

void MakeDetachKey() { pthread_key_create(&detachKey, DetachOnThreadEnd); }

int64_t SystemTimeMs() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (int64_t)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

// ==================================================================== calls into Java
// One call on the activity: the environment, the object and the method, looked up
// by name and signature every time (the calls are rare).
struct JavaCall {
    JNIEnv* env;
    jobject obj;
    jmethodID method;
};

// Clears a pending exception; 1 when there was one.
int ClearJavaException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return 0;
    env->ExceptionClear();
    return 1;
}

int BeginCall(JavaCall* c, const char* name, const char* sig) {
    c->obj = activity.load();
    c->env = c->obj ? GetJavaEnv() : nullptr;
    c->method = nullptr;
    if (!c->env) return 0;
    jclass cls = c->env->GetObjectClass(c->obj);
    if (cls) {
        c->method = c->env->GetMethodID(cls, name, sig);
        c->env->DeleteLocalRef(cls);
    }
    ClearJavaException(c->env);  // NoSuchMethodError for a missing method
    return c->method != nullptr;
}

void CallVoid(const char* name) {
    JavaCall c;
    if (!BeginCall(&c, name, "()V")) return;
    c.env->CallVoidMethod(c.obj, c.method);
    ClearJavaException(c.env);
}

void CallVoidInt(const char* name, int arg) {
    JavaCall c;
    if (!BeginCall(&c, name, "(I)V")) return;
    c.env->CallVoidMethod(c.obj, c.method, (jint)arg);
    ClearJavaException(c.env);
}

int JGetLanguageCode() {
    JavaCall c;
    if (!BeginCall(&c, "GetLanguageCode", "()I")) return 1;
    jint code = c.env->CallIntMethod(c.obj, c.method);
    return ClearJavaException(c.env) ? 1 : code;
}

int64_t JGetCurrentTime1970() {
    JavaCall c;
    if (!BeginCall(&c, "GetCurrentTime1970", "()J")) return SystemTimeMs();
    jlong ms = c.env->CallLongMethod(c.obj, c.method);
    return ClearJavaException(c.env) ? SystemTimeMs() : (int64_t)ms;
}

int JCbstGetState(int arg) {
    JavaCall c;
    if (!BeginCall(&c, "CBST_GetState", "(I)I")) return 0;
    jint state = c.env->CallIntMethod(c.obj, c.method, (jint)arg);
    return ClearJavaException(c.env) ? 0 : state;
}

void JShowExitWindow(int arg) { CallVoidInt("ShowExitWindow", arg); }
void JShowRate(int arg) { CallVoidInt("ShowRate", arg); }
void JCbstLoad(int arg) { CallVoidInt("CBST_Load", arg); }
void JCbstShow(int arg) { CallVoidInt("CBST_Show", arg); }
void JCbstHide(int arg) { CallVoidInt("CBST_Hide", arg); }
void JNewsShow() { CallVoid("M_News_Show"); }
void JNewsHide() { CallVoid("M_News_Hide"); }
void JAdShow() { CallVoid("M_AD_Show"); }
void JAdHide() { CallVoid("M_AD_Hide"); }
void JRankShow() { CallVoid("M_Rank_Show"); }
void JRankHide() { CallVoid("M_Rank_Hide"); }
void JGiftRequestGift() { CallVoid("M_Gift_RequestGift"); }
void JGiftSendLog(int id) { CallVoidInt("M_Gift_SendLog", id); }

// ---- The usage log: the texts may hold translated names, so they pass through
// CopyJavaText before they become Java strings.
void JPlayLog(int zero, int v1, int v2, int v3, int v4, int v5, const char* tag, const char* text) {
    JavaCall c;
    if (!BeginCall(&c, "AMC_doPlayLog_NonStatic", "(IIIIIILjava/lang/String;Ljava/lang/String;)V"))
        return;
    char tagBuf[256], textBuf[1024];
    CopyJavaText(tagBuf, sizeof tagBuf, tag);
    CopyJavaText(textBuf, sizeof textBuf, text);
    jstring jtag = c.env->NewStringUTF(tagBuf);
    jstring jtext = jtag ? c.env->NewStringUTF(textBuf) : nullptr;
    if (jtag && jtext)
        c.env->CallVoidMethod(c.obj, c.method, (jint)zero, (jint)v1, (jint)v2, (jint)v3, (jint)v4,
                              (jint)v5, jtag, jtext);
    ClearJavaException(c.env);
    if (jtext) c.env->DeleteLocalRef(jtext);
    if (jtag) c.env->DeleteLocalRef(jtag);
}

const ShellServices javaServices = {
    JGetLanguageCode, JGetCurrentTime1970, JShowExitWindow, JShowRate,
    JCbstLoad,        JCbstShow,           JCbstHide,       JCbstGetState,
    JNewsShow,        JNewsHide,           JAdShow,         JAdHide,
    JRankShow,        JRankHide,           JGiftRequestGift, JGiftSendLog,
    JPlayLog,
};

// ---- A Java string as bounded game text; null or unreadable gives "".
void CopyJavaString(JNIEnv* env, jstring s, char* dst, int cap) {
    dst[0] = 0;
    if (!s) return;
    const char* utf = env->GetStringUTFChars(s, nullptr);
    if (!utf) {
        ClearJavaException(env);  // out of memory
        return;
    }
    CopyJavaText(dst, cap, utf);
    env->ReleaseStringUTFChars(s, utf);
}
}  // namespace

// ==================================================================== shared helpers
JNIEnv* GetJavaEnv() {
    JavaVM* vm = javaVm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint r = vm->GetEnv((void**)&env, JNI_VERSION_1_4);
    if (r == JNI_OK) return env;
    if (r != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread((void**)&env, nullptr) != JNI_OK) return nullptr;
    pthread_once(&detachKeyOnce, MakeDetachKey);
    pthread_setspecific(detachKey, vm);
    return env;
}

void DetachJavaThread() {
    JavaVM* vm = javaVm.load();
    pthread_once(&detachKeyOnce, MakeDetachKey);
    if (!vm || !pthread_getspecific(detachKey)) return;
    pthread_setspecific(detachKey, nullptr);
    vm->DetachCurrentThread();
}

// ---- CopyJavaText: the characters that modified UTF-8 and UTF-8 spell alike are
// the 1-byte ones but NUL, and well-formed 2- and 3-byte ones but surrogate halves.
int CopyJavaText(char* dst, int cap, const char* src) {
    if (!dst || cap <= 0) return 0;
    int n = 0;
    const unsigned char* p = (const unsigned char*)(src ? src : "");
    while (*p) {
        unsigned char b = *p;
        int len = 0;
        if (b < 0x80) {
            len = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = (p[1] & 0xC0) == 0x80 ? 2 : 0;
        } else if (b >= 0xE0 && b <= 0xEF) {
            unsigned char lo = b == 0xE0 ? 0xA0 : 0x80;
            unsigned char hi = b == 0xED ? 0x9F : 0xBF;
            len = p[1] >= lo && p[1] <= hi && (p[2] & 0xC0) == 0x80 ? 3 : 0;
        }
        const unsigned char* from = p;
        if (len == 0) {
            // Skip the malformed lead and its continuation bytes as one '?'.
            do p++;
            while ((*p & 0xC0) == 0x80);
            from = (const unsigned char*)"?";
            len = 1;
        } else {
            p += len;
        }
        if (n + len > cap - 1) break;
        for (int i = 0; i < len; i++) dst[n++] = (char)from[i];
    }
    dst[n] = 0;
    return n;
}

// ==================================================================== exports
jint JNI_OnLoad(JavaVM* vm, void*) {
    javaVm.store(vm);
    return JNI_VERSION_1_4;
}

HALVORAN_JNI(initNativeConnaction)(JNIEnv* env, jobject thiz) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) javaVm.store(vm);
    jobject ref = env->NewGlobalRef(thiz);
    jobject old = activity.exchange(ref);
    if (old) env->DeleteGlobalRef(old);
    SetShellServices(&javaServices);
    return 1;
}

HALVORAN_JNI(NativePauseMusic)(JNIEnv*, jobject) {
    PauseMusic();
    return 1;
}

HALVORAN_JNI(NativeResumeMusic)(JNIEnv*, jobject) {
    ResumeMusic();
    return 1;
}

HALVORAN_JNI(NativeSetSoundMuteOn)(JNIEnv*, jobject) {
    SetSoundMute(1);
    return 1;
}

HALVORAN_JNI(NativeSetSoundMuteOff)(JNIEnv*, jobject) {
    SetSoundMute(0);
    return 1;
}

HALVORAN_JNI(NativeGamePause)(JNIEnv*, jobject) {
    GamePause();
    return 1;
}

HALVORAN_JNI(NativeGameResume)(JNIEnv*, jobject) {
    GameResume();
    return 1;
}

HALVORAN_JNI(NativeGameExit)(JNIEnv*, jobject) {
    GameExit();
    return 1;
}

HALVORAN_JNI(NativeTouchCLR)(JNIEnv*, jobject) {
    TouchCLR();
    return 1;
}

HALVORAN_JNI(NativeShowNewsBanner)(JNIEnv*, jobject) { return 1; }
HALVORAN_JNI(NativeHideNewsBanner)(JNIEnv*, jobject) { return 1; }

// ---- NativeGiftAdd: the texts are cut here at whole characters, within the gift
// record's bounds, so the list never holds half a character.
HALVORAN_JNI(NativeGiftAdd)(JNIEnv* env, jobject, jint id, jstring title, jint kind,
                            jint amount, jstring message) {
    char titleBuf[GIFT_TITLE_LEN], messageBuf[GIFT_MESSAGE_LEN];
    CopyJavaString(env, title, titleBuf, sizeof titleBuf);
    CopyJavaString(env, message, messageBuf, sizeof messageBuf);
    M_Gift_Add(id, titleBuf, kind, amount, messageBuf);
    return 1;
}
