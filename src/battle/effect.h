// effect.h - effects and particles.
//
// Small version: InitFXDB; the pools arrive with the world module.
#ifndef HALVORAN_BATTLE_EFFECT_H
#define HALVORAN_BATTLE_EFFECT_H

void InitFXDB();

#endif
