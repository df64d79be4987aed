/*
 * Reads a script file, rejects folders and binary content, then splits the text into lines and
 * turns each line with words into a step. A line passes through the tokenizer, the step table and
 * the argument checks in that order, and the first failure on it becomes its one error. Parsing
 * then goes on with the next line, so the result can hold both good steps and errors; callers must
 * test ok() before playing it.
 */
#include "ScriptParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Tokenizer.h"

namespace frontend::headless {

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::size_t RequiredCount(const std::vector<ArgShape>& shapes) {
    std::size_t n = 0;
    for (const ArgShape& s : shapes)
        n += s.optional ? 0 : 1;
    return n;
}

std::string CountError(const StepKind& kind, std::size_t given) {
    if (kind.args.empty()) {
        return fmt::format("{} takes no arguments, got {}", kind.name, given);
    }
    return fmt::format("{} takes {}, got {} argument{}", kind.name, Usage(kind.args), given,
                       given == 1 ? "" : "s");
}

// Checks the arguments of a matched step; returns why they do not fit, or an empty string.
std::string CheckArguments(const StepKind& kind, const StepArgs& args) {
    // Optional arguments widen the accepted range: a step with one required and one optional
    // argument takes one or two.
    if (args.size() < RequiredCount(kind.args) || args.size() > kind.args.size()) {
        return CountError(kind, args.size());
    }
    // Runs over the given arguments, not the shapes, so an omitted optional one is not checked.
    // Pairing by index is in bounds because the count was checked above.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::string why = CheckArgument(kind.args[i], args.Text(i)); !why.empty()) {
            return fmt::format("{}: {}", kind.name, why);
        }
    }
    // The step's own check comes last so it can index its required arguments without testing the
    // count again.
    if (kind.check) {
        if (std::string why = kind.check(args); !why.empty()) {
            return fmt::format("{}: {}", kind.name, why);
        }
    }
    return {};
}

// Parses one line that has words; fills `step` or returns why the line is bad.
std::string ParseLine(std::vector<std::string> words, const StepTable& table, Step& step) {
    const StepTable::Match match = table.Find(words);
    if (!match.kind)
        return match.error;
    // A step name may span several words; they are removed so that argument 0 is the first word
    // after the name.
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(match.nameWords));
    step.kind = match.kind;
    step.args = StepArgs(std::move(words));
    return CheckArguments(*step.kind, step.args);
}

}  // namespace

ParsedScript ParseScript(std::string_view text, std::string file, const StepTable& table) {
    ParsedScript out;
    out.script.file = std::move(file);
    // A byte-order mark from some editors is not part of the first step.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0,
        // nothing would be removed and the loop would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so reported numbers match the file.
        ++lineNumber;

        Tokens tokens = Tokenize(line);
        if (!tokens.ok()) {
            out.errors.push_back({lineNumber, tokens.error});
            continue;
        }
        if (tokens.words.empty())
            continue;
        Step step;
        step.line = lineNumber;
        // Trimming also drops the carriage return that a CRLF file leaves at the end of each line.
        step.source = std::string(Trim(line));
        if (std::string why = ParseLine(std::move(tokens.words), table, step); !why.empty()) {
            out.errors.push_back({lineNumber, std::move(why)});
            continue;
        }
        out.script.steps.push_back(std::move(step));
    }
    // A playthrough without steps checks nothing; that is never what was meant.
    if (out.errors.empty() && out.script.steps.empty()) {
        out.errors.push_back({0, "the script has no steps"});
    }
    return out;
}

ParsedScript LoadScript(const std::string& path, const StepTable& table) {
    const auto fail = [&path](std::string why) {
        ParsedScript out;
        out.script.file = path;
        out.errors.push_back({0, std::move(why)});
        return out;
    };
    // With an error code is_directory does not throw; a missing path yields false and is reported
    // by the open below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return fail("cannot read the script: a folder");
    // Binary mode keeps the bytes untranslated, so the offset reported below is the one in the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(fmt::format("cannot read the script: {}", std::strerror(errno)));
    std::ostringstream text;
    text << in.rdbuf();
    // A binary file would report a bad step for nearly every line; one line says what it is.
    const std::string bytes = text.str();
    const auto binary = std::find_if(bytes.begin(), bytes.end(), [](char c) {
        // Where char is signed, UTF-8 bytes above 0x7f are negative and would pass for control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
    if (binary != bytes.end()) {
        return fail(fmt::format("not a text file (byte {} is 0x{:02x})", binary - bytes.begin(),
                                static_cast<unsigned char>(*binary)));
    }
    return ParseScript(bytes, path, table);
}

std::string FormatError(const std::string& file, const ScriptError& error) {
    if (error.line <= 0)
        return fmt::format("{}: {}", file, error.message);
    return fmt::format("{}:{}: {}", file, error.line, error.message);
}

}  // namespace frontend::headless
