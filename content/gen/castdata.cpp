// castdata.cpp - the cast of the game: the hero table (entry 4 of "play.mot"),
// the enemy table (entry 4 of "menu.mot"), the skill records of every motion set
// (its entry 4), with the checks that tie them together and to the English texts
// of the table keys (read with the strings files, strings.cpp). Data files:
//
//   heroes.txt / enemies.txt   a `columns` line naming the numeric columns, then
//                              one row per kind: KIND ["name key"] VALUES... "what"
//                              (hero rows carry their name key after the kind)
//   skills_*.txt               set MOTION "what", then records of that set:
//                              skill N [like=M] FIELD=VALUE ... "what"
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>

#include "gen/gen.h"
#include "gen/textdata.h"

namespace {

// A hero key fills bytes 1 to 94 at most, so in the zero-filled record byte 95 stays 0 and ends
// the string before the first field at 96. The sixteen enemy fields run from 48 to 108, four bytes
// each, which ends exactly at 112.
enum { HERO_ROW_BYTES = 168, ENEMY_ROW_BYTES = 112, HERO_KEY_MAX = 94, HERO_ROWS_MAX = 64,
       ENEMY_ROWS_MAX = 120 };

// One column a data file may name. `offset` is where its 32-bit value goes in the record; a column
// with `required` 0 may be left out of the columns line, and its bytes then stay zero.
struct Column {
    const char* name;
    int offset;
    int required;
};

// The 32-bit fields of a hero row (offset 0 is the valid mark, 1..95 the name key).
const Column kHeroColumns[] = {
    {"motion", 96, 1},   {"skin", 100, 1},    {"type", 104, 1},     {"life", 112, 1},
    {"lifeStep", 116, 1}, {"att", 120, 1},    {"attStep", 124, 1},  {"def", 128, 1},
    {"range", 132, 1},   {"interval", 136, 1}, {"speed", 140, 1},   {"price", 144, 1},
    {"spirit", 148, 1},  {"delay", 152, 1},   {"skill", 156, 1},    {"tableB", 160, 0},
};

// The 32-bit fields of an enemy row (offset 0 is the valid mark).
const Column kEnemyColumns[] = {
    {"icon", 48, 1},     {"motion", 52, 1},   {"skin", 56, 1},      {"formation", 60, 1},
    {"spirit", 64, 1},   {"class", 68, 1},    {"life", 72, 1},      {"range", 76, 1},
    {"att", 80, 1},      {"interval", 84, 1}, {"speed", 88, 1},     {"skill", 92, 1},
    {"tableB", 96, 0},   {"rank", 100, 1},    {"death", 104, 1},    {"hit", 108, 1},
};

// Skill record fields: the offsets the battle code reads (battle/magic.h), plus
// the no-magic-on-hit byte and the support skill's spread that the avatar and
// unit code read.
struct SkillField {
    // `size` is in bytes: 1, 2 or 4. It decides both the range LoadSkills accepts and how many
    // bytes SkillValue reads back.
    const char* name;
    int offset, size, isSigned;
};

// These names serve two users: the FIELD=VALUE words of the skill files, and the literal names
// passed to SkillValue by the checks and the manifest. Renaming an entry therefore means changing
// both.
const SkillField kSkillFields[] = {
    {"sound", 16, 4, 1},      {"level", 20, 1, 0},      {"noMagicOnHit", 21, 1, 0},
    {"prereq", 22, 1, 0},     {"prereqLevel", 23, 1, 0}, {"topLevel", 24, 2, 1},
    {"use", 26, 2, 1},        {"hostile", 28, 2, 1},    {"radius", 30, 2, 1},
    {"anim", 32, 2, 1},       {"buffSeconds", 34, 2, 1}, {"effect", 36, 4, 1},
    {"base", 40, 4, 1},       {"step", 44, 4, 1},       {"spirit", 48, 4, 1},
    {"spread", 52, 2, 1},     {"cooldown", 56, 4, 1},   {"hitLimit", 64, 4, 1},
    {"state", 68, 4, 1},      {"stateValue", 72, 4, 1}, {"delay", 76, 1, 0},
    {"magicType", 77, 1, 0},  {"magicAnim", 78, 1, 0},  {"speed", 79, 1, 0},
    {"life", 80, 4, 1},       {"count", 84, 4, 1},
};

// Values of a record's "use" field that CheckSkill tells apart; they are stored as numbers in the
// data files.
enum { USE_MELEE = 0, USE_MAGIC = 2, USE_GUARD = 4, USE_BUFF = 5, USE_AIMED = 6, USE_CHANNEL = 7 };

// Linear search by exact name. Null means the name is unknown, which LoadSkills turns into an
// error for the data line.
const SkillField* FindSkillField(const std::string& name) {
    for (const SkillField& s : kSkillFields)
        if (name == s.name) return &s;
    return nullptr;
}

// Reads a field back out of the raw record, lowest byte first. The name must be one of
// kSkillFields, since the lookup result is used without a test. A signed 2-byte field is
// sign-extended: bytes FE FF give 0xFFFE, returned as -2. One-byte fields come back as 0 to 255.
int SkillValue(const AvtSkill& s, const char* name) {
    const SkillField* f = FindSkillField(name);
    uint32_t v = 0;
    for (int i = 0; i < f->size; i++) v |= (uint32_t)s.data[f->offset + i] << (8 * i);
    if (f->isSigned && f->size == 2) return (int16_t)v;
    return (int)(int32_t)v;
}

// Writes lowest byte first whatever the host's byte order. The cast to unsigned keeps the shifts
// well defined for negative values: -1 becomes FF FF FF FF. The buffer must already hold offset +
// 4 bytes.
void Put32(Bytes* b, int offset, int v) {
    for (int i = 0; i < 4; i++) (*b)[offset + i] = (uint8_t)((uint32_t)v >> (8 * i));
}

// The pointer leads into c.sheets, so it is good only while that vector is left unchanged. Null
// means that no figure carries the motion number.
const SheetDef* FigureOf(const ContentDef& c, int motion) {
    for (const SheetDef& s : c.sheets)
        if (s.kind == "figure" && s.motionNumber == motion) return &s;
    return nullptr;
}

// Searches by the animation's own number, not its position in the vector, so gaps in the numbering
// are fine. Null when the set lacks it.
const AnimDoc* AnimOf(const SheetDef& s, int number) {
    for (const AnimDoc& a : s.anims)
        if (a.number == number) return &a;
    return nullptr;
}

int HasString(const ContentDef& c, const std::string& key) {
    for (const StringDef& s : c.strings)
        if (s.key == key) return 1;
    return 0;
}

// Hands on DataFail's result so that a check can report the row and leave in a single return
// statement.
int RowFail(const TableDef& t, const TableRow& r, const std::string& msg) {
    return DataFail(t.list, r.line, "kind " + std::to_string(r.kind) + ": " + msg);
}

}  // namespace

