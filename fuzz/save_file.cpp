// Any bytes as the save file. Opening never crashes; whatever it decides (load, recover, move
// aside), the file it leaves behind is a save it reads back whole, with a new write in it.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "Scratch.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::FreshSavePath().string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Log log;
    std::size_t expected = 0;
    {
        engine::PrefStore store(log);
        if (!store.Open(path))
            return 0;
        expected = store.Size() + (store.HasKey("fuzz-mark") ? 0 : 1);
        store.SetInt("fuzz-mark", 7);
    }
    const std::size_t errorsBefore = log.Lines().size();
    engine::PrefStore again(log);
    if (!again.Open(path))
        fuzz::Broken();
    if (log.Lines().size() != errorsBefore || again.Size() != expected ||
        again.GetInt("fuzz-mark") != 7) {
        fuzz::Broken();
    }
    return 0;
}
