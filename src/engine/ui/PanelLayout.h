#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class ObjectTemplate;

// Reads the compact panel layouts ("UI/<PanelName>.layout"); the format is described at the top
// of PanelLayout.cpp.
class PanelLayout {
 public:
  // Throws ContentError naming the file, the widget's path and the attribute at fault.
  static std::shared_ptr<ObjectTemplate> FromFile(const std::filesystem::path& file);
  // The object tree in the template JSON shape; `file` names the source in errors.
  static nlohmann::json ToTemplate(std::string_view text, const std::string& file);
};

}  // namespace engine
