/*
 * Checks how StringHelper cuts text into pieces, with one table for the first brace group and one
 * for a separator. Both table tests start from a vector that already holds "kept", so a call that
 * cleared its output instead of appending would fail. A separate test makes two calls in a row on
 * one vector.
 */
#include "myutils/StringHelper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

struct BraceCase {
    std::string text;
    bool ok;
    Items items;
};

// gtest finds this overload through the argument's namespace, so it has to stay beside BraceCase;
// it names a failing row by its text.
void PrintTo(const BraceCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SplitWithFormTable : public ::testing::TestWithParam<BraceCase> {};

TEST_P(SplitWithFormTable, ReadsTheFirstBraceGroup) {
    const BraceCase& c = GetParam();
    Items out{"kept"};
    // Refused rows such as "abc" list no items, so the vector must come back as just "kept".
    EXPECT_EQ(StringHelper::splitWithForm(c.text, &out), c.ok);
    Items expected{"kept"};
    expected.insert(expected.end(), c.items.begin(), c.items.end());
    EXPECT_EQ(out, expected);
}

// "{,}" gives two empty pieces but "{}" is refused, and so is a second brace opened before the
// first closes, as in "{a{b}".
INSTANTIATE_TEST_SUITE_P(
    StringHelper, SplitWithFormTable,
    ::testing::Values(BraceCase{"", false, {}}, BraceCase{"abc", false, {}},
                      BraceCase{"{}", false, {}}, BraceCase{"}a{", false, {}},
                      BraceCase{"{a{b}", false, {}}, BraceCase{"{a", false, {}},
                      BraceCase{"a}", false, {}}, BraceCase{"{a,b}", true, {"a", "b"}},
                      BraceCase{"{a,,b}", true, {"a", "", "b"}},
                      BraceCase{"{a,b,}", true, {"a", "b", ""}}, BraceCase{"{,}", true, {"", ""}},
                      BraceCase{"x{a}y", true, {"a"}}, BraceCase{"{a}{b}", true, {"a"}},
                      BraceCase{"{ a, b }", true, {" a", " b "}},
                      BraceCase{"{face_eye_l,face_eye_r}", true, {"face_eye_l", "face_eye_r"}}));

TEST(StringHelper, SplitWithFormAppendsEachResultAfterTheLast) {
    Items out;
    ASSERT_TRUE(StringHelper::splitWithForm("{a,b}", &out));
    ASSERT_TRUE(StringHelper::splitWithForm("{c}", &out));
    EXPECT_EQ(out, (Items{"a", "b", "c"}));
}

struct SplitCase {
    std::string text;
    std::string separator;
    Items pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" by \"" << c.separator << '"';
}

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, KeepsEmptyPieces) {
    const SplitCase& c = GetParam();
    Items out{"kept"};
    StringHelper::split(c.text, c.separator, &out);
    Items expected{"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(out, expected);
}

// Matches are taken from the left without overlap: "a:::b" by "::" leaves ":b". An empty separator
// gives the text back whole.
INSTANTIATE_TEST_SUITE_P(
    StringHelper, SplitTable,
    ::testing::Values(SplitCase{"", ",", {""}}, SplitCase{"a,b", ",", {"a", "b"}},
                      SplitCase{",", ",", {"", ""}}, SplitCase{"a,,b,", ",", {"a", "", "b", ""}},
                      SplitCase{"no separator", ",", {"no separator"}},
                      SplitCase{"a::b:c", "::", {"a", "b:c"}},
                      SplitCase{"a:::b", "::", {"a", ":b"}}, SplitCase{"abc", "", {"abc"}}));

}  // namespace
