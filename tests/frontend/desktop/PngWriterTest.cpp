// The screenshot encoder, checked by reading its pictures back with libpng.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "frontend/desktop/PngWriter.h"

namespace frontend::desktop::testing {
namespace {

// Encodes made-up pixels and has libpng decode them, so the encoder is judged by an independent
// reader. Pattern supplies the bytes, EncodePng turns them into a picture, and Decode returns size
// and pixels with a flag that stays false if libpng refuses the data. The remaining tests cover
// sizes that do not fit the pixels, and writing to a file.
struct Decoded {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

Decoded Decode(const std::vector<std::uint8_t>& png) {
    png_image image{};
    // libpng's simplified reader refuses an image whose version has not been set first.
    image.version = PNG_IMAGE_VERSION;
    Decoded out;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return out;
    // Reading the header fills in the image, so the format is chosen after it. It must also come
    // before PNG_IMAGE_SIZE, which works out the buffer from the format: three bytes a pixel here.
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, the same layout Pattern produces.
    out.ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

// Every byte different from its neighbours, so that a row or channel out of place shows.
std::vector<std::uint8_t> Pattern(int width, int height) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
    // The division is done first, so each new pixel adds 13 on top of the 7 per byte: the first
    // two pixels are 0, 7, 14 and 34, 41, 48.
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<std::uint8_t>((i * 7 + i / 3 * 13) & 0xFF);
    return rgb;
}

struct SizeCase {
    int width, height;
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
};

class PngRoundTrip : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PngRoundTrip, LibpngReadsBackTheSamePixels) {
    const auto [width, height] = GetParam();
    const std::vector<std::uint8_t> rgb = Pattern(width, height);
    const Decoded back = Decode(EncodePng(width, height, rgb));
    // If decoding failed, comparing sizes and pixels would only add noise, so the test stops here.
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.width, width);
    EXPECT_EQ(back.height, height);
    EXPECT_EQ(back.rgb, rgb);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(SizeCase{1, 1}, SizeCase{3, 2},
                                           // Image data past one stored block of 65535 bytes,
                                           // and filling one or two blocks exactly (5 rows of
                                           // a filter byte and 13102 pixels are 65535 bytes).
                                           SizeCase{300, 100}, SizeCase{13102, 5},
                                           SizeCase{13102, 10}, SizeCase{1280, 720}));

TEST(PngWriter, RefusesPixelsThatDoNotMatchTheSize) {
    // A 2 by 2 picture needs 12 bytes and gets 11. The other two have a byte count that does
    // match, 0 * 2 * 3 = 0 and -1 * -1 * 3 = 3, so each side has to be checked by itself and not
    // just the product.
    EXPECT_TRUE(EncodePng(2, 2, std::vector<std::uint8_t>(11)).empty());
    EXPECT_TRUE(EncodePng(0, 2, {}).empty());
    EXPECT_TRUE(EncodePng(-1, -1, std::vector<std::uint8_t>(3)).empty());
}

TEST(PngWriter, WritesTheEncodedFileAndReportsAPathItCannotWrite) {
    const std::vector<std::uint8_t> rgb = Pattern(4, 4);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "meadow-png-writer-test.png";
    ASSERT_TRUE(WritePng(path.string(), 4, 4, rgb));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    // The file must hold exactly the encoder's bytes, which is why it is read in binary mode.
    EXPECT_EQ(written, EncodePng(4, 4, rgb));
    std::filesystem::remove(path);
    // The folder does not exist, so the file cannot be opened and the failure has to come back as
    // false.
    EXPECT_FALSE(WritePng("/no/such/folder/shot.png", 4, 4, rgb));
}

}  // namespace
}  // namespace frontend::desktop::testing
