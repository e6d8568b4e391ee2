// unit.h - the unit pool.
//
// Small version: InitUnitAll; the pool arrives with the actors.
#ifndef HALVORAN_ACTORS_UNIT_H
#define HALVORAN_ACTORS_UNIT_H

void InitUnitAll();

#endif
