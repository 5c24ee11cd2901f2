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

float OggVorbisLength(const std::string& bytes) {
    // The first page holds the identification packet: "\x01vorbis", version, channels, rate.
    constexpr std::size_t kPageHeader = 27;
    if (bytes.size() < kPageHeader + 1 || bytes.compare(0, 4, "OggS") != 0) {
        return 0.0f;
    }
    const std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    if (packet + 16 > bytes.size() || bytes.compare(packet, 7, "\x01vorbis") != 0) {
        return 0.0f;
    }
    const std::uint32_t rate = ReadU32(bytes, packet + 12);
    if (rate == 0) {
        return 0.0f;
    }
    // The last page that looks like one (audio data may hold the capture pattern too) and ends
    // a packet; a stream cut short plays what it holds.
    for (std::size_t at = bytes.rfind("OggS"); at != std::string::npos && at > 0;
         at = bytes.rfind("OggS", at - 1)) {
        if (at + 14 > bytes.size() || bytes[at + 4] != 0 ||
            (static_cast<unsigned char>(bytes[at + 5]) & ~7u) != 0) {
            continue;
        }
        const std::uint64_t granule = static_cast<std::uint64_t>(ReadU32(bytes, at + 6)) |
                                      static_cast<std::uint64_t>(ReadU32(bytes, at + 10)) << 32;
        if (granule != ~std::uint64_t{0}) {
            return static_cast<float>(static_cast<double>(granule) / rate);
        }
    }
    return 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::filesystem::path file) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->file = std::move(file);
    const auto extension = clip->file.extension();
    if (extension == ".wav" || extension == ".ogg") {
        std::ifstream in(clip->file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        clip->length = extension == ".wav" ? WavLength(bytes) : OggVorbisLength(bytes);
    }
    return clip;
}

}  // namespace engine
