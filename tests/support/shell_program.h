// shell_program.h - a fixture for tests that run the desktop shell `halvoran` as a
// program: the shell built beside the tests (the test is skipped without it) and a
// scratch directory of the test's own, removed afterwards.
#ifndef HALVORAN_TESTS_SHELL_PROGRAM_H
#define HALVORAN_TESTS_SHELL_PROGRAM_H

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "support/test_support.h"

class ShellProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell = ShellProgramPath();
        if (shell.empty()) GTEST_SKIP() << "no shell built beside the tests";
        char tmpl[] = "/tmp/halvoran-shell-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        tmp = tmpl;
    }

    void TearDown() override {
        if (tmp.empty()) return;
        std::string cmd = "rm -rf '" + tmp + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << tmp;
    }

    // The shell's command with its own data directory, before the test's arguments.
    std::string ShellCommand() const { return "'" + shell + "' --data-dir '" + tmp + "/data' "; }
    std::string Path(const std::string& name) const { return tmp + "/" + name; }

    std::string shell, tmp;
};

#endif
