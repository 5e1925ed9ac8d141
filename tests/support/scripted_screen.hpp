#pragma once
// Shared helpers for dialogue tests: a fixture that installs the scripted backend, and ways to
// read the screen back as text and attributes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"

namespace kelvaro::testing {

// Text of n cells from (row, col); rows and columns from 1.
std::string row_text(int row, int col, int n);
// The whole row, trailing blanks dropped.
std::string row_trimmed(int row);
// n cells from (row, col), trailing blanks dropped.
std::string row_trimmed(int row, int col, int n);
std::uint8_t attr_at(int row, int col);
std::uint8_t char_at(int row, int col);
// Every cell set to ch in attr, so that whatever a routine draws or leaves stands out.
void fill_screen(std::uint8_t ch, std::uint8_t attr);
// The whole screen as 25 lines of 80 characters, codes outside printable ASCII shown as '?',
// for failure messages.
std::string screen_dump();

// A test on a script installed as the machine's backend; Backend may be a ScriptedBackend that
// also acts on what the dialogue does.
template <typename Backend>
class ScriptedTestOn : public ::testing::Test {
protected:
    void SetUp() override { platform::install(&script); }
    void TearDown() override { platform::install(nullptr); }

    Backend script;
};

using ScriptedTest = ScriptedTestOn<platform::scripted::ScriptedBackend>;

}  // namespace kelvaro::testing
