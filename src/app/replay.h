// replay.h - recording and replaying a session's input.
//
// A recording is a text file that lists every input event with the number of engine
// frames run before it arrived, the backend clock each frame saw (real-time runs
// only), the wall-clock times the game asked for and the number of frames run.
// Floats are written as hexadecimal floats (%a), so a replay posts the very same
// bits. Lines:
//   halvoran-input 1                        first line
//   c <frame> <seconds>                     clock value frame <frame> ran on (0: at start)
//   e <frame> <type> <count> {<id> <x> <y>} an input event, before frame <frame> + 1 ran
//   k <frame> <key>                         a game key pressed before frame <frame> + 1 ran,
//                                           for a button that has no touch region (scripts)
//   t <milliseconds>                        a wall-clock reading of the game, in order
//   end <frames>                            frames run in all
// A replay runs on these clock values, or on the exact frame clock when the file
// has none (a headless recording); either way it is the same run, bit for bit.
#ifndef HALVORAN_APP_REPLAY_H
#define HALVORAN_APP_REPLAY_H

#include <stdint.h>

#include "engine/engine.h"

struct EngBackend;

int  OpenRecord(const char* path);                  // 1 ok; starts the file
void RecordInput(long frame, const EngInputEvent* ev);  // the engine's input hook
void RecordClock(long frame, double t);             // a clock value a frame ran on
void RecordWallTime(int64_t ms);                    // a wall-clock reading of the game
void RecordKey(long frame, int key);                // a game key pressed (see the k line)
void CloseRecord(long frames);                      // writes the end line; closes
int  IsRecording();

// Reads a recording; 0 with a message on stderr when it is damaged or missing.
int  LoadReplay(const char* path);
int  IsReplaying();
int  ReplayHasClock();                              // the file holds clock values
long ReplayFrames();                                // frames the recording ran
void ReplayPostInput(long frame);                   // posts the events of that frame
// Who presses a recorded game key (the shell: the current state's key function);
// without a handler k lines are read and skipped.
void SetReplayKeyHandler(void (*fn)(int key));
double ReplayClock(long frame);                     // the clock value frame <frame> ran on
int64_t ReplayWallTime(int64_t fallback);           // the next recorded reading, or fallback
void FreeReplay();

#endif
