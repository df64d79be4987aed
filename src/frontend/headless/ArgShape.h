// The shape of one step argument: how the usage line names it and what text it accepts. The
// parser checks every argument against its shape before the game runs, so step handlers can
// read numbers without checking them again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frontend::headless {

enum class ArgKind {
    Text,     // any word or quoted text
    Number,   // any finite number
    Seconds,  // a finite number >= 0
    Axis,     // a finite number in [-1, 1] (a joystick axis)
    Choice,   // one of a fixed set of words
};

struct ArgShape {
    std::string name;  // as the usage line shows it: "SECONDS", "NAME"
    ArgKind kind = ArgKind::Text;
    bool optional = false;  // optional arguments come last
    std::vector<std::string> choices;
};

// The shapes by name: Arg::Text("NAME"), Arg::Optional(Arg::Seconds("TIMEOUT")).
struct Arg {
    static ArgShape Text(std::string name) { return {std::move(name), ArgKind::Text}; }
    static ArgShape Number(std::string name) { return {std::move(name), ArgKind::Number}; }
    static ArgShape Seconds(std::string name) { return {std::move(name), ArgKind::Seconds}; }
    static ArgShape Axis(std::string name) { return {std::move(name), ArgKind::Axis}; }
    static ArgShape Choice(std::string name, std::vector<std::string> choices) {
        return {std::move(name), ArgKind::Choice, false, std::move(choices)};
    }
    static ArgShape Optional(ArgShape shape) {
        shape.optional = true;
        return shape;
    }
};

// Why `text` does not fit the shape; empty when it does.
std::string CheckArgument(const ArgShape& shape, std::string_view text);
// "NAME", "[TIMEOUT]", "int|float|string".
std::string Usage(const ArgShape& shape);
// The usage of a whole argument list: "NAME [TIMEOUT]", or "no arguments".
std::string Usage(const std::vector<ArgShape>& shapes);

}  // namespace frontend::headless
