// The preference store: the values in memory and the policy that writes them through to the
// save file (SaveFile.h), keeping what the file refuses until it takes it.
#include "PrefStore.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "SaveFile.h"
#include "SaveLock.h"

namespace engine {

PrefStore::PrefStore(Log& log) : log_(log) {
    // Short bucket chains: a read of an absent key (a first launch reads many) walks its whole
    // chain; a save holds few keys, so the extra buckets cost little memory.
    values_.max_load_factor(0.25f);
}

PrefStore::~PrefStore() {
    Close();
}

bool PrefStore::Open(const std::string& path) {
    Close();
    values_.clear();
    path_ = path;
    heldByAnotherGame_ = false;
    openProblem_.clear();
    if (path_.empty())
        return true;
    SaveFile::Opened opened = SaveFile::Open(path_, log_);
    for (auto& [key, value] : opened.rows)
        values_.insert_or_assign(std::move(key), std::move(value));
    file_ = std::move(opened.file);
    lock_ = std::move(opened.lock);
    heldByAnotherGame_ = opened.heldByAnotherGame;
    openProblem_ = std::move(opened.problem);
    // The values kept from a damaged save go into the new file at once, so the next start
    // finds them there.
    if (file_ && opened.rowsOnlyInMemory && !values_.empty()) {
        unsavedAll_ = true;
        WriteUnsaved("save the values kept from the damaged file");
    }
    return file_ != nullptr;
}

void PrefStore::Close() {
    if (lock_)
        lock_->MarkClosing();
    if (file_ && !FlushBeforeClose()) {
        log_.Error(
            fmt::format("PrefStore: {} still refuses {} unsaved change(s) ({}); closing "
                        "without them",
                        path_, unsaved_.size() + (unsavedAll_ ? 1 : 0), file_->error()));
    }
    file_.reset();
    lock_.reset();  // after the file is closed, so the next game finds it whole
    unsaved_.clear();
    unsavedAll_ = false;
    failing_ = false;
}

bool PrefStore::Flush() {
    return WriteUnsaved("save the changes kept in memory");
}

// The lock may end just after the busy wait gave up, or SQLite may answer busy without waiting
// (a lock it cannot wait on), so the close tries again until its deadline.
bool PrefStore::FlushBeforeClose() {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kRetryPause{50};
    const Clock::time_point deadline = Clock::now() + kCloseLockWait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (WriteUnsaved("save the changes kept in memory",
                         std::max(left, std::chrono::milliseconds{0})))
            return true;
        if (!file_->Locked() || left <= kRetryPause)
            return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

bool PrefStore::WriteUnsaved(std::string_view action) {
    return WriteUnsaved(action, failing_ ? std::chrono::milliseconds{0} : kWriteLockWait);
}

// Every unsaved change goes in one transaction: the file moves from one state the game had to
// a later one, never to a mix.
bool PrefStore::WriteUnsaved(std::string_view action, std::chrono::milliseconds lockWait) {
    if (unsaved_.empty() && !unsavedAll_)
        return true;
    if (!file_)
        return false;
    file_->SetLockWait(lockWait);
    const auto savable = [](const Value& v) {
        const auto* f = std::get_if<float>(&v);
        return !f || !std::isnan(*f);
    };
    // One statement is a transaction of its own; BEGIN and COMMIT would only cost a menu tap
    // two more steps.
    const bool single = !unsavedAll_ && unsaved_.size() == 1;
    bool ok = single || file_->Begin();
    if (ok && unsavedAll_) {
        ok = file_->EraseAll();
        for (const auto& [key, value] : values_) {
            if (ok && savable(value))
                ok = file_->Upsert(key, value);
        }
    }
    for (const std::string& key : unsaved_) {
        if (!ok)
            break;
        const Value* value = Find(key);
        if (!value)
            ok = file_->Erase(key);
        else if (savable(*value))
            ok = file_->Upsert(key, *value);
    }
    ok = ok && (single || file_->Commit());
    if (!ok) {
        file_->Rollback();
        if (!failing_) {
            log_.Error(fmt::format(
                "PrefStore: could not {} in {} ({}); the change stays in memory and is retried "
                "with the next write, on pause and on quit",
                action, path_, file_->error()));
        }
        failing_ = true;
        return false;
    }
    unsaved_.clear();
    unsavedAll_ = false;
    if (failing_) {
        log_.Info(fmt::format("PrefStore: {} takes writes again; every change is saved", path_));
        failing_ = false;
    }
    return true;
}

void PrefStore::WriteThrough(std::string_view key, bool all, std::string_view action) {
    if (!file_)
        return;
    if (all) {
        unsaved_.clear();
        unsavedAll_ = true;
    } else if (unsaved_.find(key) == unsaved_.end()) {
        unsaved_.emplace(key);
    }
    WriteUnsaved(action);
}

const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const Value* v = Find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    const Value* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

bool PrefStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) {
    Store(key, value);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

// Memory first: a write the disk refuses still counts for the running game.
void PrefStore::Store(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), Value{}).first;
    it->second = std::move(value);
    // NaN never fits the file, so retrying it would block every later write; the file keeps
    // the value before it.
    if (const auto* f = std::get_if<float>(&it->second); f && std::isnan(*f) && file_) {
        if (const auto u = unsaved_.find(key); u != unsaved_.end())
            unsaved_.erase(u);
        log_.Error(fmt::format(
            "PrefStore: could not save '{}' in {} (NaN cannot be saved); it stays in memory only",
            key, path_));
        return;
    }
    WriteThrough(key, false, fmt::format("save '{}'", key));
}

// The file is cleaned even when memory lacks the key: an earlier failed delete may have left it.
void PrefStore::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end())
        values_.erase(it);
    WriteThrough(key, false, fmt::format("delete '{}'", key));
}

void PrefStore::DeleteAll() {
    values_.clear();
    WriteThrough({}, true, "delete every preference");
}

}  // namespace engine
