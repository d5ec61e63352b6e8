/*
 * Assembles a RIFF/WAVE image in memory from plain public fields and can save it to disk. Bytes()
 * builds the format chunk and the data chunk apart, puts them in the order the flags ask for, then
 * adds the leading tag and the size of what follows; Write() stores that same image. The field
 * values go into the headers unchecked, so they may contradict each other or the samples.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Builds WAV files byte by byte, so tests can also make broken ones.
struct WavFile {
  std::uint16_t encoding = 1;
  std::uint16_t channels = 1;
  std::uint32_t frequency = 8000;
  std::uint16_t bits = 16;
  std::vector<std::uint8_t> samples;
  bool dataBeforeFormat = false;
  bool withData = true;
  std::string riff = "RIFF";

  static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Lowest byte first, as WAV requires: 8000 is 0x1F40 and goes out as 40 1F 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  static void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  static void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
  }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> fmt;
    PutTag(fmt, "fmt ");
    Put32(fmt, 16);
    Put16(fmt, encoding);
    Put16(fmt, channels);
    Put32(fmt, frequency);
    // Bytes per second: the defaults give 8000 * 1 * 16 / 8 = 16000.
    Put32(fmt, frequency * channels * bits / 8);
    Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(fmt, bits);
    std::vector<std::uint8_t> data;
    PutTag(data, "data");
    Put32(data, static_cast<std::uint32_t>(samples.size()));
    data.insert(data.end(), samples.begin(), samples.end());
    // RIFF chunks start on even offsets, so odd data gets a pad byte that the chunk size above
    // does not count: 3 bytes are announced as 3 and take up 4.
    if (samples.size() % 2) data.push_back(0);
    std::vector<std::uint8_t> body;
    PutTag(body, "WAVE");
    const auto& first = dataBeforeFormat ? data : fmt;
    const auto& second = dataBeforeFormat ? fmt : data;
    body.insert(body.end(), first.begin(), first.end());
    // withData drops the data chunk when it comes second. With dataBeforeFormat the second chunk
    // is the format, and both are written whatever withData says.
    if (withData || dataBeforeFormat) body.insert(body.end(), second.begin(), second.end());
    std::vector<std::uint8_t> out(riff.begin(), riff.end());
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }

  void Write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    const auto bytes = Bytes();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
};
