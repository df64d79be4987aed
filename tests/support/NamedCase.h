// Parameterised cases named by their `name` field: CaseName<Case> names the generated tests
// after it, and PrintTo prints it in failure messages.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

// Names parameterised cases after their `name` field.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

namespace {
// Prints parameterised cases by name in failure messages (found by argument lookup, since
// the cases live in each test file's unnamed namespace).
template <typename Case>
requires requires(const Case& c) {
    { c.name } -> std::convertible_to<const char*>;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}
}  // namespace
