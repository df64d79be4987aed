/*
 * Runs PrefStore against real SQLite files and checks what it keeps in memory, what reaches the
 * file and what it logs. Most tests write through one store, then open a second store on the same
 * path, or a plain RawDb connection, to see what the file holds. The tables of cases feed
 * parameterized tests for value types, damaged saves, unusable paths and failing writes. The
 * stores of a test share the fixture's log_, so error counts add up over all of them: a count that
 * stays the same after a reopen means the second store logged no error.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "PrefStoreFixture.h"
#include "engine/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::PrefStore;
using engine::testing::ErrorLines;
using engine::testing::kSchema;
using engine::testing::PrefStoreFile;
using engine::testing::RawDb;
using engine::testing::ReadBytes;
using engine::testing::Rows;
using engine::testing::Write;
using engine::testing::WriteBytes;

// ---------------------------------------------------------------------------------------------
// Types and defaults, in memory and after a reopen from the file
// ---------------------------------------------------------------------------------------------

struct TypeCase {
    // Becomes part of the generated test name, so it must be unique in the table and hold nothing
    // GoogleTest refuses there, such as spaces.
    const char* name;
    std::vector<PrefStore::Value> writes;  // in order; the last one decides the type
    std::optional<std::int32_t> asInt;     // nullopt: reads the default
    std::optional<float> asFloat;
    std::optional<std::string> asString;
};

// Each row expects a value from at most one getter, because a key has one type at a time: after 7
// and then 2.5f, GetFloat gives 2.5 and GetInt gives its default. The zero and empty string rows
// tell a stored value apart from an absent key.
const TypeCase kTypeCases[] = {
    {"Absent", {}, {}, {}, {}},
    {"Int", {42}, 42, {}, {}},
    {"IntZeroIsNotTheDefault", {0}, 0, {}, {}},
    {"IntMin",
     {std::numeric_limits<std::int32_t>::min()},
     std::numeric_limits<std::int32_t>::min(),
     {},
     {}},
    {"IntMax",
     {std::numeric_limits<std::int32_t>::max()},
     std::numeric_limits<std::int32_t>::max(),
     {},
     {}},
    {"Float", {1.5f}, {}, 1.5f, {}},
    {"FloatMax", {std::numeric_limits<float>::max()}, {}, std::numeric_limits<float>::max(), {}},
    {"FloatSubnormal",
     {std::numeric_limits<float>::denorm_min()},
     {},
     std::numeric_limits<float>::denorm_min(),
     {}},
    {"FloatInfinity",
     {-std::numeric_limits<float>::infinity()},
     {},
     -std::numeric_limits<float>::infinity(),
     {}},
    {"String", {std::string("Tiger")}, {}, {}, "Tiger"},
    {"EmptyStringIsNotTheDefault", {std::string()}, {}, {}, ""},
    {"StringWithNul", {std::string("a\0b", 3)}, {}, {}, std::string("a\0b", 3)},
    {"StringUtf8", {std::string("Pferd \xF0\x9F\x90\x8E")}, {}, {}, "Pferd \xF0\x9F\x90\x8E"},
    {"NumericText", {std::string("12")}, {}, {}, "12"},
    {"IntThenFloat", {7, 2.5f}, {}, 2.5f, {}},
    {"FloatThenString", {2.5f, std::string("x")}, {}, {}, "x"},
    {"StringThenInt", {std::string("x"), 9}, 9, {}, {}},
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

// The bool chooses where the values are read: false reads the store that wrote them, true reads a
// second store that loaded the file.
class PrefStoreTypes : public PrefStoreFile,
                       public ::testing::WithParamInterface<std::tuple<TypeCase, bool>> {};

TEST_P(PrefStoreTypes, ReadsTheLastWrittenTypeAndDefaultsOtherwise) {
    const auto& [c, reopen] = GetParam();
    const std::string key = "k";
    PrefStore writer(log_);
    ASSERT_TRUE(writer.Open(path_.string()));
    for (const PrefStore::Value& v : c.writes)
        Write(writer, key, v);

    // Built in both modes, but opened only for the reopened one, so that the reference below can
    // bind to either store.
    PrefStore reader(log_);
    if (reopen) {
        // The writer is closed first, so the values the reader returns can only have come through
        // the file.
        writer.Close();
        ASSERT_TRUE(reader.Open(path_.string()));
    }
    const PrefStore& store = reopen ? reader : writer;

    EXPECT_EQ(store.HasKey(key), !c.writes.empty());
    // Reading with two different defaults tells a stored zero from a missing key: for a stored 0
    // both calls give 0, for an absent key they give 0 and -5.
    EXPECT_EQ(store.GetInt(key), c.asInt.value_or(0));
    EXPECT_EQ(store.GetInt(key, -5), c.asInt.value_or(-5));
    // Plain equality also holds for the infinity and subnormal rows. A NaN row could not pass
    // here, since NaN never equals itself, so NaN has its own test further down.
    EXPECT_EQ(store.GetFloat(key), c.asFloat.value_or(0.0f));
    EXPECT_EQ(store.GetFloat(key, 2.25f), c.asFloat.value_or(2.25f));
    EXPECT_EQ(store.GetString(key), c.asString.value_or(""));
    EXPECT_EQ(store.GetString(key, "fallback"), c.asString.value_or("fallback"));
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
}

// Each case runs twice, under names such as Int_InMemory and Int_Reopened.
INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreTypes,
                         ::testing::Combine(::testing::ValuesIn(kTypeCases), ::testing::Bool()),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "_Reopened" : "_InMemory");
                         });

// ---------------------------------------------------------------------------------------------
// Persistence and the file's layout
// ---------------------------------------------------------------------------------------------

TEST_F(PrefStoreFile, OverwritesAndDeletesSurviveAReopen) {
    {
        // The block destroys this store before the next one opens the file.
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        store.SetInt("TotalScore", 100);
        store.SetFloat("PlayerX", -3.25f);
        store.SetString("PlayerName", "Tiger");
        store.SetInt("TotalScore", 200);
        store.SetString("FreeModeLock", "unlocked");
        store.DeleteKey("FreeModeLock");
        // Deleting a key that was never there must not count as a failure; the empty error list at
        // the end covers it.
        store.DeleteKey("NeverWritten");
    }
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    // TotalScore, PlayerX and PlayerName remain. The second write of TotalScore replaced its row
    // instead of adding one, and FreeModeLock was written and deleted again.
    EXPECT_EQ(store.Size(), 3u);
    EXPECT_EQ(store.GetInt("TotalScore"), 200);
    EXPECT_EQ(store.GetFloat("PlayerX"), -3.25f);
    EXPECT_EQ(store.GetString("PlayerName"), "Tiger");
    EXPECT_FALSE(store.HasKey("FreeModeLock"));
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
}

TEST_F(PrefStoreFile, DeleteAllEmptiesTheFile) {
    {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        store.SetInt("Quest", 4);
        store.SetString("PlayerName", "Tiger");
        store.DeleteAll();
        EXPECT_EQ(store.Size(), 0u);
        // A write after the wipe shows that the store still saves, and that the wipe does not take
        // later keys with it.
        store.SetInt("m", 1);
    }
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    EXPECT_EQ(store.Size(), 1u);
    EXPECT_EQ(store.GetInt("m"), 1);
    EXPECT_FALSE(store.HasKey("Quest"));
}

TEST_F(PrefStoreFile, FileHoldsOnlyThePrefsTableWithTypedRows) {
    {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        store.SetInt("a", 1);
        store.SetFloat("b", 0.5f);
        store.SetString("c", "x");
        // Read while the store is open: every write is already committed.
        RawDb raw(path_);
        // typeof gives the storage class SQLite really used, so a number saved as text would show
        // up here even though Query returns all columns as text. 0.5 has an exact binary form and
        // prints without rounding.
        EXPECT_EQ(raw.Query("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
                  (Rows{{"a", "int", "integer", "1"},
                        {"b", "float", "real", "0.5"},
                        {"c", "string", "text", "x"}}));
        // In write-ahead logging mode a second connection can read the committed rows while the
        // store keeps the file open.
        EXPECT_EQ(raw.Query("PRAGMA journal_mode"), (Rows{{"wal"}}));
    }
    RawDb raw(path_);
    // Names starting with sqlite_ belong to SQLite itself, such as the automatic index behind the
    // text primary key, so they are left out of the comparison.
    EXPECT_EQ(raw.Query("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'"),
              (Rows{{"table", "prefs"}}));
    // The type check is part of the table, so a hand edit cannot slip in another type.
    EXPECT_NE(sqlite3_exec(raw.Handle(), "INSERT INTO prefs VALUES('d', 'bool', 1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
}

TEST_F(PrefStoreFile, HandRepairedRowsLoad) {
    {
        RawDb raw(path_);
        // Retyped by hand: other case, key declared NOT NULL, no type check.
        raw.Exec(
            "CREATE TABLE prefs(key text not null primary key, type text not null, "
            "value not null)");
        // A whole number typed into a float row is still a number.
        raw.Exec(
            "INSERT INTO prefs VALUES('x', 'float', 2), ('q', 'int', -7), "
            "('n', 'string', 'Tiger')");
    }
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    // The row holds the integer 2, as the value column has no declared type that would convert it.
    // The store has to accept an integer in a float row.
    EXPECT_EQ(store.GetFloat("x"), 2.0f);
    EXPECT_EQ(store.GetInt("q"), -7);
    EXPECT_EQ(store.GetString("n"), "Tiger");
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
}

// Each text serves as both key and value, so quoting errors would show in either column.
TEST_F(PrefStoreFile, QuotesAndSqlInKeysAndValuesAreStoredAsPlainText) {
    const std::vector<std::string> texts = {
        "it's",
        "\"; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs; --",
        "?1 :name @x $y",
        "100% _wild_ *",
    };
    {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        for (const std::string& t : texts)
            store.SetString(t, t);
        // Written last: it can only arrive if the table survived the texts before it.
        store.SetInt("after", 1);
    }
    RawDb raw(path_);
    // The query has no ORDER BY, so the rows are compared as a set and their order in the file
    // does not matter.
    std::set<std::vector<std::string>> rows;
    for (auto& row : raw.Query("SELECT key, type, value FROM prefs"))
        rows.insert(row);
    std::set<std::vector<std::string>> expected = {{"after", "int", "1"}};
    for (const std::string& t : texts)
        expected.insert({t, "string", t});
    EXPECT_EQ(rows, expected);

    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    for (const std::string& t : texts)
        EXPECT_EQ(store.GetString(t), t);
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
}

TEST_F(PrefStoreFile, EmptyViewsAreEmptyTextNotNull) {
    {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        // A default string_view has a null data pointer, and SQLite binds a null text pointer as
        // NULL. A NOT NULL value column would refuse that, and a NULL key would make the whole
        // save count as damaged at the next open (see the NullKey case).
        store.SetString("PlayerName", std::string_view{});
        store.SetInt(std::string_view{}, 3);
    }
    // Checked before the reopen, so a refused write shows up here and not as a missing key later.
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    EXPECT_TRUE(store.HasKey("PlayerName"));
    EXPECT_EQ(store.GetString("PlayerName", "fallback"), "");
    EXPECT_EQ(store.GetInt(""), 3);
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
}

TEST_F(PrefStoreFile, EmptyFileIsANewSave) {
    // SQLite takes a file of zero bytes as an empty database, so this must not be handled like a
    // damaged save.
    WriteBytes(path_, "");
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    store.SetInt("a", 1);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(ErrorLines(log_), std::vector<std::string>{});
    // Opened while the first store still holds the file, so this reads what was committed without
    // waiting for a close.
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(again.GetInt("a"), 1);
}

TEST_F(PrefStoreFile, CloseKeepsValuesButStopsWriting) {
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    store.SetInt("a", 1);
    store.Close();
    // Changes memory only. The second store below still finds the 1 that was written before the
    // close.
    store.SetInt("a", 2);
    EXPECT_EQ(store.GetInt("a"), 2);

    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(again.GetInt("a"), 1);
}

TEST_F(PrefStoreFile, EmptyPathIsMemoryOnly) {
    PrefStore store(log_);
    EXPECT_TRUE(store.Open(""));
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // Not even the "save" subfolder may appear. The log must be empty at all levels, not just free
    // of errors.
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_TRUE(log_.Lines().empty());
}

// ---------------------------------------------------------------------------------------------
// Unreadable saves are moved aside
// ---------------------------------------------------------------------------------------------

struct CorruptCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;  // expected in the log line
};

// The connection closes on return, so the file is complete before the test reads its bytes.
void MakeDb(const fs::path& path, const std::string& sql) {
    RawDb raw(path);
    raw.Exec(sql);
}

// A valid table with one good row and one bad one; checks are off so the bad row gets in.
std::function<void(const fs::path&)> WithRow(const std::string& row) {
    return [row](const fs::path& path) {
        MakeDb(path, std::string(kSchema) + "PRAGMA ignore_check_constraints = ON;" +
                         "INSERT INTO prefs VALUES ('good', 'int', 1), " + row + ";");
    };
}

// The number cases sit just past what the type can hold: 2147483648 is one more than the largest
// 32-bit integer, and 1e300 is far above the largest float, about 3.4e38.
const CorruptCase kCorruptCases[] = {
    {"GarbageBytes",
     [](const fs::path& p) {
         // 200 times 24 characters make 4800 bytes without SQLite's file header. The file must not
         // be empty, as that would be a new save.
         std::string bytes;
         for (int i = 0; i < 200; ++i)
             bytes += "this is not a database. ";
         WriteBytes(p, bytes);
     },
     "not a database"},
    {"OtherTableInstead", [](const fs::path& p) { MakeDb(p, "CREATE TABLE settings(k, v);"); },
     "table 'settings'"},
    {"ExtraTable",
     [](const fs::path& p) { MakeDb(p, std::string(kSchema) + "CREATE TABLE extra(x);"); },
     "table 'extra'"},
    {"ExtraView",
     [](const fs::path& p) {
         MakeDb(p, std::string(kSchema) + "CREATE VIEW v AS SELECT key FROM prefs;");
     },
     "view 'v'"},
    {"OtherColumns",
     [](const fs::path& p) { MakeDb(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"); },
     "other columns"},
    {"KeyNotPrimary",
     [](const fs::path& p) {
         MakeDb(p, "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value NOT NULL);");
     },
     "other columns"},
    {"TypeMayBeNull",
     [](const fs::path& p) {
         MakeDb(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value NOT NULL);");
     },
     "other columns"},
    {"UnknownType", WithRow("('a', 'bool', 1)"), "unknown type 'bool'"},
    {"IntAsText", WithRow("('a', 'int', '12')"), "key 'a': 'int' value is not a 32-bit integer"},
    {"IntOutOfRange", WithRow("('a', 'int', 2147483648)"), "'int' value is not a 32-bit integer"},
    {"IntFractional", WithRow("('a', 'int', 1.5)"), "'int' value is not a 32-bit integer"},
    {"FloatNotANumber", WithRow("('a', 'float', 'abc')"), "'float' value is not a 32-bit float"},
    {"FloatOutOfRange", WithRow("('a', 'float', 1e300)"), "'float' value is not a 32-bit float"},
    {"StringAsInt", WithRow("('a', 'string', 5)"), "'string' value is not text"},
    {"StringAsBlob", WithRow("('a', 'string', x'00ff')"), "'string' value is not text"},
    {"NullKey", WithRow("(NULL, 'int', 1)"), "a key is not text"},
    // Found by fuzzing: the rows read, but every write then fails as malformed.
    {"KeyIndexMissesRows",
     [](const fs::path& p) {
         MakeDb(p, std::string(kSchema) + "INSERT INTO prefs VALUES ('TotalScore', 'int', 4200);");
         // The key index is page 3: another key there keeps every page sound, and the index
         // no longer matches its table.
         std::string bytes = ReadBytes(p);
         // Guards the layout the edit relies on: schema, table and key index, one page of 4096
         // bytes each. A failed assertion leaves only this lambda; the test body goes on.
         ASSERT_EQ(bytes.size(), 3u * 4096);
         // Starting at byte 8192 skips the table page, which holds the same text, and finds the
         // copy in the index.
         const std::size_t at = bytes.find("TotalScore", 2 * 4096);
         ASSERT_NE(at, std::string::npos);
         // Turns the last letter of TotalScore into 'f'. The length stays the same, so no cell in
         // the page moves.
         bytes[at + 9] = 'f';
         WriteBytes(p, bytes);
     },
     "missing from index"},
};

void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefStoreCorrupt : public PrefStoreFile, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefStoreCorrupt, MovesTheFileAsideAndStartsEmpty) {
    GetParam().make(path_);
    // Read before the store touches the file, to prove later that the moved copy is byte for byte
    // the same.
    const std::string original = ReadBytes(path_);
    ASSERT_FALSE(original.empty());

    {
        PrefStore store(log_);
        // True although the save was damaged: once the old file is out of the way, the store has a
        // new file it can write to.
        EXPECT_TRUE(store.Open(path_.string()));
        EXPECT_EQ(store.Size(), 0u);
        EXPECT_FALSE(store.HasKey("good"));

        const std::vector<std::string> errors = ErrorLines(log_);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path_.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];

        const std::vector<fs::path> moved = MovedAside();
        // MovedAside matches by prefix, so a moved "-wal" file would count too. These saves have
        // none, hence exactly one.
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(moved[0]), original);
        EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];

        store.SetInt("fresh", 3);
    }
    // The new file at the original path is a clean save.
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(again.Size(), 1u);
    EXPECT_EQ(again.GetInt("fresh"), 3);
    // Still the one line from the first store: opening the replacement file logged no error.
    EXPECT_EQ(ErrorLines(log_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreCorrupt, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PrefStoreFile, CorruptSaveMovesWithItsWriteAheadLog) {
    // A bad row still sitting in the log, as after a crash: the moved files must hold it.
    {
        RawDb raw(path_);
        // Set before the table is created, so the table and its row both go into the log and not
        // into the main file.
        raw.Exec("PRAGMA journal_mode = WAL;");
        raw.Exec(kSchema);
        raw.Exec("PRAGMA ignore_check_constraints = ON; INSERT INTO prefs VALUES ('a', 'x', 1);");
        // Normally the last connection to close copies the log into the main file and deletes it.
        // This switch keeps the log in place.
        sqlite3_db_config(raw.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    const fs::path wal = path_.string() + "-wal";
    ASSERT_TRUE(fs::exists(wal));
    const std::string mainBytes = ReadBytes(path_);
    const std::string walBytes = ReadBytes(wal);

    PrefStore store(log_);
    EXPECT_TRUE(store.Open(path_.string()));
    ASSERT_EQ(ErrorLines(log_).size(), 1u);
    const std::vector<fs::path> moved = MovedAside();
    ASSERT_FALSE(moved.empty());
    const fs::path movedMain = moved.front();  // the shortest name sorts first
    EXPECT_EQ(ReadBytes(movedMain), mainBytes);
    // SQLite finds a log by the database's name plus "-wal", so the moved log has to carry the
    // moved file's new name.
    EXPECT_EQ(ReadBytes(movedMain.string() + "-wal"), walBytes);
    EXPECT_EQ(store.Size(), 0u);

    // Opened only after the byte comparisons, because opening and closing this database may fold
    // the log into the main file.
    RawDb aside(movedMain);
    EXPECT_EQ(aside.Query("SELECT key, type FROM prefs"), (Rows{{"a", "x"}}));
}

TEST_F(PrefStoreFile, CorruptSaveNeverOverwritesAnEarlierOne) {
    // Earlier moved-aside files for every second this test may run in.
    std::vector<std::pair<fs::path, std::string>> earlier;
    const std::time_t now = std::time(nullptr);
    // Five stamps, from one second before to three seconds after now, so the name for the current
    // second is already taken when the store moves the save.
    for (std::time_t t = now - 1; t <= now + 3; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        const fs::path p = path_.string() + ".corrupt-" + stamp;
        // Each file gets its own text, so an overwritten or swapped one would be noticed.
        earlier.emplace_back(p, "earlier save " + std::string(stamp));
        WriteBytes(p, earlier.back().second);
    }
    WriteBytes(path_, std::string(4096, 'x'));

    PrefStore store(log_);
    EXPECT_TRUE(store.Open(path_.string()));
    for (const auto& [p, bytes] : earlier)
        EXPECT_EQ(ReadBytes(p), bytes) << p;
    const std::vector<fs::path> moved = MovedAside();
    // The five earlier files plus the new one. A save moved onto an existing name would leave only
    // five.
    ASSERT_EQ(moved.size(), earlier.size() + 1);
    int holdingTheSave = 0;
    for (const fs::path& p : moved)
        holdingTheSave += ReadBytes(p) == std::string(4096, 'x');
    EXPECT_EQ(holdingTheSave, 1);
}

// ---------------------------------------------------------------------------------------------
// Files that cannot be used or written
// ---------------------------------------------------------------------------------------------

struct UnusableCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;  // returns the save path to open
    const char* obstacle;                               // what is in the way, under the folder
};

void PrintTo(const UnusableCase& c, std::ostream* os) {
    *os << c.name;
}

// Two ways to block a path that hold for root too: a parent that is a file, and a folder where the
// save should be.
const UnusableCase kUnusableCases[] = {
    {"FolderIsAFile",
     [](const fs::path& dir) {
         WriteBytes(dir / "file", "x");
         return dir / "file" / "prefs.sqlite3";
     },
     "file"},
    {"PathIsAFolder",
     [](const fs::path& dir) {
         fs::create_directories(dir / "prefs.sqlite3");
         return dir / "prefs.sqlite3";
     },
     "prefs.sqlite3"},
};

class PrefStoreUnusable : public PrefStoreFile,
                          public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(PrefStoreUnusable, WorksInMemoryAndLogs) {
    const fs::path path = GetParam().make(dir_);
    // Noted before Open, to compare afterwards: a folder replaced by a file would change the type.
    const fs::file_type obstacle = fs::status(dir_ / GetParam().obstacle).type();
    PrefStore store(log_);
    EXPECT_FALSE(store.Open(path.string()));
    const std::vector<std::string> errors = ErrorLines(log_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];

    store.SetInt("a", 5);
    store.DeleteKey("b");
    EXPECT_EQ(store.GetInt("a"), 5);
    EXPECT_EQ(ErrorLines(log_).size(), 1u);  // memory-only writes are not failures
    // Nothing was moved or replaced.
    EXPECT_EQ(fs::status(dir_ / GetParam().obstacle).type(), obstacle);
    // The obstacle was the one entry in the folder, so a second entry would be something the store
    // created or moved.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreUnusable, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PrefStoreFile, ReadOnlyFolderKeepsTheSaveReadableInMemory) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders anyway";
    {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        store.SetInt("TotalScore", 300);
    }
    // The folder can still be listed and its files read, but no file can be created in it, and a
    // WAL database needs its "-wal" and "-shm" files there. TearDown gives the rights back.
    fs::permissions(path_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    PrefStore store(log_);
    EXPECT_FALSE(store.Open(path_.string()));
    EXPECT_EQ(ErrorLines(log_).size(), 1u);
    // Open returned false, yet the old values were loaded; false means that changes will not be
    // saved, not that the store is empty.
    EXPECT_EQ(store.GetInt("TotalScore"), 300);
    store.SetInt("TotalScore", 400);
    EXPECT_EQ(store.GetInt("TotalScore"), 400);
    EXPECT_TRUE(MovedAside().empty());
}

// Ways a write can fail while the game runs; each works for root as well.
struct WriteFailureCase {
    const char* name;
    // Breaks writing to the save at `path`; writing works again once the result is released.
    std::function<std::shared_ptr<void>(const fs::path& path)> obstruct;
    bool fileComesBack;  // false: the file is gone, nothing can reach it
};

const WriteFailureCase kWriteFailureCases[] = {
    {"LockedByAnotherProgram",
     [](const fs::path& path) -> std::shared_ptr<void> {
         // BEGIN IMMEDIATE takes SQLite's single write lock while readers carry on. The
         // shared_ptr<void> keeps RawDb's own deleter, so releasing it closes the connection,
         // which rolls back the transaction and frees the lock.
         auto other = std::make_shared<RawDb>(path);
         other->Exec("BEGIN IMMEDIATE");
         return other;
     },
     true},
    {"FileRemoved",
     [](const fs::path& path) -> std::shared_ptr<void> {
         // Removes the names while the store still has the files open. There is nothing to undo
         // afterwards, so the result is null.
         for (const char* suffix : {"", "-wal", "-shm"})
             fs::remove(path.string() + suffix);
         return nullptr;
     },
     false},
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefStoreWriteFailure : public PrefStoreFile,
                              public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(PrefStoreWriteFailure, KeepsTheChangesInMemoryLogsOnceAndRetriesOnClose) {
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    store.SetInt("TotalScore", 1);
    store.SetString("PlayerName", "Tiger");
    ASSERT_EQ(ErrorLines(log_), std::vector<std::string>{});

    std::shared_ptr<void> obstacle = GetParam().obstruct(path_);
    store.SetInt("TotalScore", 2);
    EXPECT_EQ(store.GetInt("TotalScore"), 2);
    ASSERT_EQ(ErrorLines(log_).size(), 1u);
    const std::string line = ErrorLines(log_)[0];
    // The line names the key whose write failed first; the later failures add no line.
    EXPECT_NE(line.find("'TotalScore'"), std::string::npos) << line;
    EXPECT_NE(line.find(path_.string()), std::string::npos) << line;

    // These changes pile up while the file cannot be written. Their net effect is an empty store
    // plus Coins = 3.
    store.DeleteKey("PlayerName");
    EXPECT_FALSE(store.HasKey("PlayerName"));
    store.DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
    store.SetInt("Coins", 3);
    EXPECT_EQ(ErrorLines(log_).size(), 1u) << "one line for the whole failure, not one a write";

    // Has to come before Close, or the last try would meet the same lock. For the removed file the
    // pointer is null and this does nothing.
    obstacle.reset();
    store.Close();
    if (!GetParam().fileComesBack) {
        // The final try must not bring a deleted save back to life; it logs a second error
        // instead.
        EXPECT_FALSE(fs::exists(path_));
        ASSERT_EQ(ErrorLines(log_).size(), 2u);
        EXPECT_NE(ErrorLines(log_)[1].find("closing without them"), std::string::npos)
            << ErrorLines(log_)[1];
        return;
    }
    EXPECT_EQ(ErrorLines(log_).size(), 1u);
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    // The file held TotalScore and PlayerName before the failure. A size of 1 shows that the
    // delayed DeleteAll reached it as well as the new key.
    EXPECT_EQ(again.Size(), 1u);
    EXPECT_EQ(again.GetInt("Coins"), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreWriteFailure, ::testing::ValuesIn(kWriteFailureCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PrefStoreFile, WritesResumeOnceTheLockIsGone) {
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    {
        // The lock lasts until this connection closes at the end of the block.
        RawDb other(path_);
        other.Exec("BEGIN IMMEDIATE");
        store.SetInt("a", 1);
        EXPECT_EQ(ErrorLines(log_).size(), 1u);
    }
    // No close or flush in between: this write by itself has to get through. Reading 2 below also
    // shows that the refused 1 was not written over it.
    store.SetInt("a", 2);
    EXPECT_EQ(ErrorLines(log_).size(), 1u);
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(again.GetInt("a"), 2);
}

TEST_F(PrefStoreFile, NanIsRefusedByTheFileButKeptInMemory) {
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    store.SetFloat("PlayerX", 1.0f);
    // SQLite turns a bound NaN into NULL, which a NOT NULL value column refuses, so the row keeps
    // its earlier 1.0 while memory holds the NaN.
    store.SetFloat("PlayerX", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store.GetFloat("PlayerX")));
    EXPECT_EQ(ErrorLines(log_).size(), 1u);
    store.Close();
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(again.GetFloat("PlayerX"), 1.0f);
}

}  // namespace
