#include "DatedPath.h"

#include <fmt/format.h>

namespace frontend::desktop {

std::string DatedName(const std::tm& local, std::string_view extension) {
    return fmt::format("meadow-{:04}-{:02}-{:02}-{:02}-{:02}-{:02}{}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       extension);
}

std::filesystem::path FreeDatedPath(const std::filesystem::path& folder, const std::tm& local,
                                    std::string_view extension) {
    std::filesystem::path path = folder / DatedName(local, extension);
    const std::string stem = path.stem().string();
    std::error_code error;
    for (int n = 2; std::filesystem::exists(path, error); ++n)
        path = folder / fmt::format("{}-{}{}", stem, n, extension);
    return path;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace frontend::desktop
