// fixture_assets.cpp: solid pictures as PNG and silent 16-bit mono WAV files.
#include "tests/runner/fixture_assets.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/geometry.h"  // Color4
#include "engine/sdl_image_decode.h"
#include "engine/texture.h"  // Image

namespace runner_test {

namespace {

bool writeSolidPng(const std::filesystem::path& file, int w, int h, engine::Color4 c) {
    engine::Image image;
    image.width = w;
    image.height = h;
    // The cast comes first so that the whole product is computed as size_t and not as int. Each
    // pixel takes four bytes: 100 x 100 needs 40000.
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = c.r;
        image.rgba[i + 1] = c.g;
        image.rgba[i + 2] = c.b;
        image.rgba[i + 3] = c.a;
    }
    return engine::writePng(file, image);
}

// Appends the lowest byte first, whatever the machine's own byte order: 22050 (0x5622) in four
// bytes gives 22 56 00 00. The count may be at most 4, since a shift by 32 or more is undefined
// for a 32-bit value.
void putLittleEndian(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool writeSilentWav(const std::filesystem::path& file, double seconds) {
    constexpr uint32_t kRate = 22050;
    // The fraction is dropped: 0.25 seconds give 5512 samples, not 5512.5, and so 11024 data
    // bytes.
    const uint32_t samples = static_cast<uint32_t>(seconds * kRate);
    const uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own eight-byte header: 4 bytes of "WAVE", 24 of the fmt chunk
    // and 8 of the data chunk's header make the 36.
    putLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);         // fmt chunk size
    putLittleEndian(wav, 1, 2);          // PCM
    putLittleEndian(wav, 1, 2);          // mono
    putLittleEndian(wav, kRate, 4);      // sample rate
    putLittleEndian(wav, kRate * 2, 4);  // bytes per second
    putLittleEndian(wav, 2, 2);          // block align
    putLittleEndian(wav, 16, 2);         // bits per sample
    wav += "data";
    putLittleEndian(wav, dataBytes, 4);
    // Zero is silence in signed 16-bit samples.
    wav.append(dataBytes, '\0');
    std::ofstream out(file, std::ios::binary);
    out << wav;
    return static_cast<bool>(out);
}

}  // namespace

bool writeFixtureAssets(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code only keeps this from throwing; a folder that could not be made shows up as a
    // failed write below, and the first failure stops the rest.
    std::filesystem::create_directories(folder, ec);
    return writeSolidPng(folder / "red.png", 100, 100, {255, 0, 0, 255}) &&
           writeSolidPng(folder / "button.png", 80, 80, {0, 255, 0, 255}) &&
           writeSilentWav(folder / "click.wav", kClickSeconds) &&
           writeSilentWav(folder / "music.wav", kMusicSeconds);
}

}  // namespace runner_test
