// stagewriter.cpp - the stage table writer: design rows in, 168-byte records out.
#include "writer/stagewriter.h"

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Turns stage design text into fixed-size binary records, and renders such records as a Markdown
// table. kColumns gives both directions the place of each value. MakeStageTable splits a line into
// fields, assigns them to columns by the columns line, and parses and checks each row into a
// StageRow. Encoding starts only after every row and the rule across rows have passed, so a
// failure leaves the entry empty. The helpers return 0 or a message, which Fail turns into the
// caller's error text.
enum { FORM_NUMBER, FORM_TYPE, FORM_LIST };
// These values are stored in the record and are also the indexes of kTypeNames, so the two lists
// must keep the same order.
enum { TYPE_DEFENSE = 0, TYPE_CHAMPION = 1, TYPE_ATTACK = 2, TYPE_ENDLESS = 3 };
// As a column's upper limit this means no limit beyond the 32-bit field; ParseField then prints
// the range with an open end.
enum { INT32_TOP = 0x7FFFFFFF };

// One column of the design data: its place in the record, how it is written and
// the values it may take (a list's limit is its number of kind bytes).
struct StageColumn {
    const char* name;
    // For a list this is the place of its 32-bit count, and the kind bytes start 4 further on:
    // list0 at 100 has its kinds in 104..115.
    int offset;
    int form;
    int lo, hi;
};

// In record order; the COL_ names below index this table.
const StageColumn kColumns[] = {
    {"type", 64, FORM_TYPE, 0, 3},
    {"width", 68, FORM_NUMBER, STAGE_WRITE_MIN_WIDTH, STAGE_WRITE_MAX_WIDTH},
    {"towerRange", 72, FORM_NUMBER, 0, STAGE_WRITE_MAX_TOWER_RANGE},
    {"gateLife", 76, FORM_NUMBER, 0, INT32_TOP},
    {"champBase", 80, FORM_NUMBER, 0, INT32_TOP},
    {"timeLimit", 84, FORM_NUMBER, 0, INT32_TOP},
    {"waves", 88, FORM_NUMBER, 0, INT32_TOP},
    {"list0Waves", 92, FORM_NUMBER, 0, INT32_TOP},
    {"champStep", 96, FORM_NUMBER, 0, INT32_TOP},
    {"list0", 100, FORM_LIST, 0, STAGE_WRITE_LIST0},
    {"list1Interval", 116, FORM_NUMBER, 0, INT32_TOP},
    {"list1", 120, FORM_LIST, 0, STAGE_WRITE_LIST1},
    {"rushMode", 132, FORM_NUMBER, 0, 2},
    {"rushMark", 136, FORM_NUMBER, 0, INT32_TOP},
    {"rushInterval", 140, FORM_NUMBER, 0, INT32_TOP},
    {"list2", 144, FORM_LIST, 0, STAGE_WRITE_LIST2},
    {"boss", 156, FORM_NUMBER, 0, STAGE_WRITE_KINDS - 1},
    {"goldBudget", 160, FORM_NUMBER, 0, INT32_TOP},
    {"reward", 164, FORM_NUMBER, 0, INT32_TOP},
};
enum {
    COL_TYPE, COL_WIDTH, COL_TOWER_RANGE, COL_GATE_LIFE, COL_CHAMP_BASE, COL_TIME_LIMIT,
    COL_WAVES, COL_LIST0_WAVES, COL_CHAMP_STEP, COL_LIST0, COL_LIST1_INTERVAL, COL_LIST1,
    COL_RUSH_MODE, COL_RUSH_MARK, COL_RUSH_INTERVAL, COL_LIST2, COL_BOSS, COL_GOLD, COL_REWARD,
    COLUMN_COUNT
};
// This compares only the counts. The order of the names has to be kept in step with kColumns by
// hand.
static_assert(sizeof kColumns / sizeof kColumns[0] == COLUMN_COUNT, "one entry per column");

const char* const kTypeNames[] = {"defense", "champion", "attack", "endless"};

// A parsed row: a value per column (a list's value is its count) and the lists.
struct StageRow {
    // Kept for the endless-stage check, which runs after the whole text is read and still has to
    // name the row's line.
    int line;
    int v[COLUMN_COUNT];
    // Filled only for list columns; the other vectors stay empty.
    std::vector<int> kinds[COLUMN_COUNT];
};

// Returns 0 so that a caller can report and leave in one statement. A null error drops the
// message.
int Fail(std::string* error, const std::string& name, int line, const std::string& msg) {
    if (error) *error = name + ":" + std::to_string(line) + ": " + msg;
    return 0;
}

