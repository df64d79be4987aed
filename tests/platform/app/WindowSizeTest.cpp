// The --window WxH option.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/WindowSize.h"

namespace app {
namespace {

// A size of nullopt means that the text must be refused.
struct SizeCase {
    std::string text;
    std::optional<WindowSize> size;
    // Prints the text in quotes, so that an empty one or a leading blank can be seen in a failure
    // message.
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class WindowSizeText : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeText, ParsesOnlyTwoPositiveSides) {
    EXPECT_EQ(ParseWindowSize(GetParam().text), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WindowSizeText,
    ::testing::Values(
        SizeCase{"1280x720", WindowSize{1280, 720}}, SizeCase{"800X600", WindowSize{800, 600}},
        SizeCase{"1x7680", WindowSize{1, 7680}}, SizeCase{"7680x4320", WindowSize{7680, 4320}},
        SizeCase{"4320x7680", WindowSize{4320, 7680}}, SizeCase{"7680x4321", std::nullopt},
        SizeCase{"7681x100", std::nullopt}, SizeCase{"16384x16384", std::nullopt},
        SizeCase{"640", std::nullopt}, SizeCase{"0x480", std::nullopt},
        SizeCase{"-640x480", std::nullopt}, SizeCase{"640x", std::nullopt},
        SizeCase{"x480", std::nullopt}, SizeCase{"640x480x2", std::nullopt},
        SizeCase{" 640x480", std::nullopt}, SizeCase{"", std::nullopt}));

}  // namespace
}  // namespace app
