#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: 16-bit samples, channels interleaved. Loaded from WAV files in the resource
// folder ("Sounds/Shot" reads Sounds/Shot.wav).
class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one sample per channel each).
  int samples() const { return samples_; }
  // Seconds.
  float length() const;
  const std::vector<std::int16_t>& data() const { return data_; }

  // Reads PCM (8 or 16 bits) or 32-bit float WAV; throws ContentError for anything else.
  static std::shared_ptr<AudioClip> FromWav(const std::filesystem::path& file);
  static std::shared_ptr<AudioClip> Load(const std::string& path);

 private:
  std::string name_;
  int channels_;
  int frequency_;
  int samples_;
  std::vector<std::int16_t> data_;
};

}  // namespace engine
