// tutorial.h - the tutorial: fourteen lessons that start by themselves.
//
// Each lesson starts the first time its situation occurs (the first battle, the
// first visit of the skills page, the first poisoning ...), runs its pages over the
// screen and is then marked done in the progress record for good (dtm.tutorialDone,
// saved with the save file). A page is a speech balloon of the guide, a set of
// labels, a pointing hand at the button the player must press, a hidden gold grant
// or a short pause. While a page waits for the player the battle stands still and
// every other input is blocked; the page goes on at a tap, or when the player
// presses exactly the button pointed at, and that press also does its normal work.
//
// The battle (PlayGame) and the champion menu call PlayTutorial every frame: with no
// lesson running it offers the frame to every lesson not yet done, whose function
// starts it when its trigger holds. DrawTutorial draws the running lesson's page;
// the key functions of the battle and the champion menu and the touch dispatch (for
// touches on no button) offer their key to KeyTutorial first.
#ifndef HALVORAN_PROGRESSION_TUTORIAL_H
#define HALVORAN_PROGRESSION_TUTORIAL_H

#include <stdint.h>

enum { TUTORIAL_LESSONS = 14, TUTORIAL_COUNT = TUTORIAL_LESSONS + 1 };  // lessons 1..14; entry 0 empty
// Guide types of DrawTutorialGuide: the wide balloon (the alarm box), the one-part
// balloon, the same with a lower text box (the yes/no dialog, its buttons below).
enum { GUIDE_WIDE = 0, GUIDE_SINGLE = 1, GUIDE_SELECT = 2 };
// Pictures of imgTuto ("tutorial.mot" group 0).
enum {
    TUTO_GUIDE = 0, TUTO_HAND = 1, TUTO_FACE = 2, TUTO_LABEL = 3, TUTO_BALLOON = 6, TUTO_BALLOON_RIGHT = 7,
    TUTO_BALLOON_LEFT = 9, TUTO_MOUTH = 13, TUTO_MOUTHS = 3, TUTO_BLINK = 16, TUTO_NEXT = 19,
};
// The hand's angles: its picture points up, turned it points right, down or left.
enum { HAND_RIGHT = -90, HAND_DOWN = -180, HAND_LEFT = 90 };
enum { TUTORIAL_IMAGE_LAYER = 99, TUTORIAL_TEXT_LAYER = 100 };

// The running lesson (stTuto).
struct TutoRecord {
    int8_t tutorialActive;       // a lesson is running
    int32_t tutorialId;          // its number 1..14
    int32_t tutorialPage;        // 0: the trigger is tested; pages from 1
    int32_t pageFrames;          // frames counted by the current page
    int32_t requiredKey;         // the key that advances the page; 0 none
    int8_t gameRuns;             // the battle runs on while the page waits
    int8_t tapToContinue;        // a touch released anywhere advances the page
    int32_t markedSlot;          // lesson 10: the free item slot it fills
};
extern TutoRecord stTuto;

// A lesson function: at page 0 it tests its trigger and starts the lesson; at
// pages from 1 it draws the page and moves on.
typedef void (*TutorialFn)(int n);
extern TutorialFn pTutorial[TUTORIAL_COUNT];
extern int32_t g_tutorialCount;  // lessons scanned: numbers 0 .. count - 1

void   InitTutorial();           // the lesson table, stTuto cleared
void   StartTutorial(int n);     // lesson n at page 1
void   NextTutorial();           // the next page, its counters cleared
void   FinishTutorial();         // the lesson's done flag set, stTuto cleared
int8_t IsTutorialFinish(int n);  // lesson n's done flag
int    IsTutorial();             // a lesson is running
// A lesson runs and its page holds the game: it waits for a tap or a key, or it
// does not let the battle run.
int    IsTutorialWait();
int    PlayTutorial();           // the trigger scan; returns IsTutorialWait
void   DrawTutorial();           // the running lesson's page, on layers 99/100
int    KeyTutorial();            // the current touch or key offered; 1 when the lesson took it
// The screen dimmed, the guide at the lower left and the text in the balloon of
// `type`; `next` shows the bobbing mark asking for a tap. Image layer 99, text 100.
void   DrawTutorialGuide(const char* text, int type, int next);

// The lessons, lesson n at pTutorial[n].
void DoTutorial1(int n);         // the first battle: the call to arms, the HUD's labels, moving
void DoTutorial2(int n);         // the first skill
void DoTutorial3(int n);         // stage 1: the homeland in danger
void DoTutorial4(int n);         // stage 1: planting a flag
void DoTutorial5(int n);         // the skills page: learning and slotting a skill
void DoTutorial6(int n);         // the troops page: hiring and slotting a troop
void DoTutorial7(int n);         // the first blue spirit
void DoTutorial8(int n);         // stage 2: Eagle Eyes
void DoTutorial9(int n);         // stage 1: calling the first troop
void DoTutorial10(int n);        // hurt: buying, slotting and using potions
void DoTutorial11(int n);        // stages 10..29: calling a hero from the shop
void DoTutorial12(int n);        // burnt, poisoned or frozen: the antidote
void DoTutorial13(int n);        // stages 5..29: a troop call from the shop
void DoTutorial14(int n);        // stages 15..29: the gate in danger, the recall

#endif
