// Any bytes as a playthrough script file: the loader and the parser must report bad lines and
// never crash, hang or read out of bounds; every error names a line of the file.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "Scratch.h"
#include "frontend/headless/CoreSteps.h"
#include "frontend/headless/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace frontend::headless;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Through the file, as the executable reads it.
    const std::string path = fuzz::FreshSavePath().replace_filename("fuzz.script").string();
    std::ofstream(path, std::ios::binary) << text;
    const ParsedScript loaded = LoadScript(path, CoreSteps());
    // And the text straight to the parser, which sees what a text file may hold.
    const ParsedScript parsed = ParseScript(text, "fuzz.script", CoreSteps());
    std::size_t lines = 1;
    for (const char c : text)
        lines += c == '\n' ? 1 : 0;
    for (const ParsedScript* p : {&loaded, &parsed}) {
        for (const ScriptError& e : p->errors) {
            if (e.line < 0 || static_cast<std::size_t>(e.line) > lines || e.message.empty())
                fuzz::Broken();
            (void)FormatError(p->script.file, e);
        }
    }
    return 0;
}
