// The script language: which lines parse into which steps, and the message and line number
// each bad line gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/CoreSteps.h"
#include "frontend/headless/ScriptParser.h"
#include "frontend/headless/Tokenizer.h"

namespace frontend::headless {
namespace {

// The step is the full name in the table, so for a two-word step such as "wait-until scene" the
// second word belongs to the name and not to the arguments.
struct GoodLine {
    std::string line;
    std::string step;
    std::vector<std::string> args;
    friend void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.line; }
};

class GoodLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, ParsesIntoTheStepAndItsArguments) {
    const GoodLine& c = GetParam();
    const ParsedScript parsed = ParseScript(c.line, "t.script", CoreSteps());
    // Stops the test here on an error, because reading the first step below needs a script that
    // has one. The message is built just when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(parsed.ok()) << FormatError("t.script", parsed.errors.front());
    ASSERT_EQ(parsed.script.steps.size(), 1u);
    const Step& step = parsed.script.steps.front();
    EXPECT_EQ(step.kind->name, c.step);
    // Arguments are compared as the words of the line, with quotes and escapes removed but numbers
    // left as typed: "+0.5" keeps its plus sign.
    EXPECT_EQ(step.args.words(), c.args);
    EXPECT_EQ(step.line, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GoodLineTest,
    ::testing::Values(
        GoodLine{"wait 1.5", "wait", {"1.5"}}, GoodLine{"wait 0", "wait", {"0"}},
        GoodLine{"frame 0.05", "frame", {"0.05"}}, GoodLine{"frame 1e-3", "frame", {"1e-3"}},
        GoodLine{"frame 0.3333333", "frame", {"0.3333333"}},
        GoodLine{"wait-until scene Modes", "wait-until scene", {"Modes"}},
        GoodLine{"wait-until log \"Scene loaded\" 5", "wait-until log", {"Scene loaded", "5"}},
        GoodLine{"wait-until active Late 0.5", "wait-until active", {"Late", "0.5"}},
        GoodLine{"click \"Play now\"", "click", {"Play now"}},
        GoodLine{"click #1", "click", {"#1"}},
        GoodLine{
            R"(type NameField "say \"hi\" \\ bye")", "type", {"NameField", R"(say "hi" \ bye)"}},
        GoodLine{"type NameField \"\"", "type", {"NameField", ""}},
        GoodLine{"\t key\tEscape  ", "key", {"Escape"}}, GoodLine{"tap Lamp", "tap", {"Lamp"}},
        GoodLine{"joystick -1 +0.5 2", "joystick", {"-1", "+0.5", "2"}},
        GoodLine{"walk-to Barn", "walk-to", {"Barn"}},
        GoodLine{"walk-to Barn 12", "walk-to", {"Barn", "12"}},
        GoodLine{"set-pref TotalScore int -5", "set-pref", {"TotalScore", "int", "-5"}},
        GoodLine{"set-pref Volume float 7.5e-1", "set-pref", {"Volume", "float", "7.5e-1"}},
        GoodLine{"set-pref Name string \"A B\"", "set-pref", {"Name", "string", "A B"}},
        GoodLine{"delete-pref T", "delete-pref", {"T"}},
        GoodLine{"advance-clock 86400", "advance-clock", {"86400"}},
        GoodLine{"restart", "restart", {}}, GoodLine{"seed 4294967295", "seed", {"4294967295"}},
        GoodLine{"set-clock \"2027-01-03 04:40:12\"", "set-clock", {"2027-01-03 04:40:12"}},
        GoodLine{"expect scene MainMenu", "expect scene", {"MainMenu"}},
        GoodLine{"expect pref m 3", "expect pref", {"m", "3"}},
        GoodLine{"expect no-pref T", "expect no-pref", {"T"}},
        GoodLine{"expect log \"a b\"", "expect log", {"a b"}},
        GoodLine{"expect active Canvas/PlayButton", "expect active", {"Canvas/PlayButton"}},
        GoodLine{"expect inactive HiddenPanel", "expect inactive", {"HiddenPanel"}},
        GoodLine{"expect text SceneName \"Main Menu\"", "expect text", {"SceneName", "Main Menu"}},
        GoodLine{"expect timescale 0.5", "expect timescale", {"0.5"}}));

// The message is the part after "t.script:4: ", so the rows do not repeat the file and line.
struct BadLine {
    std::string line;
    std::string message;
    friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }
};

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

