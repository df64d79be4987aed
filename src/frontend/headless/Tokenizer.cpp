#include "Tokenizer.h"

#include <fmt/format.h>

namespace frontend::headless {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads a quoted word starting at line[pos] == '"'; advances pos past the closing quote.
bool ReadQuoted(std::string_view line, std::size_t& pos, std::string& word, std::string& error) {
    const std::size_t open = pos++;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') {
            // Here pos, the index after the quote, equals the quote's 1-based column: in "a"b the
            // closing quote is at index 2 and column 3 is reported.
            if (pos < line.size() && !IsSpace(line[pos])) {
                error = fmt::format("column {}: a closing quote must end the word", pos);
                return false;
            }
            return true;
        }
        if (c != '\\') {
            word += c;
            continue;
        }
        // A backslash at the very end of the line is reported as an unterminated quote.
        if (pos >= line.size())
            break;
        const char escaped = line[pos++];
        if (escaped != '"' && escaped != '\\') {
            error = fmt::format("column {}: unknown escape \\{} (only \\\" and \\\\)", pos - 1,
                                escaped);
            return false;
        }
        word += escaped;
    }
    error = fmt::format("column {}: unterminated quote", open + 1);
    return false;
}

// Reads a plain word; a quote inside it is a mistake worth reporting.
bool ReadPlain(std::string_view line, std::size_t& pos, std::string& word, std::string& error) {
    while (pos < line.size() && !IsSpace(line[pos])) {
        if (line[pos] == '"') {
            error = fmt::format("column {}: a quote inside a word (quote the whole word)", pos + 1);
            return false;
        }
        word += line[pos++];
    }
    return true;
}

}  // namespace

Tokens Tokenize(std::string_view line) {
    Tokens out;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsSpace(line[pos]))
            ++pos;
        if (pos >= line.size())
            break;
        // Only before the first word does '#' start a comment; later it is ordinary text.
        if (out.words.empty() && line[pos] == '#')
            break;
        std::string word;
        const bool ok = line[pos] == '"' ? ReadQuoted(line, pos, word, out.error)
                                         : ReadPlain(line, pos, word, out.error);
        if (!ok) {
            out.words.clear();
            return out;
        }
        // An empty pair of quotes arrives here as an empty word and is kept.
        out.words.push_back(std::move(word));
    }
    return out;
}

std::string Quoted(std::string_view word) {
    const bool plain = !word.empty() && word.front() != '#' &&
                       word.find_first_of(" \t\r\n\"\\") == std::string_view::npos;
    if (plain)
        return std::string(word);
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace frontend::headless
