// textdata.h - the line format every design data file shares: '#' starts a
// comment, fields are separated by blanks, a field in double quotes may hold
// blanks (kept with its quotes so that texts are told from words), and options
// are written name=value.
#ifndef HALVORAN_CONTENT_TEXTDATA_H
#define HALVORAN_CONTENT_TEXTDATA_H

#include <string>
#include <vector>

#include "writer/avtwriter.h"

struct DataLine {
    int line;                    // 1-based, for messages
    std::vector<std::string> f;  // the fields
    std::string src;             // the file it came from when spliced in; empty: the file read
};

// The non-empty lines of a data file; 0 (with a message) when it cannot be read or
// a quote is not closed.
int  ReadDataLines(const std::string& dataDir, const std::string& file, std::vector<DataLine>* out);
int  DataFail(const std::string& file, int line, const std::string& msg);  // prints, returns 0

int  IsText(const std::string& f);          // a quoted field
std::string TextOf(const std::string& f);   // its text without the quotes
int  ParseInt(const std::string& s, int* v);                     // whole decimal, signed
int  ParseNumber(const std::string& s, double* v);               // decimal with a fraction
int  ParsePair(const std::string& s, char sep, int* a, int* b);  // "AxB", "A,B"
int  ParseInts(const std::string& s, std::vector<int>* v);       // "a,b,c"
int  ParseNumbers(const std::string& s, std::vector<double>* v); // "1.5,-2,3"
int  ParseBox(const std::string& s, AvtBox* box);                // "X,Y,W,H,Z,D"
// Splits "name=value"; 0 when there is no '='.
int  SplitOption(const std::string& s, std::string* name, std::string* value);

#endif
