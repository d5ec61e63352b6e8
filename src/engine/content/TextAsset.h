#pragma once
#include <string>

namespace engine {

// A shipped text file (.txt, .json, .xml) read whole.
class TextAsset {
 public:
  std::string name;
  std::string text;
};

}  // namespace engine
