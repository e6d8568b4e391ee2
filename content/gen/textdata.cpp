// textdata.cpp - reading the line format of the design data.
#include "gen/textdata.h"

#include <stdio.h>
#include <stdlib.h>

#include <fstream>

// Turns lines of design data into fields, and fields into texts, numbers and boxes. ReadDataLines
// cuts each line with SplitFields and keeps the ones that hold a field, together with their line
// number. The parsers work on one field at a time and return 0 without printing, so the caller
// words the message and passes it to DataFail, whose 0 it can return directly. The list parsers
// are built on the single-value ones, and ParseBox on ParseInts.
static std::vector<std::string> SplitFields(const std::string& line, int* ok) {
    std::vector<std::string> out;
    *ok = 1;
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            i++;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                *ok = 0;
                return out;
            }
            // The quotes stay on the field because IsText recognises a text by its first
            // character.
            out.push_back(line.substr(i, end + 1 - i));
            i = end + 1;
        } else {
            size_t j = i;
            // A quote inside a word does not open a text: arg="a b" becomes the two fields arg="a
            // and b".
            while (j < n && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '#')
                j++;
            out.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

int DataFail(const std::string& file, int line, const std::string& msg) {
    fprintf(stderr, "halvoran_gen: %s:%d: %s\n", file.c_str(), line, msg.c_str());
    return 0;
}

int ReadDataLines(const std::string& dataDir, const std::string& file, std::vector<DataLine>* out) {
    out->clear();
    std::ifstream in(dataDir + "/" + file);
    if (!in) {
        fprintf(stderr, "halvoran_gen: cannot read %s/%s\n", dataDir.c_str(), file.c_str());
        return 0;
    }
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Counted before blank and comment lines are dropped, so messages give the line as an
        // editor shows it.
        line++;
        int ok;
        DataLine d = {line, SplitFields(text, &ok), ""};
        if (!ok) return DataFail(file, line, "unterminated quote");
        if (!d.f.empty()) out->push_back(d);
    }
    return 1;
}

int IsText(const std::string& f) {
    return f.size() >= 2 && f[0] == '"';
}

// Call it only on a field that passed IsText, which guarantees the two characters removed here; a
// bare pair of quotes gives an empty text.
std::string TextOf(const std::string& f) {
    return f.substr(1, f.size() - 2);
}

int ParseInt(const std::string& s, int* v) {
    // Nine characters at most, sign included, so the value stays within 999999999 and the cast to
    // int loses nothing.
    if (s.empty() || s.size() > 9) return 0;
    char* end = nullptr;
    long n = strtol(s.c_str(), &end, 10);
    // Anything left after the digits fails the whole field, so "12x" is not read as 12.
    if (*end != 0) return 0;
    *v = (int)n;
    return 1;
}

int ParseNumber(const std::string& s, double* v) {
    if (s.empty() || s.size() > 16) return 0;
    char* end = nullptr;
    double n = strtod(s.c_str(), &end);
    // strtod accepts the word "nan"; n == n is false for that value alone, so it is refused.
    if (*end != 0 || !(n == n)) return 0;
    *v = n;
    return 1;
}

int ParsePair(const std::string& s, char sep, int* a, int* b) {
    size_t p = s.find(sep, 1);  // a leading '-' belongs to the first number
    if (p == std::string::npos) return 0;
    return ParseInt(s.substr(0, p), a) && ParseInt(s.substr(p + 1), b);
}

int ParseInts(const std::string& s, std::vector<int>* v) {
    v->clear();
    size_t start = 0;
    for (;;) {
        size_t p = s.find(',', start);
        int n;
        // An empty piece, as in "1,,2" or after a trailing comma, is refused by ParseInt. The
        // values before it are then still in v.
        if (!ParseInt(s.substr(start, p == std::string::npos ? std::string::npos : p - start), &n))
            return 0;
        v->push_back(n);
        if (p == std::string::npos) return 1;
        start = p + 1;
    }
}

int ParseNumbers(const std::string& s, std::vector<double>* v) {
    v->clear();
    size_t start = 0;
    for (;;) {
        size_t p = s.find(',', start);
        double n;
        if (!ParseNumber(s.substr(start, p == std::string::npos ? std::string::npos : p - start), &n))
            return 0;
        v->push_back(n);
        if (p == std::string::npos) return 1;
        start = p + 1;
    }
}

int ParseBox(const std::string& s, AvtBox* box) {
    std::vector<int> v;
    // Exactly six values are needed, in the field order of AvtBox. Their ranges are checked later,
    // when PutBox writes them.
    if (!ParseInts(s, &v) || v.size() != 6) return 0;
    *box = AvtBox{v[0], v[1], v[2], v[3], v[4], v[5]};
    return 1;
}

int SplitOption(const std::string& s, std::string* name, std::string* value) {
    // Splits at the first '=', so "a=b=c" gives the name "a" and the value "b=c". An empty name is
    // refused, an empty value is not.
    size_t p = s.find('=');
    if (p == std::string::npos || p == 0) return 0;
    *name = s.substr(0, p);
    *value = s.substr(p + 1);
    return 1;
}
