// The script language's page stays true to the player: every step is documented, and the
// worked example is the real playthrough the tests run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frontend/headless/CoreSteps.h"

namespace frontend::headless {
namespace {

// Reads the bytes unchanged, with no newline translation; a file that cannot be opened gives an
// empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kDocs = std::string(MEADOW_SOURCE_DIR) + "/docs/playthrough-scripts.md";

TEST(PlaythroughDocs, DocumentEveryStep) {
    const std::string docs = Slurp(kDocs);
    ASSERT_FALSE(docs.empty()) << kDocs;
    for (const std::string& name : CoreSteps().Names()) {
        // The pattern matches a table cell that opens with the step's name in backticks; the
        // closing backtick is left out, so arguments may follow the name.
        EXPECT_NE(docs.find("| `" + name), std::string::npos) << name << " is not documented";
    }
}

TEST(PlaythroughDocs, WorkedExampleIsTheRealScript) {
    const std::string docs = Slurp(kDocs);
    const std::string name = "scripts/main_menu_to_modes.script";
    const std::size_t mention = docs.find("`" + name + "`, played by the tests");
    ASSERT_NE(mention, std::string::npos);
    const std::size_t open = docs.find("```text\n", mention);
    ASSERT_NE(open, std::string::npos);
    // Skips the 8 characters of the opening fence: three backticks, "text" and the newline.
    const std::size_t begin = open + 8;
    const std::size_t close = docs.find("```", begin);
    ASSERT_NE(close, std::string::npos);
    // The excerpt keeps the newline before the closing fence, so it must equal the script byte for
    // byte, including its final newline.
    EXPECT_EQ(docs.substr(begin, close - begin),
              Slurp(std::string(MEADOW_SOURCE_DIR) + "/" + name));
}

}  // namespace
}  // namespace frontend::headless
