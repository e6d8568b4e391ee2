// progress.h - the player's progress record and the statistics record.
//
// Small version: the fields the host reads (the play clocks of the statistics
// record). The progress module completes both records and their accessors.
#ifndef HALVORAN_PROGRESSION_PROGRESS_H
#define HALVORAN_PROGRESSION_PROGRESS_H

#include <stdint.h>

struct ProgressRecord {
    int32_t worldIndex;
    int32_t stageLevel;
    int32_t stageIndex;
    int32_t stageValue[16][32];  // 0 locked, 1 open, higher: the best score
    int32_t lastFloor;           // highest endless floor reached
    int32_t heroIndex;           // hero kind of the player's champion
    int32_t troopSkillLevel;     // level troop units cast their arrival skill at
};
extern ProgressRecord dtm;

struct PlayClock {
    int32_t hours, minutes, seconds;
};

struct PlayRecord {
    int32_t launchCount;
    PlayClock playTime;          // total play time, kept in the statistics file
    PlayClock sessionTime;       // this run's play time
    uint8_t agreement;
    int32_t totalKills;          // enemy units destroyed
    int32_t totalDeaths;         // player-side units lost
};
extern PlayRecord playRec;

int  GetData_StageClearStar(int world, int stage);  // the stage's value, 0 outside
void InitRecord();               // counts the launch, zeroes the session clock
void AddPlayClockSecond(PlayClock* clock);  // + 1 s, rolling at 60 s and 60 min
void Record_Kill(int kind);      // an enemy unit of that kind was destroyed
void Record_Dead(int kind);      // a player-side unit of that kind was lost

#endif