// The bad line sits on line 4, after a comment, a blank line and a good step.
TEST_P(BadLineTest, IsReportedWithItsLineAndMessage) {
    // The good steps around the bad line must add no errors of their own, which is why exactly one
    // error is required. The "restart" after it shows that one bad line, even one with an open
    // quote, does not spill into the next.
    const BadLine& c = GetParam();
    const ParsedScript parsed = ParseScript("# a playthrough\n\nwait 1\n" + c.line + "\nrestart\n",
                                            "t.script", CoreSteps());
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(FormatError(parsed.script.file, parsed.errors.front()), "t.script:4: " + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BadLineTest,
    ::testing::Values(
        BadLine{"jump 3", R"(unknown step "jump")"},
        BadLine{"expect colour red",
                R"(unknown step "expect colour"; expect takes one of: active, ad-showing, fill, )"
                "inactive, interactable, log, log-count, material, no-ad, no-banner, no-pref, "
                "not-interactable, "
                "pref, scene, sprite, text, texture, timescale"},
        BadLine{"wait-until",
                R"("wait-until" needs one of: active, ad-showing, fill, interactable, log, )"
                "log-count, no-banner, not-interactable, scene"},
        BadLine{"wait", "wait takes SECONDS, got 0 arguments"},
        BadLine{"wait 1 2", "wait takes SECONDS, got 2 arguments"},
        BadLine{"restart now", "restart takes no arguments, got 1"},
        BadLine{"wait-until scene", "wait-until scene takes NAME [TIMEOUT], got 0 arguments"},
        BadLine{"set-pref T int", "set-pref takes KEY int|float|string VALUE, got 2 arguments"},
        BadLine{"walk-to Barn 3 4", "walk-to takes NAME [TIMEOUT], got 3 arguments"},
        BadLine{"wait soon", R"(wait: SECONDS is not a number: "soon")"},
        BadLine{"wait 1.5s", R"(wait: SECONDS is not a number: "1.5s")"},
        BadLine{"wait nan", R"(wait: SECONDS is not a number: "nan")"},
        BadLine{"wait -1", R"(wait: SECONDS must not be negative: "-1")"},
        BadLine{"wait-until scene Modes -3",
                R"(wait-until scene: TIMEOUT must not be negative: "-3")"},
        BadLine{"frame", "frame takes SECONDS, got 0 arguments"},
        BadLine{"frame -0.1", R"(frame: SECONDS must not be negative: "-0.1")"},
        BadLine{"frame 0", R"(frame: SECONDS must be more than 0 and at most 0.333333 (the )"
                           R"(engine's longest step): "0")"},
        BadLine{"frame 1e-50", R"(frame: SECONDS must be more than 0 and at most 0.333333 (the )"
                               R"(engine's longest step): "1e-50")"},
        BadLine{"frame 0.34", R"(frame: SECONDS must be more than 0 and at most 0.333333 (the )"
                              R"(engine's longest step): "0.34")"},
        BadLine{"advance-clock -60", R"(advance-clock: SECONDS must not be negative: "-60")"},
        BadLine{"advance-clock 1e12",
                R"(advance-clock: SECONDS must be at most 3153600000 (a century): "1e12")"},
        BadLine{"press cammove 0.5", "press: X and Y come together"},
        BadLine{"press cammove 2 0", R"(press: X must lie between -1 and 1: "2")"},
        BadLine{"seed -1", R"(seed: N is a whole number from 0 to 4294967295: "-1")"},
        BadLine{"seed 4294967296",
                R"(seed: N is a whole number from 0 to 4294967295: "4294967296")"},
        BadLine{"seed 1.5", R"(seed: N is a whole number from 0 to 4294967295: "1.5")"},
        BadLine{
            "set-clock \"2025-02-30 09:00:00\"",
            R"(set-clock: TIME is a local time like "2025-06-02 09:00:00": "2025-02-30 09:00:00")"},
        BadLine{"set-clock tomorrow",
                R"(set-clock: TIME is a local time like "2025-06-02 09:00:00": "tomorrow")"},
        BadLine{"joystick 2 0 1", R"(joystick: X must lie between -1 and 1: "2")"},
        BadLine{"joystick 0 0 -1", R"(joystick: SECONDS must not be negative: "-1")"},
        BadLine{"expect timescale fast", R"(expect timescale: VALUE is not a number: "fast")"},
        BadLine{"set-pref T bool 1", R"(set-pref: TYPE must be one of int, float, string: "bool")"},
        BadLine{"set-pref T int 1.5", R"(set-pref: VALUE is not a 32-bit int: "1.5")"},
        BadLine{"set-pref T int 3000000000",
                R"(set-pref: VALUE is not a 32-bit int: "3000000000")"},
        BadLine{"set-pref T float lots", R"(set-pref: VALUE is not a float: "lots")"},
        BadLine{"click \"Play", "column 7: unterminated quote"},
        BadLine{"click \"Play\\\"", "column 7: unterminated quote"},
        BadLine{R"(type Field "a\nb")", R"(column 14: unknown escape \n (only \" and \\))"},
        BadLine{"click Pl\"ay\"", "column 9: a quote inside a word (quote the whole word)"},
        BadLine{"click \"Play\"now", "column 12: a closing quote must end the word"}));

// What a recording writes reads back as the word it wrote: plain where it can be, else quoted.
struct QuotedCase {
    std::string word;
    std::string written;
};
class QuotedWord : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedWord, ReadsBackAsTheSameWord) {
    const std::string written = Quoted(GetParam().word);
    EXPECT_EQ(written, GetParam().written);
    const Tokens tokens = Tokenize("type Field " + written);
    ASSERT_TRUE(tokens.ok()) << tokens.error;
    EXPECT_EQ(tokens.words, (std::vector<std::string>{"type", "Field", GetParam().word}));
}