// Relies on row.values running parallel to table.columns, as LoadTable builds them. A column that
// the file left out reads as 0, the same value its bytes have in the packed record.
int TableValue(const TableDef& table, const TableRow& row, const char* column) {
    for (size_t i = 0; i < table.columns.size(); i++)
        if (table.columns[i] == column) return row.values[i];
    return 0;
}

// ==================================================================== tables
int LoadTable(const std::string& dataDir, const std::string& kind, SheetDef* sheet, TableDef* table) {
    // The caller puts the file name in table->list beforehand. Table columns and rows must start
    // out empty, because the loop below appends to them and takes a non-empty column list as a
    // sign that the columns line was seen.
    const std::string& file = table->list;
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
    int heroes = kind == "heroes";
    const Column* cols = heroes ? kHeroColumns : kEnemyColumns;
    int ncols = heroes ? (int)(sizeof kHeroColumns / sizeof *kHeroColumns)
                       : (int)(sizeof kEnemyColumns / sizeof *kEnemyColumns);
    int rowBytes = heroes ? HERO_ROW_BYTES : ENEMY_ROW_BYTES;
    int maxRows = heroes ? HERO_ROWS_MAX : ENEMY_ROWS_MAX;
    table->kind = kind;
    // Runs parallel to table->columns: offsets[k] is the record offset of the k-th named column.
    // This lets the file list its columns in an order of its own.
    std::vector<int> offsets;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        if (f[0] == "columns") {
            // A second columns line would change the meaning of values already read by position,
            // so it is refused.
            if (!table->columns.empty()) return DataFail(file, l.line, "one columns line");
            size_t first = heroes ? 3 : 2;  // after "columns kind [key]"
            // The size is tested first so that f[1], and f[2] for heroes, exist when they are
            // compared.
            if (f.size() < first || f[1] != "kind" || (heroes && f[2] != "key"))
                return DataFail(file, l.line, heroes ? "expected: columns kind key NAME..." : "expected: columns kind NAME...");
            for (size_t k = first; k < f.size(); k++) {
                int at = -1;
                for (int c = 0; c < ncols; c++)
                    if (f[k] == cols[c].name) at = c;
                if (at < 0) return DataFail(file, l.line, "unknown column: " + f[k]);
                if (std::find(table->columns.begin(), table->columns.end(), f[k]) != table->columns.end())
                    return DataFail(file, l.line, "column named twice: " + f[k]);
                table->columns.push_back(f[k]);
                offsets.push_back(cols[at].offset);
            }
            // Runs once the whole line is read, since columns may come in a different order from
            // the layout. Only tableB may be missing, in either table.
            for (int c = 0; c < ncols; c++)
                if (cols[c].required && std::find(table->columns.begin(), table->columns.end(),
                                                  cols[c].name) == table->columns.end())
                    return DataFail(file, l.line, std::string("missing column: ") + cols[c].name);
            continue;
        }
        // Values can be matched to fields only by position in the columns line, so that line has
        // to come first.
        if (table->columns.empty()) return DataFail(file, l.line, "a row before the columns line");
        TableRow row = TableRow();
        row.line = l.line;
        size_t first = heroes ? 2 : 1;
        // The count must be exact: a hero row under 15 columns has 18 fields, namely kind, key, 15
        // values and the closing text. Testing it first also guarantees that the indexes used
        // below exist.
        if (f.size() != first + table->columns.size() + 1 || !IsText(f.back()) || !ParseInt(f[0], &row.kind) ||
            (heroes && !IsText(f[1])))
            return DataFail(file, l.line, heroes ? "expected: KIND \"key\" one value per column \"what\""
                                                 : "expected: KIND one value per column \"what\"");
        // Makes the kind equal to the row's index, which the packed entry depends on for its
        // position. Gaps, duplicates and negative numbers all fail this one test.
        if (row.kind != (int)table->rows.size()) return DataFail(file, l.line, "kinds must run 0, 1, 2 ... in order");
        // Kinds start at 0, so the last one allowed is 63 for heroes and 119 for enemies.
        if (row.kind >= maxRows) return DataFail(file, l.line, "more rows than the game's table holds");
        if (heroes) {
            row.key = TextOf(f[1]);
            if (row.key.empty() || row.key.size() > HERO_KEY_MAX)
                return DataFail(file, l.line, "a name key is 1..94 characters");
        }
        for (size_t k = 0; k < table->columns.size(); k++) {
            int v;
            if (!ParseInt(f[first + k], &v)) return DataFail(file, l.line, "not a whole number: " + f[first + k]);
            row.values.push_back(v);
        }
        row.what = TextOf(f.back());
        table->rows.push_back(row);
    }
    if (table->rows.empty()) return DataFail(file, 1, "no rows");

    // The entry: whole records in kind order, each marked valid.
    Bytes& out = sheet->table;
    // Assigning replaces whatever the entry held before and sizes it for the copies below; three
    // enemy rows give 336 bytes.
    out.assign(table->rows.size() * rowBytes, 0);
    for (const TableRow& row : table->rows) {
        Bytes rec(rowBytes, 0);
        rec[0] = 1;
        // Only the characters are copied. The terminating zero comes from the zero-filled record,
        // which is why the key length was limited above.
        if (heroes) memcpy(&rec[1], row.key.data(), row.key.size());
        for (size_t k = 0; k < offsets.size(); k++) Put32(&rec, offsets[k], row.values[k]);
        // Kind 2 of the enemies lands at byte 224. The kind was checked to be below the row count,
        // so the copy stays inside the entry.
        std::copy(rec.begin(), rec.end(), out.begin() + (size_t)row.kind * rowBytes);
    }
    sheet->tableKind = kind;
    return 1;
}

