/*
 * Checks the text of step arguments against their shapes and builds the usage lines from the same
 * shapes. The checks return a message rather than throw, and an empty string means the text fits.
 * Numeric kinds share CheckNumber, and choices are joined by Join in messages and usage alike.
 */
#include "ArgShape.h"

#include <fmt/format.h>

#include <algorithm>

#include "Numbers.h"

namespace frontend::headless {

namespace {

std::string Join(const std::vector<std::string>& words, std::string_view separator) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty())
            out += separator;
        out += w;
    }
    return out;
}

std::string CheckNumber(const ArgShape& shape, std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        return fmt::format("{} is not a number: \"{}\"", shape.name, text);
    // The range depends on the kind: "-0.5" fails as Seconds but passes as Axis, and "1.5" fails
    // as Axis but passes as Number. Both ends of the axis, -1 and 1, are allowed.
    if (shape.kind == ArgKind::Seconds && *value < 0) {
        return fmt::format("{} must not be negative: \"{}\"", shape.name, text);
    }
    if (shape.kind == ArgKind::Axis && (*value < -1 || *value > 1)) {
        return fmt::format("{} must lie between -1 and 1: \"{}\"", shape.name, text);
    }
    return {};
}

}  // namespace

std::string CheckArgument(const ArgShape& shape, std::string_view text) {
    switch (shape.kind) {
        case ArgKind::Text:
            return {};
        case ArgKind::Number:
        case ArgKind::Seconds:
        case ArgKind::Axis:
            return CheckNumber(shape, text);
        case ArgKind::Choice:
            // The match is exact, including case: "Yes" does not fit the choices yes and no.
            if (std::find(shape.choices.begin(), shape.choices.end(), text) !=
                shape.choices.end()) {
                return {};
            }
            return fmt::format("{} must be one of {}: \"{}\"", shape.name,
                               Join(shape.choices, ", "), text);
    }
    return {};
}

std::string Usage(const ArgShape& shape) {
    // A choice shows its words in place of its name, so an optional choice of yes and no reads
    // "[yes|no]".
    const std::string word = shape.kind == ArgKind::Choice ? Join(shape.choices, "|") : shape.name;
    return shape.optional ? "[" + word + "]" : word;
}

std::string Usage(const std::vector<ArgShape>& shapes) {
    if (shapes.empty())
        return "no arguments";
    std::vector<std::string> words;
    for (const ArgShape& s : shapes)
        words.push_back(Usage(s));
    return Join(words, " ");
}

}  // namespace frontend::headless
