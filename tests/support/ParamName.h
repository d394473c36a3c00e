#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

// `text` as a test name: its runs of letters and digits joined by '_' ("5 times, 0.25 s" ->
// "5_times_0_25_s"); "row<index>" when it has none.
inline std::string readableName(const std::string& text, size_t index) {
    std::string name;
    bool gap = false;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            if (gap && !name.empty()) name += '_';
            name += static_cast<char>(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "row" + std::to_string(index) : name;
}

// Name generator for INSTANTIATE_TEST_SUITE_P: each row is named after how it prints (its
// PrintTo), so a test's name says which row it runs.
struct PrintedName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return readableName(::testing::PrintToString(info.param), info.index);
    }
};

}  // namespace testsupport