// ==================================================================== skill records
int LoadSkills(const std::string& dataDir, const std::string& file, ContentDef* content) {
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
    // Points into content->sheets, which this function does not grow or shrink, so the pointer
    // holds from one set line to the next.
    SheetDef* set = nullptr;
    // Record numbers given so far in the current set. It is cleared at each set line, so `like`
    // can reach only records of the same set that stand earlier in the file.
    std::set<int> defined;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        if (f[0] == "set") {
            int motion;
            if (f.size() != 3 || !ParseInt(f[1], &motion) || !IsText(f[2]))
                return DataFail(file, l.line, "expected: set MOTION \"what\"");
            // Reset before the search; otherwise an unknown motion number would leave the previous
            // set in place and its skills would go there.
            set = nullptr;
            for (SheetDef& s : content->sheets)
                if (s.kind == "figure" && s.motionNumber == motion) set = &s;
            if (!set) return DataFail(file, l.line, "no figure has motion number " + f[1]);
            // The test looks at the sheet itself rather than at a local, so it also catches a set
            // whose records came from an earlier call with another file.
            if (!set->skillDocs.empty()) return DataFail(file, l.line, "the set's records are given twice");
            defined.clear();
            continue;
        }
        if (f[0] != "skill") return DataFail(file, l.line, "unknown line: " + f[0]);
        if (!set) return DataFail(file, l.line, "a skill before the first set line");
        int n;
        if (f.size() < 3 || !ParseInt(f[1], &n) || n < 0 || n > 255 || !IsText(f.back()))
            return DataFail(file, l.line, "expected: skill N FIELD=VALUE ... \"what\"");
        // The number is entered before the fields are read. That is why the `like` branch must
        // also compare with n: a record would otherwise count as already given to itself.
        if (!defined.insert(n).second) return DataFail(file, l.line, "record numbered twice");
        std::vector<AvtSkill>& skills = set->motion.skills;
        // Grows the vector so that n is a valid index and fills skipped numbers with empty
        // records. With records 0 and 5 given, 1 to 4 exist but have no SkillDoc, which is how
        // CheckRowSet tells them from given ones.
        if ((int)skills.size() <= n) skills.resize(n + 1, MakeEmptySkill());
        // Starts after the number and stops before the last field, which is the description.
        for (size_t k = 2; k + 1 < f.size(); k++) {
            std::string name, value;
            int v;
            if (!SplitOption(f[k], &name, &value) || !ParseInt(value, &v))
                return DataFail(file, l.line, "expected FIELD=NUMBER: " + f[k]);
            if (name == "like") {
                if (!defined.count(v) || v == n) return DataFail(file, l.line, "like names a record not given before");
                // Copies the whole record, so `like` belongs first on the line: in "like=1
                // base=20" the base is changed on the copy, while in "base=20 like=1" the copy
                // overwrites it.
                skills[n] = skills[v];
                continue;
            }
            const SkillField* field = FindSkillField(name);
            if (!field) return DataFail(file, l.line, "unknown skill field: " + name);
            // One-byte fields are unsigned, so -1 is refused there. The lowest 32-bit value is
            // written as a subtraction because 2147483648 does not fit a 32-bit long.
            long lo = field->size == 1 ? 0 : field->size == 2 ? -32768 : -2147483647L - 1;
            long hi = field->size == 1 ? 255 : field->size == 2 ? 32767 : 2147483647L;
            if (v < lo || v > hi) return DataFail(file, l.line, "value out of the field's range: " + f[k]);
            SetSkillField(&skills[n], field->offset, field->size, v);
        }
        set->skillDocs.push_back(SkillDoc{n, TextOf(f.back()), l.line, file});
    }
    // Files may give records in a different order; sorting by number gives the manifest a steady
    // order. Sheets sorted by an earlier call are simply sorted again.
    for (SheetDef& s : content->sheets) {
        std::sort(s.skillDocs.begin(), s.skillDocs.end(),
                  [](const SkillDoc& a, const SkillDoc& b) { return a.number < b.number; });
    }
    return 1;
}

