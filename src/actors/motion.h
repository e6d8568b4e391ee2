// motion.h - avatar motion sets and animation.
//
// Small version: InitAvtMotDB; motion sets arrive with the world module.
#ifndef HALVORAN_ACTORS_MOTION_H
#define HALVORAN_ACTORS_MOTION_H

void InitAvtMotDB();

#endif