INSTANTIATE_TEST_SUITE_P(Words, QuotedWord,
                         ::testing::Values(QuotedCase{"playbtn", "playbtn"},
                                           QuotedCase{"Canvas/Ok", "Canvas/Ok"},
                                           QuotedCase{"-0.5", "-0.5"}, QuotedCase{"", R"("")"},
                                           QuotedCase{"Play now", R"("Play now")"},
                                           QuotedCase{"tab\there", "\"tab\there\""},
                                           QuotedCase{R"(say "hi")", R"("say \"hi\"")"},
                                           QuotedCase{R"(back\slash)", R"("back\\slash")"},
                                           QuotedCase{"#1", R"("#1")"}, QuotedCase{"Zoë", "Zoë"}));

TEST(ScriptParser, ReportsEveryBadLineNotJustTheFirst) {
    const ParsedScript parsed =
        ParseScript("wait x\nrestart\njump\nexpect scene A\nwait -2\n", "t.script", CoreSteps());
    ASSERT_EQ(parsed.errors.size(), 3u);
    EXPECT_EQ(parsed.errors[0].line, 1);
    EXPECT_EQ(parsed.errors[1].line, 3);
    EXPECT_EQ(parsed.errors[2].line, 5);
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const ParsedScript parsed =
        ParseScript("\xEF\xBB\xBFwait 1\r\n# comment\r\n\r\n   # indented comment\n  restart  \r\n",
                    "t.script", CoreSteps());
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.script.steps.size(), 2u);
    EXPECT_EQ(parsed.script.steps[0].line, 1);
    // The stored source is the trimmed line, without the mark, the carriage return or the blanks
    // around it; it is what a failing step is shown with.
    EXPECT_EQ(parsed.script.steps[0].source, "wait 1");
    EXPECT_EQ(parsed.script.steps[1].line, 5);
    EXPECT_EQ(parsed.script.steps[1].source, "restart");
}

// A script that checks nothing would otherwise count as passed. The error concerns the script as a
// whole, so its message has no line number.
TEST(ScriptParser, AScriptWithoutStepsIsBad) {
    const ParsedScript parsed = ParseScript("# nothing to do\n\n", "t.script", CoreSteps());
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(FormatError("t.script", parsed.errors.front()), "t.script: the script has no steps");
}

TEST(ScriptParser, AMissingFileIsOneErrorAboutTheFile) {
    const ParsedScript parsed = LoadScript("/no/such/dir/x.script", CoreSteps());
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors.front().line, 0);
    EXPECT_NE(FormatError(parsed.script.file, parsed.errors.front())
                  .find("/no/such/dir/x.script: cannot read the script"),
              std::string::npos);
}

// New steps come from the table alone: an added kind parses, with its optional argument
// checked like any other.
TEST(ScriptParser, AcceptsStepsAddedToTheTable) {
    // A copy, so the added step stays out of the core table that other tests parse with.
    StepTable table = CoreSteps();
    // The action here just passes, since this test parses the script and does not play it.
    table.Add({"honk",
               {Arg::Optional(Arg::Number("TIMES"))},
               [](ScriptPlayer&, const StepArgs&) { return StepResult::Pass(); },
               {}});
    const ParsedScript parsed = ParseScript("honk\nhonk 3\nhonk loud\n", "t.script", table);
    // Only the third line is wrong: the first leaves out the optional TIMES, the second gives a
    // valid number, and "loud" is refused with the argument's own name in the message.
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(FormatError("t.script", parsed.errors.front()),
              R"(t.script:3: honk: TIMES is not a number: "loud")");
    // The good steps are kept even though the script has an error, so a caller has to ask ok()
    // before playing them.
    ASSERT_EQ(parsed.script.steps.size(), 2u);
    // Arguments are numbered from 0 without the step's name, so index 0 of "honk 3" is the 3.
    EXPECT_EQ(parsed.script.steps[1].args.Number(0), 3.0);
}

}  // namespace
}  // namespace frontend::headless