// ==================================================================== checks
namespace {

// Values of the "magicType" field that the checks below treat specially. A number not listed here
// is held to the general rules: it needs a life and a hit frame.
enum { MAGIC_AIMED = 1, MAGIC_TRAIL = 2, MAGIC_CHAIN = 3, MAGIC_FALL = 4, MAGIC_HOMING = 6,
       MAGIC_STANDING = 8, MAGIC_TARGETED = 9, MAGIC_SUMMON = 11, MAGIC_TRAP = 13, MAGIC_THROWN = 14,
       MAGIC_SLIDER = 16, HOMING_STEER_AGE = 5 };
enum { FALL_START_HEIGHT = 320, FALL_START_SPEED = 16, FALL_GRAVITY = 2, FALL_MAX_SPEED = 32 };

// The frames a falling or thrown magic flies before the frame it lands in: a
// throw rises at its speed against a gravity of 2 a frame and is back down after
// speed + 1 frames; a fall drops 320 pixels from 16 a frame, 2 faster each frame
// up to 32.
int FlightFrames(int type, int speed) {
    // At speed 10 the steps are 10, 8 and so on down to -10, which is 11 steps adding up to zero:
    // hence speed + 1.
    if (type == MAGIC_THROWN || type == MAGIC_SLIDER) return speed + 1;
    // The record's speed plays no part in a fall. The steps 16, 18 ... 32, then 32 again, add up
    // to 312 after 12 frames and 344 after 13, so the result is 13.
    int y = -FALL_START_HEIGHT, vy = FALL_START_SPEED, frames = 0;
    while (y < 0) {
        y += vy;
        vy = vy + FALL_GRAVITY > FALL_MAX_SPEED ? FALL_MAX_SPEED : vy + FALL_GRAVITY;
        frames++;
    }
    return frames;
}

// The types that end by themselves whatever their life: a missile with its
// animation, a chain link and a standing cloud with theirs, a summon at once, a
// sprung trap with its animation, a throw fading out where it lands. The others
// end only by their life.
int EndsByItself(int type) {
    // Trail, fall, homing and slider are left out, so CheckMagicAnims demands a life above 0 from
    // them. A type added here is freed from that demand.
    return type == MAGIC_AIMED || type == MAGIC_TARGETED || type == MAGIC_CHAIN || type == MAGIC_STANDING ||
           type == MAGIC_SUMMON || type == MAGIC_TRAP || type == MAGIC_THROWN;
}

// ---- CheckMagicAnims: the chain a magic type follows from its animation: a fall
// or a throw lands in the next animation (and flies in its own until then), a
// trap springs into it, a trail starts it as its effect (and lasts its life in
// its own); a homing magic lives long enough to steer; a magic that would never
// end has a life; a magic that is to hit has hit frames on the way.
template <class Fail>
int CheckMagicAnims(const SheetDef& set, const AvtSkill& s, const AnimDoc& ma, Fail fail) {
    int type = SkillValue(s, "magicType"), life = SkillValue(s, "life");
    // An animation that names itself as next merely repeats, so it counts as having no follower.
    // Null also covers a next number that is absent from the set.
    const AnimDoc* next = ma.next >= 0 && ma.next != ma.number ? AnimOf(set, ma.next) : nullptr;
    int chained = type == MAGIC_FALL || type == MAGIC_THROWN || type == MAGIC_SLIDER ||
                  type == MAGIC_TRAP || type == MAGIC_TRAIL;
    // Once this has passed, `next` is known to be non-null for the chained types; the trap test
    // further down uses it without asking again.
    if (chained && (!next || next->frames < 1))
        return fail(type == MAGIC_TRAIL ? "a trail starts the next animation of its own as its effect"
                    : type == MAGIC_TRAP ? "a trap springs into the next animation of its own"
                                         : "a falling or thrown magic lands in the next animation of its own");
    // A thrown magic of speed 10 needs an animation of at least 11 frames, a fall at least 13.
    if ((type == MAGIC_FALL || type == MAGIC_THROWN || type == MAGIC_SLIDER) &&
        ma.frames < FlightFrames(type, SkillValue(s, "speed")))
        return fail("its flying animation is shorter than its flight of " +
                    std::to_string(FlightFrames(type, SkillValue(s, "speed"))) +
                    " frames (it would show its landing in the air)");
    if (!EndsByItself(type) && life <= 0) return fail("its magic ends only by its life: give it one");
    if (type == MAGIC_TRAIL && life > 0 && ma.frames < life)
        return fail("a trail's animation lasts its life (else it turns into its effect)");
    // A life of 5 is refused and 6 is the least that passes.
    if (type == MAGIC_HOMING && life <= HOMING_STEER_AGE)
        return fail("a homing magic needs a life above 5 frames to steer");
    // If the sprung animation leads on to another one, its end does not finish the trap, so a life
    // has to.
    if (type == MAGIC_TRAP && next->next >= 0 && life <= 0)
        return fail("a sprung trap ends with its animation (next=-1) or by its life");
    // Hit frames in either the magic's own animation or the next one are enough, so a fall may hit
    // only on landing. A summon is exempt.
    if (type != MAGIC_SUMMON && ma.hitFrames == 0 && !(next && next->hitFrames > 0))
        return fail("its magic has no hit frame in its animation or the next");
    return 1;
}

// A record must fit what its set holds: its caster animation, its magic's
// animation, and the hit frames that make its strike or its buff happen.
int CheckSkill(const SheetDef& set, const SkillDoc& d) {
    // The index is valid because LoadSkills grows the vector before it adds the SkillDoc.
    const AvtSkill& s = set.motion.skills[d.number];
    auto fail = [&d](const std::string& m) {
        return DataFail(d.file, d.line, "record " + std::to_string(d.number) + ": " + m);
    };
    const AnimDoc* caster = AnimOf(set, SkillValue(s, "anim"));
    if (!caster) return fail("its caster animation is not in the set");
    int magic = SkillValue(s, "magicType"), use = SkillValue(s, "use");
    if (magic) {
        const AnimDoc* ma = AnimOf(set, SkillValue(s, "magicAnim"));
        if (!ma) return fail("its magic's animation is not in the set");
        if (ma->frames < 1) return fail("its magic's animation has no frames");
        // Zero is refused as well as a field left at zero, so a record with magic has to state its
        // delay unless it takes one through `like`.
        if (SkillValue(s, "delay") < 1) return fail("a magic needs a delay of 1 frame or more");
        // The message was already reported through `fail`, so only the failure is passed up.
        if (!CheckMagicAnims(set, s, *ma, fail)) return 0;
        // A caster animation may have hit frames alongside a magic only if the record sets
        // noMagicOnHit; without hit frames the flag does not matter.
        if (caster->hitFrames > 0 && !SkillValue(s, "noMagicOnHit"))
            return fail("each hit frame would make the magic again (noMagicOnHit=1)");
    } else if (use == USE_MAGIC || use == USE_AIMED) {
        return fail("uses 2 and 6 act through a magic");
    } else if (caster->hitFrames == 0) {
        return fail("a strike or support without magic needs hit frames in its caster animation");
    }
    // Applies only to supports that work without magic; with a magic the spread is not looked at.
    if (use == USE_BUFF && !magic && SkillValue(s, "spread") != 0 && SkillValue(s, "spread") != 2)
        return fail("a support skill spreads 0 (the side) or 2 (the caster)");
    if (use == USE_CHANNEL && SkillValue(s, "buffSeconds") < 1)
        return fail("a channelled skill lasts buffSeconds");
    return 1;
}

int CheckRowSet(const ContentDef& c, const TableDef& t, const TableRow& r) {
    int motion = TableValue(t, r, "motion"), skin = TableValue(t, r, "skin"), skill = TableValue(t, r, "skill");
    const SheetDef* set = FigureOf(c, motion);
    if (!set) return RowFail(t, r, "no figure has motion number " + std::to_string(motion));
    // Offset 0 is accepted even if the set lists no skins; other offsets must match one of its
    // skins exactly.
    int skinOk = skin == 0;
    for (const SkinDef& s : set->skins) skinOk |= s.offset == skin;
    if (!skinOk) return RowFail(t, r, "the set has no skin at offset " + std::to_string(skin));
    // A negative skill means that the enemy has none, so there is no record to look for.
    if (skill < 0) {
        if (t.kind == "heroes") return RowFail(t, r, "a hero kind strikes: its skill is 0 or more");
        return 1;
    }
    // For hero kind 12 with skill 0 this asks for records 0 to 15; other rows need just the one
    // they name.
    int last = skill + (t.kind == "heroes" && r.kind == 12 ? 15 : 0);  // the champion's sixteen
    for (int n = skill; n <= last; n++) {
        // Looks in skillDocs rather than in motion.skills, because the latter also holds the empty
        // fillers between given numbers.
        int given = 0;
        for (const SkillDoc& d : set->skillDocs) given |= d.number == n;
        if (!given) return RowFail(t, r, "its set has no skill record " + std::to_string(n));
    }
    return 1;
}

}  // namespace

