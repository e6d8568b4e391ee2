// motion.h - avatar motion sets and animation.
//
// A motion set "avt_%d.mot" is a MotFile: entry 0 the frame table (body boxes,
// hit boxes and sprite parts per frame), entry 1 the animation table (frame
// sequences of three kinds, kind 2 with root motion), entry 2 the part images in
// groups of 16, entry 4 the skill table. Sets load on demand into the 96 slots of
// AvtMotDB and are shared by every body of one kind; FXMot holds "FX.mot", the
// shared effect set. This module also steps an avatar's animation each frame and
// paints frames.
#ifndef HALVORAN_ACTORS_MOTION_H
#define HALVORAN_ACTORS_MOTION_H

#include <stdint.h>

#include "actors/avatar.h"
#include "resources/motfile.h"
#include "world/object.h"

enum { AVTMOT_SLOTS = 96, AVTMOT_IMAGES = 320, AVTMOT_NAME_LEN = 120, AVT_ACTION_MAX = 27 };

struct AvtMot {
    uint8_t loaded;              // the slot holds a motion set
    int32_t motId;               // motion number (0 for FXMot)
    char fileName[AVTMOT_NAME_LEN];
    _IMAGE images[AVTMOT_IMAGES];  // image k of group g at 16 g + k
    MotFile mot;                 // entries 0, 1 and 4 stay; 2 is released after loading
};

extern AvtMot AvtMotDB[AVTMOT_SLOTS];
extern AvtMot FXMot;

void InitAvtMotDB();             // clears every slot
void InitAvtMotAll();
void InitAvtMot(AvtMot* set);
void ResetAvtMotDB();            // releases every slot (battle field reset)
void FreeAvtMot(AvtMot* set);
int  LoadAvtMotFromFile(AvtMot* set, const char* fileName, int mode);  // mode 1: groups 1..11
int  LoadAvtMotFromMem(AvtMot* set, const char* fileName, const void* bytes, int size,
                       int mode);  // the same from a file image in memory
AvtMot* LoadAvMot(int motId);    // the slot of a motion number, loading it on first use
int  GetAvtMotSkill(const AvtMot* set, int i, SkillRec* skill);  // copies skill i; 0 missing
int  GetAvtMotSprite(AvtMot* set, int anim, int t);  // frame id at time t
int  GetAvtMotMaxAniFrame(AvtMot* set, int anim);
int  GetAvtMotNextAni(AvtMot* set, int anim);
int  GetAvtMotParts(const AvtMot* set, int frame, const uint8_t** parts);  // 6-byte parts; count
void GetAvtMotCol(AvtMot* set, int frame, GameObj* obj);  // the frame's boxes
void SetAction(Avatar* avt, int action);
void UpdateAvtAni(Avatar* avt);  // frame advance and hit-stop freeze
void UpdateAvtCol(Avatar* avt);  // root motion and boxes of the current frame
void DrawAvtFrame(Avatar* avt, float sx, float sy, int frame, int frameFx, int mirrored,
                  int ignored, float scaleX, float scaleY);
int  DrawAvtMotion(AvtMot* set, float x, float y, int anim, int t, int mirrored, float angle,
                   float scaleX, float scaleY);  // returns the animation's frame count
int  GetAvtSkinOffset(const Avatar* avt);  // image offset of the kind's skin (its table row)

#endif
