// content_gen.h - running the content generator on a changed copy of the design
// data, for the content tests that check what the generator refuses (they have
// HALVORAN_CONTENT_DIR, the source tree's content folder).
#ifndef HALVORAN_TESTS_CONTENT_GEN_H
#define HALVORAN_TESTS_CONTENT_GEN_H

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.h"

// The generator the build made; "" when there is none.
inline std::string GeneratorPath() {
    std::string gen = std::string(EngGetResourceRoot()) + "/content/halvoran_gen";
    return std::filesystem::exists(gen) ? gen : "";
}

// Copies the design data into work + "data", replaces the first `from` in `file`
// by `to` and runs the generator on it; its exit status, with its messages in
// *messages; -1 when `file` does not hold `from`.
inline int RunGeneratorOnChangedData(const std::string& work, const std::string& file, const std::string& from,
                                     const std::string& to, std::string* messages) {
    std::string data = work + "data";
    std::filesystem::remove_all(data);
    std::filesystem::copy(std::string(HALVORAN_CONTENT_DIR) + "/data", data, std::filesystem::copy_options::recursive);
    std::stringstream text;
    text << std::ifstream(data + "/" + file).rdbuf();
    std::string lines = text.str();
    size_t at = lines.find(from);
    if (at == std::string::npos) return -1;
    lines.replace(at, from.size(), to);
    std::ofstream(data + "/" + file, std::ios::trunc) << lines;

    std::string err = work + "gen.err";
    std::string cmd = "'" + GeneratorPath() + "' '" + work + "out' --data '" + data + "' 2> '" + err + "'";
    int status = system(cmd.c_str());
    std::stringstream msg;
    msg << std::ifstream(err).rdbuf();
    *messages = msg.str();
    return status;
}

// A change to one design data file that the generator must refuse with `message`.
struct DataChange {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
};
inline void ExpectGeneratorRefuses(const std::string& work, const DataChange& c) {
    std::string messages;
    int status = RunGeneratorOnChangedData(work, c.file, c.from, c.to, &messages);
    ASSERT_NE(status, -1) << c.file << " does not hold " << c.from;
    EXPECT_NE(status, 0) << c.to;
    EXPECT_NE(messages.find(c.message), std::string::npos) << c.to << ": " << messages;
}

#endif
