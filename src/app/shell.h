// shell.h - the desktop shell's side of the platform bridge: the services the game
// calls (language, clock, exit window, usage log; banners, ranking, rating prompt
// and interstitials do nothing) and the window's input turned into the game's
// life-cycle calls.
//
// Exit window: the desktop has no dialog of its own. The back key on the title,
// where the phone would ask "quit?", ends the game: after the frame the shell calls
// GameExit and asks the engine to quit.
#ifndef HALVORAN_APP_SHELL_H
#define HALVORAN_APP_SHELL_H

#include "engine/engine.h"

// The usage log "usage.log" is kept under this size: past it, it becomes
// "usage.log.1" (one old log is kept) and a new one starts.
enum { USAGE_LOG_MAX = 256 * 1024 };

struct AppShell {
    int languageCode;            // 1 English, 0 Korean, 2 Japanese
    int exitAsked;               // the title's back key asked to leave
    int exited;                  // GameExit ran
};
extern AppShell appShell;

void InstallShellServices(int languageCode);   // the desktop's ShellServices table
void AppInputHandler(const EngInputEvent* ev); // back key, focus, quit
void AppExitGame();                            // GameExit, once per run
void AppAfterFrame();                          // leaves when the exit was asked

#endif
