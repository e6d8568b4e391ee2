// bridge.cpp - the shell's services as the game calls them, and the gift list.
#include "host/bridge.h"

#include <mutex>
#include <stdio.h>
#include <string.h>
#include <time.h>

GiftRecord g_Gift[GIFT_COUNT];

namespace {
const ShellServices* shell;
// Gifts arrive on the shell's thread and are read by the game's.
std::mutex giftLock;

int64_t SystemTimeMs() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (int64_t)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

void CopyBounded(char* dst, size_t cap, const char* src) {
    size_t n = src ? strnlen(src, cap - 1) : 0;
    if (n) memcpy(dst, src, n);
    dst[n] = 0;
}
}  // namespace

void SetShellServices(const ShellServices* services) { shell = services; }
const ShellServices* GetShellServices() { return shell; }

// ==================================================================== shell calls
#define SHELL_CALL(fn, ...) \
    do {                    \
        if (shell && shell->fn) shell->fn(__VA_ARGS__); \
    } while (0)

int GetLanguageCode() { return shell && shell->getLanguageCode ? shell->getLanguageCode() : 1; }

// A fixed text: the save file carries it but nothing reads it back.
const char* GetUDID() { return "HALVORAN-DEVICE-0001"; }

int64_t GetCurrentTime1970() {
    return shell && shell->getCurrentTime1970 ? shell->getCurrentTime1970() : SystemTimeMs();
}

void ShowExitWindow(int arg) { SHELL_CALL(showExitWindow, arg); }
void ShowRate(int arg) { SHELL_CALL(showRate, arg); }
void CBST_Load(int arg) { SHELL_CALL(cbstLoad, arg); }
void CBST_Show(int arg) { SHELL_CALL(cbstShow, arg); }
void CBST_Hide(int arg) { SHELL_CALL(cbstHide, arg); }
int CBST_GetState(int arg) { return shell && shell->cbstGetState ? shell->cbstGetState(arg) : 0; }
void M_News_Show() { SHELL_CALL(newsShow); }
void M_News_Hide() { SHELL_CALL(newsHide); }
void M_AD_Show() { SHELL_CALL(adShow); }
void M_AD_Hide() { SHELL_CALL(adHide); }
void M_Rank_Show() { SHELL_CALL(rankShow); }
void M_Rank_Hide() { SHELL_CALL(rankHide); }
void M_Gift_RequestGift() { SHELL_CALL(giftRequestGift); }
void M_Gift_SendLog(int id) { SHELL_CALL(giftSendLog, id); }

void AMC_doPlayLog_NonStatic(int zero, int v1, int v2, int v3, int v4, int v5, const char* tag,
                             const char* text) {
    SHELL_CALL(playLog, zero, v1, v2, v3, v4, v5, tag ? tag : "", text ? text : "");
}

// ==================================================================== gift list
// ---- M_Gift_Add: one record per gift id; an id already listed is the same gift
// delivered twice and is refused, so its gold is paid once.
int M_Gift_Add(int id, const char* title, int kind, int amount, const char* message) {
    if (id <= 0) return 0;
    std::lock_guard<std::mutex> hold(giftLock);
    int slot = -1;
    for (int i = 0; i < GIFT_COUNT; i++) {
        if (g_Gift[i].id == id) return 0;
        if (g_Gift[i].id == 0 && slot < 0) slot = i;
    }
    if (slot < 0) return 0;
    GiftRecord& r = g_Gift[slot];
    r.id = id;
    CopyBounded(r.title, sizeof r.title, title);
    r.kind = kind;
    r.amount = amount;
    CopyBounded(r.message, sizeof r.message, message);
    return 1;
}

int M_Gift_Count() {
    std::lock_guard<std::mutex> hold(giftLock);
    int n = 0;
    for (const GiftRecord& r : g_Gift) n += r.id >= 1;
    return n;
}

int M_Gift_GetLast() { return M_Gift_Count() - 1; }

void M_Gift_RemoveLast() {
    int last = M_Gift_GetLast();
    if (last < 0) return;
    int id;
    {
        std::lock_guard<std::mutex> hold(giftLock);
        id = g_Gift[last].id;
        memset(&g_Gift[last], 0, sizeof g_Gift[last]);
    }
    if (id > 0) M_Gift_SendLog(id);
}

void M_Gift_Clear() {
    std::lock_guard<std::mutex> hold(giftLock);
    memset(g_Gift, 0, sizeof g_Gift);
}
