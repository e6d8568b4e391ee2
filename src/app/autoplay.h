// autoplay.h - a headless player for the whole campaign.
//
// The autoplayer looks at what a player sees - the button regions the last frame
// registered, the units and towers on the screen, the HUD's spirit, gold,
// cooldowns and gate life - and acts only through touches at screen points and
// the back key, posted before the next frame. Between battles it learns skills,
// hires and levels troops and fills the slots through the menus' buttons; in
// battle it leads the champion by taps and held fingers, calls troops, casts the
// slot skills and drinks potions. From a new game it reads the logo's question,
// the title and the intro, plays the training with its lessons, every stage of
// the map in turn, watches the ending and goes on into the endless mode.
//
// AutoPlayFrame is called once per engine frame before the frame's input is
// taken. A campaign run prints one line per decided battle on stderr (the stage,
// the outcome, the gates, the gold and the levels bought) and gives up after
// AUTOPLAY_GIVE_UP battles lost in a row. The
// player is deterministic: its only chance is its own seeded random
// (the reaction delay between two decisions in battle).
#ifndef HALVORAN_APP_AUTOPLAY_H
#define HALVORAN_APP_AUTOPLAY_H

#include <stdint.h>

enum { AUTOPLAY_CAMPAIGN = 1, AUTOPLAY_BATTLE = 2 };  // the whole game; one battle, then stop
enum { AUTOPLAY_REACTION = 5 };  // frames between two battle decisions, before the jitter
enum { AUTOPLAY_ENDLESS_FLOORS = 3 };  // endless floors played after the ending
enum { AUTOPLAY_GIVE_UP = 60 };  // battles lost in a row after which a campaign run stops
enum { AUTOPLAY_STAGES = 32 };   // stage records of world 1 counted in the report

struct AutoPlayRecord {
    int32_t mode;                // 0 off, AUTOPLAY_*
    uint32_t seed;               // the player's own random
    int32_t reaction;            // frames between two decisions in battle
    int32_t nextThink;           // frames until the next decision
    int32_t releaseFrames;       // a held finger lifts after this many frames; 0 none held
    float holdX, holdY;          // where the finger is held
    int32_t aimPending;          // an aimed cast waits for its tap
    int32_t menuPlanned;         // the menus' purchases are made for this visit
    int32_t lastState;           // the game state of the last frame seen
    int32_t stateFrames;         // frames since the state last changed
    int32_t finished;            // the run is over (IsAutoPlayDone)
    int32_t shopDone;            // the shop was visited before this battle
    int32_t shopRow;             // the potion row being bought, -1 none
    int32_t restartAsked;        // a stuck battle is being restarted from the pause menu
    float gateLifeSeen;          // the own gate's life when last watched
    int32_t gateSecond;          // the battle second it was watched
    int32_t gateFalling;         // it had lost life since the watch before
    // What happened, for the report and the tests.
    int32_t battles, wins, losses;
    int32_t highestCleared;      // highest stage of world 1 cleared, -1 none
    int32_t endingSeen;          // the ending was shown
    long endingFrame;            // engine frame of the ending, 0 not yet
    int32_t endlessFloor;        // highest endless floor reached
    int32_t lastBattleWon;       // the outcome of the last battle: 1 won, 0 lost
    int32_t lossStreak;          // battles lost in a row
    int32_t battleFrames;        // frames the last battle ran
    int32_t stageLosses[AUTOPLAY_STAGES];  // battles lost per stage of world 1
};
extern AutoPlayRecord autoPlay;

void StartAutoPlay(int mode, uint32_t seed, int reaction);  // arms the player
void AutoPlayFrame();            // one frame's look and touches; nothing when off
int  IsAutoPlayDone();           // the run has reached its end

// The middle of the region the last frame registered for a key; 0 when none.
int  FindKeyRegion(int key, float* x, float* y);

#endif
