/*
 * Reads whole files from the content folder into memory.
 */
#include "engine/platform/ShippedFiles.h"

#include <fstream>
#include <iterator>

#include "engine/platform/Application.h"

namespace engine {

std::filesystem::path ShippedFiles::Path(std::string_view relative) {
  // The name must be relative: joining an absolute path would discard the content folder.
  return std::filesystem::path(Application::streamingAssetsPath()) / relative;
}

std::optional<std::vector<std::uint8_t>> ShippedFiles::ReadBytes(std::string_view relative) {
  // Goes through ReadText(), so both fail in the same cases; an empty file gives an empty vector,
  // not nothing.
  const auto text = ReadText(relative);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> ShippedFiles::ReadText(std::string_view relative) {
  std::ifstream in(Path(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace engine
