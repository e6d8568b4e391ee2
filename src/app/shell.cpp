// shell.cpp - the desktop shell's services and input handling.
#include "app/shell.h"

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include "app/replay.h"
#include "host/bridge.h"
#include "host/host.h"

AppShell appShell;

namespace {

int ShellLanguageCode() { return appShell.languageCode; }

// The game's wall clock. A replay answers what the recorded run was told, so a
// daily bonus opens on the same frames.
int64_t ShellCurrentTime1970() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    int64_t ms = (int64_t)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
    if (IsReplaying()) ms = ReplayWallTime(ms);
    RecordWallTime(ms);
    return ms;
}

void ShellShowExitWindow(int) { appShell.exitAsked = 1; }
int ShellCbstGetState(int) { return 0; }

// Copies text for one log field: control characters become spaces, so a text
// cannot start a line of its own.
void ShellLogField(char* out, size_t cap, const char* text) {
    size_t n = 0;
    for (const char* p = text ? text : ""; *p && n + 1 < cap; p++)
        out[n++] = (unsigned char)*p < 0x20 || *p == 0x7f ? ' ' : *p;
    out[n] = 0;
}

// ---- The usage log: one line per event, appended to "usage.log" in the writable
// directory: UTC time, tag, the five values, the text. Past USAGE_LOG_MAX bytes the
// log becomes "usage.log.1" (the one before goes) and a new one starts.
void ShellPlayLog(int, int v1, int v2, int v3, int v4, int v5, const char* tag, const char* text) {
    char path[ENG_PATH_MAX], old[ENG_PATH_MAX];
    if (!EngWritableFilePath("usage.log", path, sizeof path)) return;
    struct stat st;
    if (stat(path, &st) == 0 && st.st_size >= USAGE_LOG_MAX && EngWritableFilePath("usage.log.1", old, sizeof old))
        rename(path, old);
    FILE* f = fopen(path, "a");
    if (!f) return;
    char when[32] = "";
    time_t now = time(nullptr);
    struct tm tmv;
    if (gmtime_r(&now, &tmv)) strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &tmv);
    char t1[64], t2[512];
    ShellLogField(t1, sizeof t1, tag);
    ShellLogField(t2, sizeof t2, text);
    fprintf(f, "%s\t%s\t%d %d %d %d %d\t%s\n", when, t1, v1, v2, v3, v4, v5, t2);
    fclose(f);
}

const ShellServices desktopServices = {
    ShellLanguageCode,
    ShellCurrentTime1970,
    ShellShowExitWindow,
    nullptr,  // showRate
    nullptr,  // cbstLoad
    nullptr,  // cbstShow
    nullptr,  // cbstHide
    ShellCbstGetState,
    nullptr,  // newsShow
    nullptr,  // newsHide
    nullptr,  // adShow
    nullptr,  // adHide
    nullptr,  // rankShow
    nullptr,  // rankHide
    nullptr,  // giftRequestGift
    nullptr,  // giftSendLog
    ShellPlayLog,
};

}  // namespace

void InstallShellServices(int languageCode) {
    appShell = AppShell{};
    appShell.languageCode = languageCode;
    SetShellServices(&desktopServices);
}

void AppExitGame() {
    if (appShell.exited) return;
    appShell.exited = 1;
    GameExit();
}

// The events the phone's shell would forward as life-cycle calls.
void AppInputHandler(const EngInputEvent* ev) {
    switch (ev->type) {
    case ENG_IN_BACK_KEY: TouchCLR(); break;
    case ENG_IN_FOCUS_LOST: GamePause(); break;
    case ENG_IN_FOCUS_GAINED: GameResume(); break;
    case ENG_IN_QUIT:
        AppExitGame();
        EngRequestQuit();
        break;
    default: break;
    }
}

void AppAfterFrame() {
    if (!appShell.exitAsked || appShell.exited) return;
    AppExitGame();
    EngRequestQuit();
}
