// tables.h - hero and enemy tables.
//
// Small version: InitHeroInfo clears the tables; loading arrives with the actors.
#ifndef HALVORAN_ACTORS_TABLES_H
#define HALVORAN_ACTORS_TABLES_H

void InitHeroInfo();

#endif
