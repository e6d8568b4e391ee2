// balance.h - the balance report: every stage played by the autoplayer.
//
// For each stage of world 1 and two upgrade levels (a weak and a strong player
// of that stage, their skill and troop levels set in the progress record), the
// autoplayer plays the battle once per reaction timing; a run with no input after
// the start shows whether the stage is lost when left alone. The stages are shared
// out among worker processes (the game core is one global state per process).
// The report is a Markdown file.
#ifndef HALVORAN_APP_BALANCE_H
#define HALVORAN_APP_BALANCE_H

enum { BALANCE_TIMINGS = 8, BALANCE_LEVELS = 2, BALANCE_JOBS = 12 };

// Plays every stage and writes the report to path; 0 when it could not.
// The engine must not be running yet.
int WriteBalanceReport(const char* path, const char* resources);

#endif
