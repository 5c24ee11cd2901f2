#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::uint32_t ReadU32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace

float WavLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return 0.0f;
    }
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 8 + 16 <= bytes.size()) {
            byteRate = ReadU32(bytes, at + 8 + 8);
        } else if (bytes.compare(at, 4, "data") == 0) {
            if (byteRate == 0) {
                return 0.0f;
            }
            // A truncated file plays what it holds.
            const std::size_t held = std::min<std::size_t>(size, bytes.size() - (at + 8));
            return static_cast<float>(static_cast<double>(held) / byteRate);
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);  // chunks are word-aligned
    }
    return 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::filesystem::path file) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->file = std::move(file);
    if (clip->file.extension() == ".wav") {
        std::ifstream in(clip->file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        clip->length = WavLength(bytes);
    }
    return clip;
}

}  // namespace engine
