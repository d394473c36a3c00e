/*
 * Runs TextFormat::fill over a table of templates and arguments and compares the whole resulting
 * text, including cases where the two do not match in number or type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/model/TextFormat.h"

namespace {

TEST(TextFormat, FillTable) {
    struct Row {
        std::string tmpl;
        std::vector<FormatArg> args;
        std::string expected;
    };
    // A placeholder without an argument becomes empty and a surplus argument is ignored. Other
    // percent sequences stay as written, and a doubled percent sign is neither shortened nor read
    // as a placeholder.
    const Row rows[] = {
        {"Xin ch\xc3\xa0o %s", {"An"}, "Xin ch\xc3\xa0o An"},
        {"%s c\xc3\xb3 %d v\xc3\xa0ng", {"An", 5}, "An c\xc3\xb3 5 v\xc3\xa0ng"},
        {"%s v\xc3\xa0 %s", {"A"}, "A v\xc3\xa0 "},
        {"%d", {1, 2}, "1"},
        {"%d/%d", {INT64_MAX, INT64_MIN}, "9223372036854775807/-9223372036854775808"},
        {"%s", {std::string("%d %s")}, "%d %s"},  // arguments are not scanned again
        {"100% %x %ld %n %", {"a"}, "100% %x %ld %n %"},
        {"%%s %s", {"a"}, "%%s a"},
        {"%d", {"12 text"}, "12 text"},
        {"%s", {static_cast<const char*>(nullptr)}, ""},
        {"", {"x"}, ""},
        {"NOTIFY_ID_KEY_%d_%d", {42, -7}, "NOTIFY_ID_KEY_42_-7"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tmpl);
        EXPECT_EQ(TextFormat::fill(r.tmpl, r.args), r.expected);
    }
    EXPECT_EQ(TextFormat::fill("%s-%d", {"a", 3}), "a-3");
}

}  // namespace