// Meant to run once sheets, skills, tables and strings are loaded, since it compares them with
// each other. It stops at the first failure. With no strings loaded, the text checks are skipped
// and the rest still runs.
int CheckCast(const ContentDef& c) {
    for (const SheetDef& s : c.sheets)
        for (const SkillDoc& d : s.skillDocs)
            if (!CheckSkill(s, d)) return 0;
    for (const TableDef& t : c.tables) {
        for (const TableRow& r : t.rows) {
            if (!CheckRowSet(c, t, r)) return 0;
            if (!c.strings.empty() && t.kind == "heroes" && !HasString(c, r.key))
                return RowFail(t, r, "its name key has no text in " + c.stringsList);
        }
        if (c.strings.empty()) continue;
        // A second pass over the rows, so a row that does not fit its set is reported before
        // missing texts of the same table.
        for (const TableRow& r : t.rows) {
            std::vector<std::string> keys;
            // Hero kinds 0 to 11 need "Troop0" to "Troop11"; enemy kinds 0 to 36 need both a name
            // and an info text. Higher kinds are not asked for these keys.
            if (t.kind == "heroes" && r.kind < 12) keys.push_back("Troop" + std::to_string(r.kind));
            if (t.kind == "enemies" && r.kind <= 36) {
                keys.push_back("Enemy name " + std::to_string(r.kind));
                keys.push_back("Enemy info " + std::to_string(r.kind));
            }
            for (const std::string& k : keys)
                if (!HasString(c, k)) return RowFail(t, r, "\"" + k + "\" has no text in " + c.stringsList);
        }
    }
    return 1;
}

