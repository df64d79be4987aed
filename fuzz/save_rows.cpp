// A valid save file with hostile rows: wrong types, values of the wrong storage class, huge
// strings, keys with quotes and NUL bytes, blobs for keys, very many rows. The store either
// loads every row (one value for each key) or logs one error and starts from what it can trust.
#include <sqlite3.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "Scratch.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL);"
    "PRAGMA ignore_check_constraints = ON;";

// Draws one of seven kinds of value and binds it to ?3. When the input runs dry partway through a
// run of copies, the draw gives 0 and the remaining rows get the lowest int64.
void BindValue(sqlite3_stmt* s, FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
        case 0:
            sqlite3_bind_int64(s, 3, in.ConsumeIntegral<std::int64_t>());
            break;
        case 1:
            sqlite3_bind_int(s, 3, in.ConsumeIntegral<std::int32_t>());
            break;
        case 2: {
            const double choices[] = {in.ConsumeFloatingPoint<double>(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(), 1e300, -0.0};
            sqlite3_bind_double(s, 3, choices[in.ConsumeIntegralInRange<int>(0, 4)]);
            break;
        }
        case 3: {
            const std::string text = in.ConsumeRandomLengthString(256);
            // The buffer dies with this case, before the row is stepped, so SQLite must take its
            // own copy; the explicit length carries NUL bytes through.
            sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case 4: {
            const std::string bytes = in.ConsumeRandomLengthString(64);
            sqlite3_bind_blob64(s, 3, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
            break;
        }
        case 5: {
            // A huge string, up to a few megabytes.
            const std::string text(in.ConsumeIntegralInRange<std::size_t>(0, 4 << 20),
                                   static_cast<char>(in.ConsumeIntegral<char>() | 1));
            // One byte repeated up to 4 << 20 = 4,194,304 times. The set low bit keeps it from
            // being NUL: a drawn 0 becomes 1.
            sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default:
            sqlite3_bind_zeroblob(s, 3, in.ConsumeIntegralInRange<int>(0, 1 << 16));
            break;
    }
}

}  // namespace

// Writes the table through plain SQLite, closes it, then opens the same file through PrefStore and
// compares the store's size with the row count SQLite gave.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string path = fuzz::FreshSavePath().string();
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 0;
    }
    // One transaction holds all the rows; otherwise each insert would commit on its own, which is
    // slow with thousands of copies.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    const char* const types[] = {"int", "float", "string", "INT", "bool", ""};
    while (in.remaining_bytes() > 0) {
        const std::string key = in.ConsumeRandomLengthString(48);  // quotes, NULs, anything
        const int copies = in.ConsumeBool() ? 1 : in.ConsumeIntegralInRange<int>(1, 3000);
        const char* type = types[in.ConsumeIntegralInRange<int>(0, 5)];
        const bool keyAsBlob = in.ConsumeIntegralInRange<int>(0, 15) == 0;
        for (int i = 0; i < copies; ++i) {
            // Copies get distinct keys, such as ab0, ab1 and ab2 for ab, so a few input bytes can
            // make up to 3,000 rows.
            const std::string k = copies == 1 ? key : key + std::to_string(i);
            if (keyAsBlob)
                sqlite3_bind_blob64(insert, 1, k.data(), k.size(), SQLITE_TRANSIENT);
            else
                sqlite3_bind_text64(insert, 1, k.data(), k.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            sqlite3_bind_text(insert, 2, type, -1, SQLITE_STATIC);
            BindValue(insert, in);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Asked of the table rather than counted in the loop, since a repeated key replaces its row
    // and a refused insert adds none.
    sqlite3_int64 rows = 0;
    sqlite3_stmt* count = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW) {
        rows = sqlite3_column_int64(count, 0);
    }
    // Finalized before the close, because sqlite3_close refuses to close a connection that still
    // has a live statement.
    sqlite3_finalize(count);
    sqlite3_close(db);

    engine::Log log;
    engine::PrefStore store(log);
    if (!store.Open(path))
        fuzz::Broken();  // a well-formed file is always usable
    const bool complained = !log.Lines().empty();
    // All rows or, after one complaint, none: half a save is never played.
    if (complained ? store.Size() != 0 || log.Lines().size() != 1
                   : store.Size() != static_cast<std::size_t>(rows)) {
        fuzz::Broken();
    }
    return 0;
}
