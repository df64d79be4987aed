// The preference store: a flat map from string keys to one typed value each (32-bit int,
// 32-bit float or string). Reads come from memory only (menus read every frame); every write
// goes through to a SQLite file at once, in its own transaction.
//
// The file holds exactly one table, readable and repairable with the sqlite3 tool:
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')),
//         value NOT NULL)
// An unreadable file (not a database, another schema, a bad row, a file cut short, one that
// fails SQLite's integrity check) is moved aside as "<name>.corrupt-<timestamp>" and the store
// starts empty, or with the rows of a cut-short file that could be read back whole.
// A write the file refuses (full disk, I/O error, a lock) stays in memory; the error is logged
// once, and every unsaved change is retried with the next write, on Flush (application pause)
// and on Close, until the file takes them. A write waits a moment for another program's lock
// on the file, and Close waits longer: a short lock loses nothing. One game at a time opens a
// save (SaveLock.h): a second one finds it held and stays in memory only. docs/save.md lists what
// the save promises; the file's side (schema, reading, recovery, SQLite) is in SaveFile.h and the
// headers it names.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "Log.h"

namespace engine {

class SaveFile;
class SaveLock;

class PrefStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    explicit PrefStore(Log& log);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Loads `path` (creating it and its folder when missing). Returns false when the file
    // could not be used; the store then works in memory only. An empty path means memory only.
    // An unreadable save that was moved aside counts as usable: the store goes on in a new file.
    bool Open(const std::string& path);
    // Writes the changes an earlier failure kept in memory; true when the file holds them all.
    bool Flush();
    // Flushes, stops writing through and closes the file; the values stay readable in memory.
    void Close();
    const std::string& Path() const { return path_; }
    // The last Open found the save held by another game that is still running.
    bool HeldByAnotherGame() const { return heldByAnotherGame_; }
    // Why the last Open left the save unwritten (empty when it has a file), without the words
    // on going on in memory, for a caller that stops instead.
    const std::string& OpenProblem() const { return openProblem_; }

    // How long a write waits for another program's lock on the file before keeping the change
    // in memory; once the file refuses, later writes try without waiting until one works,
    // so the game stalls once, not at every tap.
    static constexpr std::chrono::milliseconds kWriteLockWait{2000};
    // Quitting waits longer: what the file does not take then is lost.
    static constexpr std::chrono::milliseconds kCloseLockWait{5000};

    std::int32_t GetInt(std::string_view key) const { return GetInt(key, 0); }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    float GetFloat(std::string_view key) const { return GetFloat(key, 0.0f); }
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key) const { return GetString(key, {}); }
    std::string GetString(std::string_view key, std::string_view fallback) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The typed value under `key`, or nullptr.
    const Value* Find(std::string_view key) const;
    std::size_t Size() const { return values_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    void Store(std::string_view key, Value value);
    // Notes that `key` (every key when empty and `all`) differs from the file, then flushes;
    // `action` names the change in the one error line a failure logs.
    void WriteThrough(std::string_view key, bool all, std::string_view action);
    // Writes every unsaved change in one transaction; logs the first failure only.
    bool WriteUnsaved(std::string_view action);
    bool WriteUnsaved(std::string_view action, std::chrono::milliseconds lockWait);
    // Keeps trying while another program holds the file, up to kCloseLockWait.
    bool FlushBeforeClose();

    Log& log_;
    std::string path_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    std::unique_ptr<SaveFile> file_;  // the save; nullptr: memory only
    std::unique_ptr<SaveLock> lock_;  // held as long as file_, released after it closes
    bool heldByAnotherGame_ = false;
    std::string openProblem_;
    // Changes not in the file yet: keys to write from memory (or delete when absent there), and
    // whether the file must be emptied first (a DeleteAll it refused).
    std::set<std::string, std::less<>> unsaved_;
    bool unsavedAll_ = false;
    bool failing_ = false;  // the failure was logged; quiet until a write works again
};

}  // namespace engine
