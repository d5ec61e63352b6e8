/*
 * Keeps one program-wide table from panel names to declared method names, filled by Declare and
 * queried by Has.
 */
#include "engine/ui/PanelMethodNames.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// A function-local static, so the table exists whenever a namespace-scope initialiser calls
// Declare. std::less<> lets Has search by string_view without building a string.
std::map<std::string, std::vector<std::string>, std::less<>>& Declared() {
  static std::map<std::string, std::vector<std::string>, std::less<>> declared;
  return declared;
}

}  // namespace

bool PanelMethodNames::Declare(std::string_view panel, std::vector<std::string> methods) {
  std::vector<std::string>& names = Declared()[std::string(panel)];
  names.insert(names.end(), methods.begin(), methods.end());
  return true;
}

bool PanelMethodNames::Has(std::string_view panel, std::string_view method) {
  const auto found = Declared().find(panel);
  return found != Declared().end() &&
         std::find(found->second.begin(), found->second.end(), method) != found->second.end();
}

}  // namespace engine