// The fields of one line: blanks separate them, '#' starts a comment, a field in
// double quotes may hold blanks. 0 when a quote is not closed.
int SplitFields(const std::string& text, std::vector<std::string>* out) {
    out->clear();
    size_t i = 0, n = text.size();
    while (i < n) {
        char c = text[i];
        // Carriage returns count as blanks, so text with CRLF line ends parses the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            i++;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = text.find('"', i + 1);
            if (end == std::string::npos) return 0;
            // The quotes stay part of the field, because MakeStageTable knows a note by its
            // leading quote.
            out->push_back(text.substr(i, end + 1 - i));
            i = end + 1;
        } else {
            // A bare field also ends at '#', so 12#old yields 12. A quote in the middle of a field
            // does not end it.
            size_t j = i;
            while (j < n && text[j] != ' ' && text[j] != '\t' && text[j] != '\r' && text[j] != '#') j++;
            out->push_back(text.substr(i, j - i));
            i = j;
        }
    }
    return 1;
}

// A whole decimal number that fits 32 bits; '-' is 0.
int ParseValue(const std::string& s, int* v) {
    if (s == "-") {
        *v = 0;
        return 1;
    }
    // Twelve characters leave room for a sign and any 32-bit number, and keep strtoll far from its
    // own limits. 2147483648 passes here and is refused by the range test below.
    if (s.empty() || s.size() > 12) return 0;
    for (size_t i = 0; i < s.size(); i++)
        if (!(s[i] >= '0' && s[i] <= '9') && !(i == 0 && s[i] == '-' && s.size() > 1)) return 0;
    // strtoll sets errno on overflow but does not reset it on success, so an old value would look
    // like a failure.
    errno = 0;
    long long x = strtoll(s.c_str(), nullptr, 10);
    if (errno != 0 || x < -INT32_TOP - 1LL || x > INT32_TOP) return 0;
    *v = (int)x;
    return 1;
}