// ==================================================================== manifest
void SkillManifest(const SheetDef& s, std::string* md) {
    if (s.skillDocs.empty()) return;
    *md += "\nSkill records (entry 4, 136 bytes each):\n\n"
           "| No. | Anim | Use | Effect | Base + step | State | Magic (type, anim, delay, speed, life, count) | "
           "Targets or hits | Spirit | Cooldown | What it is |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    char buf[1024];
    for (const SkillDoc& d : s.skillDocs) {
        const AvtSkill& k = s.motion.skills[d.number];
        // The dash stays for a record without magic. Six 32-bit numbers of up to 11 characters
        // with their separators take 76, so the buffer is large enough; the state buffer needs at
        // most 26.
        char magic[96] = "-";
        if (SkillValue(k, "magicType"))
            snprintf(magic, sizeof magic, "%d, %d, %d, %d, %d, %d", SkillValue(k, "magicType"),
                     SkillValue(k, "magicAnim"), SkillValue(k, "delay"), SkillValue(k, "speed"),
                     SkillValue(k, "life"), SkillValue(k, "count"));
        char state[32] = "-";
        if (SkillValue(k, "state")) snprintf(state, sizeof state, "%d (%d)", SkillValue(k, "state"), SkillValue(k, "stateValue"));
        snprintf(buf, sizeof buf, "| %d | %d | %d | %d | %d + %d | %s | %s | %d | %d | %d | %s |\n", d.number,
                 SkillValue(k, "anim"), SkillValue(k, "use"), SkillValue(k, "effect"), SkillValue(k, "base"),
                 SkillValue(k, "step"), state, magic, SkillValue(k, "hitLimit"), SkillValue(k, "spirit"),
                 SkillValue(k, "cooldown"), d.what.c_str());
        *md += buf;
    }
}

