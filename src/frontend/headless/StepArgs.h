// The arguments of one parsed step. The parser has checked them against their shapes, so the
// typed reads here cannot meet a malformed number.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace frontend::headless {

class StepArgs {
public:
    StepArgs() = default;
    explicit StepArgs(std::vector<std::string> words) : words_(std::move(words)) {}

    std::size_t size() const { return words_.size(); }
    bool Has(std::size_t i) const { return i < words_.size(); }
    const std::string& Text(std::size_t i) const { return words_.at(i); }
    double Number(std::size_t i) const;
    // An optional number argument, or `fallback` when the script left it out.
    double NumberOr(std::size_t i, double fallback) const { return Has(i) ? Number(i) : fallback; }
    const std::vector<std::string>& words() const { return words_; }

private:
    std::vector<std::string> words_;
};

}  // namespace frontend::headless
