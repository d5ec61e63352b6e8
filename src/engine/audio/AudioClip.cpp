/*
 * Builds in-memory clips from WAV files and makes FromWav the resource folder's loader for the
 * .wav extension during static initialisation, so Load only has to ask the folder for a path.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/WavReader.h"
#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"

namespace engine {

namespace {

const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<AudioClip>(".wav", &AudioClip::FromWav);
  return true;
}();

}  // namespace

// Order matters: samples_ needs the corrected channels_, and data.size() must be read before data
// is moved. Channel counts and rates below 1 become 1, so neither division meets a zero; 88200
// values in 2 channels give 44100 frames.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data)
    : name_(std::move(name)),
      channels_(channels > 0 ? channels : 1),
      frequency_(frequency > 0 ? frequency : 1),
      samples_(static_cast<int>(data.size() / static_cast<std::size_t>(channels_))),
      data_(std::move(data)) {}

float AudioClip::length() const {
  return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError("cannot read sound " + file.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  WavData wav = WavReader::Parse(bytes, file.string());
  return std::make_shared<AudioClip>(file.stem().string(), wav.channels, wav.frequency,
                                     std::move(wav.samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<AudioClip>(path);
}

}  // namespace engine
