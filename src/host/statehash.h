// statehash.h - a fingerprint of the game's state, pool by pool.
//
// GetStateHashes hashes each live pool (units, magic, effects, bullets, towers,
// flags, drops), the battle and player records, the progress record, the
// game-state and camera records and the random state into one 64-bit value per
// pool; GetStateHash folds them into one. Two runs that agree on every hash at
// every frame played the same game. Only the fields that decide what happens are
// hashed, field by field (never padding); a pointer is hashed as the pool and
// index it points into, never as an address, so the hashes are the same in every
// build and every process.
#ifndef HALVORAN_HOST_STATEHASH_H
#define HALVORAN_HOST_STATEHASH_H

#include <stdint.h>

enum StatePool {
    HASH_UNITS, HASH_MAGIC, HASH_EFFECTS, HASH_BULLETS, HASH_TOWERS, HASH_FLAGS, HASH_DROPS,
    HASH_BATTLE, HASH_PROGRESS, HASH_GAME, HASH_RANDOM, HASH_POOLS
};

void        GetStateHashes(uint64_t out[HASH_POOLS]);
uint64_t    GetStateHash();                 // the pools' hashes folded into one
uint64_t    FoldStateHashes(const uint64_t hashes[HASH_POOLS]);
const char* GetStatePoolName(int pool);     // "units", "magic", ...; "?" outside

// One text line of a frame's hashes: "<frame>" and per pool its hash's low 32 bits
// as 8 hex digits, or "=" when they equal `last` (the line before's; all ones
// before the first line), which is updated. Written into out (at most cap bytes,
// STATE_HASH_LINE is enough); returns its length.
enum { STATE_HASH_LINE = 24 + HASH_POOLS * 9 };
int         FormatStateHashLine(char* out, int cap, long frame, const uint64_t hashes[HASH_POOLS],
                                uint32_t last[HASH_POOLS]);

#endif
