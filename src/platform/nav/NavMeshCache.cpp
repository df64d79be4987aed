#include "NavMeshCache.h"

#include <algorithm>
#include <vector>

#include "NavMeshBuilder.h"
#include "engine/Log.h"
#include "engine/Statics.h"

namespace nav {

namespace {

// A run meets a few worlds (the world scene's levels, the test scenes); the one used longest
// ago goes when a new one would make more.
constexpr std::size_t kKept = 8;

struct Entry {
    NavInput input;
    NavSettings settings;
    std::shared_ptr<const NavMesh> mesh;  // nullptr: the build gave none
    std::vector<engine::LogLine> logged;
};

// Most recently used last.
engine::Static<std::vector<Entry>> entries;
engine::Static<int> buildCount{0};

void Replay(const Entry& entry, engine::Log& log) {
    for (const engine::LogLine& line : entry.logged)
        log.Write(line.level, line.text);
}

}  // namespace

std::shared_ptr<const NavMesh> NavMeshCache::Get(const NavInput& input, const NavSettings& settings,
                                                 engine::Log& log) {
    if (!input.hasSurface())
        return nullptr;  // nothing to build, nothing to keep
    std::vector<Entry>& kept = entries.get();
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const Entry& e) {
        return e.settings == settings && e.input == input;
    });
    if (found != kept.end()) {
        std::rotate(found, found + 1, kept.end());
        Replay(kept.back(), log);
        return kept.back().mesh;
    }
    engine::Log buildLog;
    std::shared_ptr<const NavMesh> mesh = BuildNavMesh(input, settings, buildLog);
    ++buildCount.get();
    if (kept.size() >= kKept)
        kept.erase(kept.begin());
    kept.push_back({input, settings, mesh, buildLog.Lines()});
    Replay(kept.back(), log);
    return mesh;
}

int NavMeshCache::builds() {
    return buildCount;
}

}  // namespace nav
