// A save cut short (a copy that stopped early, a full card, a crash of the file system): SQLite
// reads the missing tail of a short last page as zeros, so without a check the last value on
// that page comes back with zero bytes in place of its last characters, and the game would
// take it for the saved one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "PrefStoreFixture.h"
#include "engine/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using engine::testing::ErrorLines;
using engine::testing::PrefStoreFile;
using engine::testing::ReadBytes;
using engine::testing::Write;
using engine::testing::WriteBytes;
using Save = std::map<std::string, PrefStore::Value>;

// A few values: the table fits its first page and the key index comes last in the file.
Save SmallSave() {
    return {{"Coins", 120}, {"Looks", std::string("Bay,Grey,Palomino")}, {"Level", 4}};
}

// Enough rows to split the table: the file ends in a page of table rows, whose first row sits
// at the very end of the page.
Save LargeSave() {
    Save save;
    for (int i = 1; i <= 80; ++i) {
        save.emplace("Key" + std::to_string(i), "value number " + std::to_string(i) +
                                                    " of the save, long enough to fill pages");
    }
    save.emplace("Coins", 5000);
    save.emplace("Diary", std::string(9000, 'd') + "end");  // spills onto overflow pages
    return save;
}

// One long value whose overflow pages end the file, after the table and its index.
Save OverflowSave() {
    return {{"Coins", 7}, {"Diary", std::string(9000, 'd') + "end"}};
}

struct CutCase {
    const char* name;
    Save (*save)();
    // Bytes kept, from the size of the whole file.
    std::uintmax_t (*keep)(std::uintmax_t size);
    bool recovered;  // every value comes back (else none does)
};

constexpr std::uintmax_t kPage = 4096;

const CutCase kCutCases[] = {
    {"LargeLastByte", LargeSave, [](std::uintmax_t n) { return n - 1; }, false},
    {"LargeHalfOfLastPage", LargeSave, [](std::uintmax_t n) { return n - kPage / 2; }, false},
    {"LargeLastPageWhole", LargeSave, [](std::uintmax_t n) { return n - kPage; }, false},
    {"LargeHalfTheFile", LargeSave, [](std::uintmax_t n) { return n / 2 + 7; }, false},
    {"LargeIntoSecondPage", LargeSave, [](std::uintmax_t) { return kPage + 10; }, false},
    {"LargeFirstPageOnly", LargeSave, [](std::uintmax_t) { return kPage; }, false},
    {"LargeHeaderOnly", LargeSave, [](std::uintmax_t) { return std::uintmax_t{100}; }, false},
    {"LargeIntoTheHeader", LargeSave, [](std::uintmax_t) { return std::uintmax_t{50}; }, false},
    {"LargeOneByte", LargeSave, [](std::uintmax_t) { return std::uintmax_t{1}; }, false},
    // The key index is the last page; the table's own pages are whole.
    {"SmallLastByte", SmallSave, [](std::uintmax_t n) { return n - 1; }, true},
    {"SmallHalfOfLastPage", SmallSave, [](std::uintmax_t n) { return n - kPage / 2; }, true},
    {"SmallLastPageWhole", SmallSave, [](std::uintmax_t n) { return n - kPage; }, true},
    {"SmallIntoTableRows", SmallSave, [](std::uintmax_t) { return 2 * kPage - 1; }, false},
    // A missing overflow page is an error for SQLite, not zeros: the long value is not kept.
    {"OverflowLastByte", OverflowSave, [](std::uintmax_t n) { return n - 1; }, false},
    {"OverflowLastPageWhole", OverflowSave, [](std::uintmax_t n) { return n - kPage; }, false},
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefStoreCutShort : public PrefStoreFile, public ::testing::WithParamInterface<CutCase> {
protected:
    // Writes `save` through the store and closes it, so the file holds every row.
    void MakeSave(const Save& save) {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        for (const auto& [key, value] : save)
            Write(store, key, value);
        store.Close();
        ASSERT_FALSE(fs::exists(path_.string() + "-wal"));
        ASSERT_EQ(ErrorLines(log_), std::vector<std::string>{});
    }
};

TEST_P(PrefStoreCutShort, NeverTakesAChangedValueAndKeepsTheDamagedFile) {
    const Save save = GetParam().save();
    MakeSave(save);
    const std::uintmax_t size = fs::file_size(path_);
    ASSERT_EQ(size % kPage, 0u);
    const std::uintmax_t keep = GetParam().keep(size);
    ASSERT_LT(keep, size);
    fs::resize_file(path_, keep);
    const std::string damaged = ReadBytes(path_);

    PrefStore store(log_);
    EXPECT_TRUE(store.Open(path_.string()));
    for (const auto& [key, value] : save) {
        const PrefStore::Value* read = store.Find(key);
        if (read) {
            EXPECT_EQ(*read, value) << key << " reads back changed";
        }
        EXPECT_EQ(read != nullptr, GetParam().recovered) << key;
    }
    EXPECT_EQ(store.Size(), GetParam().recovered ? save.size() : 0u);

    const std::vector<std::string> errors = ErrorLines(log_);
    ASSERT_EQ(errors.size(), 1u) << "the damage is logged once";
    EXPECT_NE(errors[0].find(path_.string()), std::string::npos) << errors[0];
    const std::vector<fs::path> moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), damaged);
    EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];

    // What was kept is a sound save again, written to the new file.
    store.SetInt("After", 1);
    store.Close();
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(again.Size(), store.Size());
    EXPECT_EQ(again.GetInt("After"), 1);
    EXPECT_EQ(ErrorLines(log_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreCutShort, ::testing::ValuesIn(kCutCases),
                         [](const auto& test) { return std::string(test.param.name); });

// An emptied file has nothing left to read or to damage: it is a new save.
TEST_F(PrefStoreFile, SaveCutToNothingIsANewSave) {
    {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        store.SetInt("Coins", 3);
    }
    fs::resize_file(path_, 0);
    PrefStore store(log_);
    EXPECT_TRUE(store.Open(path_.string()));
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
}

}  // namespace