std::string CastManifest(const ContentDef& c) {
    std::string md;
    char buf[1024];
    for (const TableDef& t : c.tables) {
        snprintf(buf, sizeof buf, "\n## %s, entry 4: the %s table\n\n%s. From `%s`, %d rows of %d bytes.\n\n",
                 t.mot.c_str(), t.kind == "heroes" ? "hero" : "enemy", t.what.c_str(), t.list.c_str(),
                 (int)t.rows.size(), t.kind == "heroes" ? HERO_ROW_BYTES : ENEMY_ROW_BYTES);
        md += buf;
        md += t.kind == "heroes" ? "| Kind | Name key |" : "| Kind |";
        // The Markdown rule is built alongside the header so that both have the same number of
        // cells, whatever columns the file names.
        std::string rule = t.kind == "heroes" ? "|---|---|" : "|---|";
        for (const std::string& col : t.columns) {
            md += " " + col + " |";
            rule += "---|";
        }
        md += " What it is |\n" + rule + "---|\n";
        for (const TableRow& r : t.rows) {
            snprintf(buf, sizeof buf, "| %d |", r.kind);
            md += buf;
            if (t.kind == "heroes") md += " " + r.key + " |";
            for (int v : r.values) {
                snprintf(buf, sizeof buf, " %d |", v);
                md += buf;
            }
            md += " " + r.what + " |\n";
        }
    }
    // The sounds the cast names: an enemy's death (d, d + 1) and hit sounds (s .. s + 2
    // up to 179, else s, s + 1), and the skills' sounds (112 plays 1121).
    struct Users {
        // Enemy kinds, kept in sets so that they come out sorted and without repeats for the range
        // list below.
        std::set<int> dies, hit;
        std::map<int, std::set<int>> starts, strikes;  // motion -> records
    };
    // Keyed by sound number, so the table comes out in ascending order; indexing creates the entry
    // on first use.
    std::map<int, Users> sounds;
    for (const TableDef& t : c.tables) {
        if (t.kind != "enemies") continue;
        for (const TableRow& r : t.rows) {
            int d = TableValue(t, r, "death"), h = TableValue(t, r, "hit");
            // A death value of 150 enters sounds 150 and 151. A hit value of 179 enters 179 to
            // 181, while 180 enters only 180 and 181. Zero or less enters nothing.
            if (d > 0)
                for (int k = 0; k < 2; k++) sounds[d + k].dies.insert(r.kind);
            if (h > 0)
                for (int k = 0; k < (h <= 179 ? 3 : 2); k++) sounds[h + k].hit.insert(r.kind);
        }
    }
    for (const SheetDef& s : c.sheets)
        for (const SkillDoc& d : s.skillDocs) {
            int v = SkillValue(s.motion.skills[d.number], "sound");
            // A record can enter both lists: sound 112 without magic is listed under 1121 as a
            // start and under 112 as a strike. Sound 50 without magic is only a strike, and with
            // magic it is not listed.
            if (v > 99) sounds[v == 112 ? 1121 : v].starts[s.motionNumber].insert(d.number);
            if (v > 0 && !SkillValue(s.motion.skills[d.number], "magicType"))
                sounds[v].strikes[s.motionNumber].insert(d.number);
        }
    // The inner loop moves the iterator past each run of consecutive numbers, so the outer loop
    // has no step of its own. For 0, 1, 2, 5 the first run ends at b = 2 and gives "0..2", then 5
    // stands alone.
    auto list = [](const std::set<int>& v) {  // "0..2, 5"
        std::string out;
        for (auto it = v.begin(); it != v.end();) {
            int a = *it, b = a;
            while (++it != v.end() && *it == b + 1) b = *it;
            out += (out.empty() ? "" : ", ") + std::to_string(a) + (b > a ? ".." + std::to_string(b) : "");
        }
        return out;
    };
    if (!sounds.empty()) {
        md += "\n## Sounds the cast names\n\nSound n is \"n.ogg\". Enemy rows name their death and hit sounds; "
              "a skill's sound above 99 plays as it starts, and a strike's (one without magic) also on its hit "
              "frames (112 plays 1121 as it starts, itself on the hit frames).\n\n| Sound | Played when |\n|---|---|\n";
        for (const auto& s : sounds) {
            std::vector<std::string> who;
            if (!s.second.dies.empty()) who.push_back("enemies " + list(s.second.dies) + " die");
            if (!s.second.hit.empty()) who.push_back("enemies " + list(s.second.hit) + " are hit");
            for (const auto& m : s.second.starts)
                who.push_back("avt_" + std::to_string(m.first) + " records " + list(m.second) + " start");
            for (const auto& m : s.second.strikes)
                who.push_back("avt_" + std::to_string(m.first) + " records " + list(m.second) + " strike");
            std::string line;
            for (const std::string& w : who) line += (line.empty() ? "" : "; ") + w;
            // Only the short number cell goes through the fixed buffer; the list of users is
            // appended as a string, so its length is not bound by it.
            snprintf(buf, sizeof buf, "| %d | ", s.first);
            md += buf + line + " |\n";
        }
    }
    return md;
}
