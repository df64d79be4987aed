/*
 * Builds a PNG in memory and writes it out in one go. EncodePng checks the size, puts a filter
 * byte before each row, wraps the rows in an uncompressed zlib stream and packs that into chunks,
 * each with its own checksum. WritePng saves the result, taking an empty one as failure.
 */
#include "PngWriter.h"

#include <array>
#include <fstream>

namespace frontend::desktop {

namespace {

// A stored block gives its length in 16 bits, so this is the most it can hold.
constexpr std::size_t kMaxStoredBlock = 65535;

// The table holds the remainder for each byte value and is built once, on first use. The
// inversions before and after are part of PNG's CRC, and they cancel between calls, so passing an
// earlier result as `crc` continues it.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (const std::uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing at every step keeps both sums below 65521, so they cannot overflow and each
        // fits its 16-bit half.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Most significant byte first, the order both PNG and the zlib checksum need.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The type is four letters plus the string's terminating zero, which is not written.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5],
              std::span<const std::uint8_t> data) {
    // The length counts the data alone, while the CRC covers type and data, hence the remembered
    // position.
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(std::span(out).subspan(typeAt)));
}

// Each row behind a filter byte of 0 (none), as PNG wants it.
std::vector<std::uint8_t> FilteredRows(int width, int height, std::span<const std::uint8_t> rgb) {
    // A 2 x 2 picture has rows of 6 bytes and so gives 2 * 7 = 14 bytes.
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto line = rgb.subspan(static_cast<std::size_t>(y) * row, row);
        raw.insert(raw.end(), line.begin(), line.end());
    }
    return raw;
}

// A zlib stream of stored blocks.
std::vector<std::uint8_t> Stored(std::span<const std::uint8_t> raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    // 100000 bytes become blocks of 65535 and 34465. Testing at the end means even empty input
    // gets the final block a stream must have.
    do {
        const std::size_t n = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + n == raw.size();
        // The lowest bit marks the last block, and the zero bits above it mean "stored".
        z.push_back(last ? 1 : 0);
        // Length and complement go low byte first, unlike PutU32: 34465 is 0x86A1, written A1 86
        // 5E 79.
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    PutU32(z, Adler32(raw));
    return z;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgb) {
    if (width < 1 || height < 1 ||
        rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        return {};
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Stored(FilteredRows(width, height, rgb)));
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgb) {
    const std::vector<std::uint8_t> png = EncodePng(width, height, rgb);
    if (png.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing before the test brings out errors still waiting in the buffer. A failed open shows
    // here as well.
    return static_cast<bool>(file.flush());
}

}  // namespace frontend::desktop
