// stagewriter.h - the stage table of a world (entry 4 of "world1_<world>.mot"),
// the layout src/battle/stage.h reads: one 168-byte little-endian record per
// stage, bytes 0..63 zero, then battle type, map width, enemy tower range, gate
// life, champion base count, time limit, wave total, list 0 waves, champion count
// step, list 0 (count + 12 kind bytes), list 1 interval, list 1 (count + 8),
// rush mode, rush mark, rush interval, list 2 (count + 8), boss kind, gold drop
// budget and clear reward.
//
// The design data (content/data/stages.txt) is a `columns` line naming the
// columns, then one row per record: the record number (0, 1, 2 ... in order), the
// values in the order of the columns line, and an optional "note" in quotes.
// Battle types are written as words (defense, champion, attack, endless), kind
// lists as comma-separated kinds, and '-' stands for 0 or an empty list.
#ifndef HALVORAN_CONTENT_STAGEWRITER_H
#define HALVORAN_CONTENT_STAGEWRITER_H

#include <string>

#include "writer/mixwriter.h"

enum {
    STAGE_WRITE_RECORD = 168, STAGE_WRITE_MAX_RECORDS = 120,
    STAGE_WRITE_LIST0 = 12, STAGE_WRITE_LIST1 = 8, STAGE_WRITE_LIST2 = 8,
    STAGE_WRITE_KINDS = 39,      // enemy kinds 0..38 are the rows the enemy table fills
    STAGE_WRITE_MIN_WIDTH = 480, STAGE_WRITE_MAX_WIDTH = 32768,
    STAGE_WRITE_MAX_TOWER_RANGE = 3,  // boss towers are kinds 22..25
    STAGE_WRITE_BOSS_RECORDS = 30,    // the endless floors take their bosses from 0..29
};

// ------------------------------------------------------------------ the table
// Parses the design text (`name` is used in messages) and encodes every record
// into `entry`. Returns the record count, or 0 with "name:line: what" in `error`
// (and `entry` empty) when a value is unknown, out of range or unfit for its type.
int  MakeStageTable(const std::string& text, const std::string& name, Bytes* entry,
                    std::string* error);
int  LoadStageTableData(const std::string& path, Bytes* entry, std::string* error);  // the same from a file
// A Markdown table of an encoded entry, one line per record, for the content manifest.
std::string StageTableMarkdown(const Bytes& entry);

#endif