// One field of a row into the row; 0 with the message for a bad field.
int ParseField(const std::string& f, int col, StageRow* row, std::string* msg) {
    const StageColumn& c = kColumns[col];
    std::string label = std::string(c.name) + " '" + f + "'";
    if (c.form == FORM_TYPE) {
        for (int t = 0; t < 4; t++)
            if (f == kTypeNames[t]) {
                row->v[col] = t;
                return 1;
            }
        *msg = label + ": the battle type is defense, champion, attack or endless";
        return 0;
    }
    if (c.form == FORM_LIST) {
        std::vector<int>& kinds = row->kinds[col];
        kinds.clear();
        if (f != "-") {
            size_t start = 0;
            while (true) {
                size_t comma = f.find(',', start);
                // "3,7,7" gives three kinds, with order and repeats kept. A leading, doubled or
                // trailing comma gives an empty part, which is refused.
                std::string part = f.substr(start, comma == std::string::npos ? std::string::npos
                                                                              : comma - start);
                int k;
                // '-' is refused here by itself, because ParseValue would take it as 0 and add
                // kind 0 to the list.
                if (part.empty() || part == "-" || !ParseValue(part, &k)) {
                    *msg = label + ": a list is kinds separated by commas, or '-'";
                    return 0;
                }
                if (k < 0 || k >= STAGE_WRITE_KINDS) {
                    *msg = label + ": enemy kind " + part + " is not in the enemy table (0.." +
                           std::to_string(STAGE_WRITE_KINDS - 1) + ")";
                    return 0;
                }
                kinds.push_back(k);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        // Keeps the kind bytes inside the list's space; EncodeRow relies on this and does not
        // check again.
        if ((int)kinds.size() > c.hi) {
            *msg = label + ": " + std::to_string(kinds.size()) + " kinds, the list holds " +
                   std::to_string(c.hi);
            return 0;
        }
        row->v[col] = (int)kinds.size();
        return 1;
    }
    int v;
    if (!ParseValue(f, &v)) {
        *msg = label + ": not a whole number";
        return 0;
    }
    if (v < c.lo || v > c.hi) {
        *msg = label + ": out of range " + std::to_string(c.lo) + ".." +
               (c.hi == INT32_TOP ? std::string("") : std::to_string(c.hi));
        return 0;
    }
    row->v[col] = v;
    return 1;
}

// The rules a record must follow to be playable as its battle type; "" when it does.
std::string CheckRowRules(const StageRow& r) {
    const int* v = r.v;
    int type = v[COL_TYPE];
    if (type == TYPE_DEFENSE || type == TYPE_ATTACK) {
        if (v[COL_WAVES] < 1) return "a defense or attack stage needs waves";
        if (v[COL_LIST0] < 1) return "the waves need kinds in list0";
        // With 20 waves and list0Waves 12, waves remain that list0 does not cover, so list1 and
        // its interval are required. With 12 and 12 neither is.
        if (v[COL_WAVES] > v[COL_LIST0_WAVES]) {
            if (v[COL_LIST1] < 1) return "waves beyond list0Waves need kinds in list1";
            if (v[COL_LIST1_INTERVAL] < 1) return "waves beyond list0Waves need a list1Interval";
        }
        if (v[COL_RUSH_MODE] > 0 && v[COL_LIST2] < 1) return "a rush needs kinds in list2";
    }
    if (type == TYPE_ATTACK && v[COL_GATE_LIFE] < 1) return "an attack stage needs the enemy gate's life";
    if (type == TYPE_CHAMPION) {
        // Boss 0, which is also what '-' gives, counts as no boss.
        if (v[COL_BOSS] < 1) return "a champion stage is won by killing its boss: it needs one";
        if (v[COL_LIST0] < 1) return "the regen spots need kinds in list0";
        if (v[COL_WAVES] < 1) return "a champion stage needs waves (the most enemies alive at once)";
        if (v[COL_CHAMP_BASE] < 1) return "a champion stage needs champBase";
        if (v[COL_TIME_LIMIT] < 1) return "a champion stage needs a timeLimit";
    }
    return "";
}

// Writes the low byte first whatever the host's byte order: 480, or 0x1E0, becomes E0 01 00 00.
// Get32 is the reverse.
void Put32(uint8_t* p, int v) {
    uint32_t u = (uint32_t)v;
    for (int i = 0; i < 4; i++) p[i] = (uint8_t)(u >> (8 * i));
}

// Writes only the columns and the kinds in use. The first 64 bytes and the unused kind bytes keep
// the zeros the buffer was created with, so rec must arrive zeroed.
void EncodeRow(const StageRow& r, uint8_t* rec) {
    for (int col = 0; col < COLUMN_COUNT; col++) {
        const StageColumn& c = kColumns[col];
        Put32(rec + c.offset, r.v[col]);
        if (c.form == FORM_LIST)
            for (size_t k = 0; k < r.kinds[col].size(); k++) rec[c.offset + 4 + k] = (uint8_t)r.kinds[col][k];
    }
}

int FindColumn(const std::string& name) {
    for (int col = 0; col < COLUMN_COUNT; col++)
        if (name == kColumns[col].name) return col;
    return -1;
}

}  // namespace

// ---- MakeStageTable: the columns line fixes the order of the values; the rows
// must number the records 0, 1, 2 ... so that a row's number is its stage.
int MakeStageTable(const std::string& text, const std::string& name, Bytes* entry,
                   std::string* error) {
    // Done first, so that every early return leaves the caller with an empty entry.
    entry->clear();
    std::vector<int> order;  // column index of each value field of a row
    std::vector<StageRow> rows;
    std::istringstream in(text);
    std::string src;
    std::vector<std::string> f;
    int line = 0;
    while (std::getline(in, src)) {
        line++;
        if (!SplitFields(src, &f)) return Fail(error, name, line, "unterminated quote");
        if (f.empty()) continue;
        if (f[0] == "columns") {
            // An accepted columns line names all the columns, so a non-empty order means one has
            // already been read.
            if (!order.empty()) return Fail(error, name, line, "one columns line");
            if (f.size() < 2 || f[1] != "stage")
                return Fail(error, name, line, "expected: columns stage NAME...");
            for (size_t i = 2; i < f.size(); i++) {
                int col = FindColumn(f[i]);
                if (col < 0) return Fail(error, name, line, "unknown column '" + f[i] + "'");
                for (int seen : order)
                    if (seen == col) return Fail(error, name, line, "column '" + f[i] + "' twice");
                order.push_back(col);
            }
            // The names are known and distinct by now, so a full count proves that none is
            // missing. Otherwise the first missing one in record order is reported.
            if ((int)order.size() != COLUMN_COUNT) {
                for (int col = 0; col < COLUMN_COUNT; col++) {
                    int named = 0;
                    for (int seen : order) named |= seen == col;
                    if (!named)
                        return Fail(error, name, line, std::string("column '") + kColumns[col].name + "' missing");
                }
            }
            continue;
        }
        if (order.empty()) return Fail(error, name, line, "the columns line comes first");
        int stage;
        // The number of rows read so far is the next record number, so a gap, a repeat or a
        // swapped pair is refused.
        if (!ParseValue(f[0], &stage) || stage != (int)rows.size())
            return Fail(error, name, line, "expected record " + std::to_string(rows.size()) + ", not '" + f[0] + "'");
        // Runs before the row is added: records 0..119 fit, and a row numbered 120 is refused.
        if ((int)rows.size() >= STAGE_WRITE_MAX_RECORDS)
            return Fail(error, name, line, "the table holds " + std::to_string(STAGE_WRITE_MAX_RECORDS) + " records");
        // The record number is not a value, and neither is a closing note. With all 19 columns, a
        // row with a note has 21 fields: 21 - 1 - 1 = 19. SplitFields yields no empty fields, so
        // reading the first character is valid.
        size_t values = f.size() - 1;
        if (values > 0 && f.back()[0] == '"') values--;  // the note
        if (values != order.size())
            return Fail(error, name, line, std::to_string(values) + " values, the columns line names " +
                                           std::to_string(order.size()));
        StageRow row = {};
        row.line = line;
        std::string msg;
        for (size_t i = 0; i < order.size(); i++)
            if (!ParseField(f[i + 1], order[i], &row, &msg)) return Fail(error, name, line, msg);
        msg = CheckRowRules(row);
        if (!msg.empty()) return Fail(error, name, line, msg);
        rows.push_back(row);
    }
    if (rows.empty()) return Fail(error, name, line, "no stage records");

    // The endless floors cycle through the bosses of records 0..29.
    int bosses = 0;
    for (size_t i = 0; i < rows.size() && i < STAGE_WRITE_BOSS_RECORDS; i++) bosses += rows[i].v[COL_BOSS] > 0;
    // This waits until all rows are read, because the boss may stand in a later record than the
    // endless stage.
    for (const StageRow& r : rows)
        if (r.v[COL_TYPE] == TYPE_ENDLESS && bosses == 0)
            return Fail(error, name, r.line, "an endless stage needs a boss in records 0..29");

    // Sizes the entry and zeroes it in one step, as EncodeRow needs: 30 records take 5040 bytes.
    entry->assign(rows.size() * STAGE_WRITE_RECORD, 0);
    for (size_t i = 0; i < rows.size(); i++) EncodeRow(rows[i], entry->data() + i * STAGE_WRITE_RECORD);
    return (int)rows.size();
}

// Reads the whole file and passes its path as the name, so messages point into that file. A file
// that cannot be opened gives a message without a line number.
int LoadStageTableData(const std::string& path, Bytes* entry, std::string* error) {
    entry->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot read";
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return MakeStageTable(text.str(), path, entry, error);
}

namespace {

int Get32(const uint8_t* p) {
    // Each byte is widened to unsigned before the shift, so a top byte of 128 or more does not
    // overflow a signed int.
    return (int)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

std::string KindList(const uint8_t* rec, int col) {
    const StageColumn& c = kColumns[col];
    int n = Get32(rec + c.offset);
    if (n <= 0) return "-";
    std::string out;
    // The count comes from the record, so it is capped at the list's capacity; a larger one would
    // read the next columns as kinds.
    for (int k = 0; k < n && k < c.hi; k++) {
        if (k) out += ", ";
        out += std::to_string(rec[c.offset + 4 + k]);
    }
    return out;
}

}  // namespace

std::string StageTableMarkdown(const Bytes& entry) {
    std::string md =
        "| No. | Type | Width | Waves | List 0 (waves) | List 1 (every s) | Rush | List 2 | Boss | Gold budget | Reward |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n";
    char buf[512];
    // Takes whole records only: an entry of 400 bytes gives two rows, and the last 64 bytes are
    // ignored.
    for (size_t r = 0; (r + 1) * STAGE_WRITE_RECORD <= entry.size(); r++) {
        const uint8_t* rec = entry.data() + r * STAGE_WRITE_RECORD;
        int type = Get32(rec + kColumns[COL_TYPE].offset);
        auto v = [rec](int col) { return Get32(rec + kColumns[col].offset); };
        // The strings from KindList live until the call ends, so their c_str pointers stay valid
        // while it formats. The list 1 interval is shown as the stored value plus one: a stored 4
        // reads as every 5 s.
        snprintf(buf, sizeof buf, "| %d | %s | %d | %d | %s (%d) | %s (%d) | %d | %s | %d | %d | %d |\n", (int)r,
                 type >= 0 && type <= 3 ? kTypeNames[type] : "?", v(COL_WIDTH), v(COL_WAVES),
                 KindList(rec, COL_LIST0).c_str(), v(COL_LIST0_WAVES), KindList(rec, COL_LIST1).c_str(),
                 v(COL_LIST1_INTERVAL) + 1, v(COL_RUSH_MODE), KindList(rec, COL_LIST2).c_str(), v(COL_BOSS),
                 v(COL_GOLD), v(COL_REWARD));
        md += buf;
    }
    return md;
}
