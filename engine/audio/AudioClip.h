#pragma once
// AudioClip: a sound file under assets/ (WAV or OGG). Loaded through Resources by path without
// extension ("Sounds/Drill" → assets/Sounds/Drill.wav or .ogg); the back-end decodes the file.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    std::string name;            // the Resources path, for messages and traces
    std::filesystem::path file;  // the file on disk (empty for clips made in code)
    float length = 0.0f;         // seconds; 0 when unknown

    // A clip for file with its length read from the file (WAV or Ogg Vorbis; else 0).
    static std::shared_ptr<AudioClip> FromFile(std::string name, std::filesystem::path file);
};

// Seconds of sound in a RIFF/WAVE file's bytes; 0 when they are not a readable WAV.
float WavLength(const std::string& bytes);
// Seconds of sound in an Ogg Vorbis file's bytes (the last page's sample position over the
// rate in the identification header); 0 when they are not a readable Ogg Vorbis stream.
float OggVorbisLength(const std::string& bytes);

}  // namespace engine
