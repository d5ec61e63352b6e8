// Panel layouts: one widget a line, children indented two spaces under their parent.
//
//   # Comment lines and blank lines are skipped.
//   HomePanel Panel closeButton=@Top/BtnClose
//     Top Rect anchor=top-stretch size=0,120 pivot=0.5,1
//       BtnClose Button anchor=top-right pos=-70,-60 size=100,100 sprite=UI/Close click=OnClose
//         Label Text anchor=stretch key=Close font=28 align=MiddleCenter color=#FFD700
//     List ScrollView pos=0,-40 size=900,480 +CanvasGroup CanvasGroup.alpha=0.5
//
// A line is `<Name> <Kind> [attribute ...]`. The first line is the panel: kind `Panel`, whose
// component is the class named like the panel, stretched over its layer. Kinds and what they
// make (every kind has a RectTransform first; the last component the kind lists is the main one):
//   Rect, Image, Text, Button (Image, Button), Toggle (Image, Toggle), Slider,
//   ScrollView (Image, ScrollRect), InputField (Image, InputField), Dropdown (Image, Dropdown),
//   Group (CanvasGroup), Canvas, HorizontalLayout, VerticalLayout, GridLayout,
//   Particles (ParticleEffect).
// Attributes:
//   anchor=<preset>|x0,y0,x1,y1  presets: center (default), stretch, top, bottom, left, right,
//                                top-left, top-right, bottom-left, bottom-right, top-stretch,
//                                middle-stretch, bottom-stretch, left-stretch, center-stretch,
//                                right-stretch; a stretched axis fills its parent unless a size
//                                is given
//   pos=x,y  size=w,h  pivot=x,y the rect transform's anchored position, size delta, pivot
//   sprite=<path>                the image's or particles' sprite (resource path)
//   color=#RRGGBB[AA]|r,g,b[,a]  the colour of the widget's image, text or particles
//   raycast=false                the image or text does not catch pointers
//   text="..."  key=<LanguageKey>  font=<size>  align=<TextAnchor>   the text
//   active=false  tag=<tag>  layer=<0..31>                            the object
//   click=<Method>  change=<Method>   the panel's methods the widget's events call: a click
//                                of a Button; a change of a Toggle, Slider, Dropdown, InputField
//                                or ScrollView, with its new value; the panel class declares
//                                the names it answers to (PanelMethodNames)
//   +<Component>                 adds a component of a registered type
//   <Component>.<field>=<value>  a field of one of the widget's components
//   <field>=<value>              a field of the widget's main component
// Values with spaces are written in double quotes (\" and \\ inside). References to other
// widgets are "@Path/From/The/Panel"; list fields take values separated by ';'.
// Faults (an unknown kind, attribute or field, a duplicate name among siblings, a reference to
// no widget, a value of the wrong kind) are content errors naming the file, the widget's path
// from the panel and the attribute.
#include "engine/ui/PanelLayout.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PanelMethodNames.h"

namespace engine {

namespace {

using nlohmann::json;

const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<ObjectTemplate>(".layout", &PanelLayout::FromFile);
  return true;
}();

const std::map<std::string, std::vector<std::string>, std::less<>>& Kinds() {
  static const std::map<std::string, std::vector<std::string>, std::less<>> kinds = {
      {"Rect", {}},
      {"Image", {"Image"}},
      {"Text", {"Text"}},
      {"Button", {"Image", "Button"}},
      {"Toggle", {"Image", "Toggle"}},
      {"Slider", {"Slider"}},
      {"ScrollView", {"Image", "ScrollRect"}},
      {"InputField", {"Image", "InputField"}},
      {"Dropdown", {"Image", "Dropdown"}},
      {"Group", {"CanvasGroup"}},
      {"Canvas", {"Canvas"}},
      {"HorizontalLayout", {"HorizontalLayoutGroup"}},
      {"VerticalLayout", {"VerticalLayoutGroup"}},
      {"GridLayout", {"GridLayoutGroup"}},
      {"Particles", {"ParticleEffect"}},
  };
  return kinds;
}

struct Anchors {
  float x0, y0, x1, y1;
};

const std::map<std::string, Anchors, std::less<>>& Presets() {
  static const std::map<std::string, Anchors, std::less<>> presets = {
      {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
      {"stretch", {0, 0, 1, 1}},
      {"top", {0.5f, 1, 0.5f, 1}},
      {"bottom", {0.5f, 0, 0.5f, 0}},
      {"left", {0, 0.5f, 0, 0.5f}},
      {"right", {1, 0.5f, 1, 0.5f}},
      {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},
      {"bottom-left", {0, 0, 0, 0}},
      {"bottom-right", {1, 0, 1, 0}},
      {"top-stretch", {0, 1, 1, 1}},
      {"middle-stretch", {0, 0.5f, 1, 0.5f}},
      {"bottom-stretch", {0, 0, 1, 0}},
      {"left-stretch", {0, 0, 0, 1}},
      {"center-stretch", {0.5f, 0, 0.5f, 1}},
      {"right-stretch", {1, 0, 1, 1}},
  };
  return presets;
}

// Layout numbers are finite: an inf or nan size or position breaks every rect below it.
std::optional<float> Number(std::string_view text) {
  const auto value = TextFormat::ParseFloat(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<json> Numbers(std::string_view text, std::size_t min, std::size_t max) {
  const std::vector<std::string> parts = TextFormat::Split(text, ',');
  if (parts.size() < min || parts.size() > max) return std::nullopt;
  json out = json::array();
  for (const std::string& part : parts) {
    const auto n = Number(part);
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

std::optional<json> HexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  json out = json::array();
  for (std::size_t i = 1; i < text.size(); i += 2) {
    int byte = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
    if (error != std::errc() || end != text.data() + i + 2) return std::nullopt;
    out.push_back(static_cast<float>(byte) / 255.0f);
  }
  return out;
}

// One value of a field's kind, as the template JSON writes it.
std::optional<json> Scalar(FieldKind kind, const std::string& text) {
  switch (kind) {
    case FieldKind::Bool:
      if (text == "true" || text == "false") return json(text == "true");
      return std::nullopt;
    case FieldKind::Int:
      if (const auto n = TextFormat::ParseInt(text)) return json(*n);
      return std::nullopt;
    case FieldKind::Float:
      if (const auto n = Number(text)) return json(*n);
      return std::nullopt;
    case FieldKind::String:
    case FieldKind::Enum:
      return json(text);
    case FieldKind::Vector2:
      return Numbers(text, 2, 2);
    case FieldKind::Vector3:
      return Numbers(text, 3, 3);
    case FieldKind::Vector4:
      return Numbers(text, 4, 4);
    case FieldKind::Quaternion:
      return Numbers(text, 3, 4);
    case FieldKind::Color:
      return text.starts_with('#') ? HexColor(text) : Numbers(text, 3, 4);
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
    case FieldKind::Asset:
      return text == "null" ? json(nullptr) : json(text);
    case FieldKind::Record:
      return std::nullopt;
  }
  return std::nullopt;
}

// Words of a line; double quotes keep spaces in a word.
std::optional<std::vector<std::string>> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (c == ' ' && !quoted) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) return std::nullopt;
  if (inWord) words.push_back(std::move(word));
  return words;
}

class LayoutReader {
 public:
  explicit LayoutReader(std::string file) : file_(std::move(file)) {}

  json Read(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    std::vector<Widget*> stack;
    while (std::getline(in, line)) {
      line_ = ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t indent = line.find_first_not_of(' ');
      if (indent == std::string::npos || line[indent] == '#') continue;
      const std::string where = stack.empty() ? "" : stack.back()->path;
      if (indent % 2 != 0) Fail(where, "", "indent by two spaces a level");
      const std::size_t depth = indent / 2;
      if (depth > stack.size() || (depth == 0 && root_)) {
        Fail(where, "",
             depth == 0 ? "a layout has one panel: every other line is indented under it"
                        : "indented more than one level below the line above");
      }
      stack.resize(depth);
      Widget* parent = stack.empty() ? nullptr : stack.back();
      stack.push_back(Parse(line.substr(indent), parent, where));
    }
    if (!root_) Fail("", "", "the layout is empty");
    return ToJson(*root_);
  }

 private:
  struct Widget {
    std::string name;
    std::string path;
    json object = json::object();
    std::vector<std::string> types;      // components in order
    std::string main;                    // where a bare field goes
    std::map<std::string, json> fields;  // by type, each a JSON object of field values
    bool sized = false;
    std::vector<std::unique_ptr<Widget>> children;
  };

  Widget* Parse(const std::string& line, Widget* parent, const std::string& where) {
    const auto words = Words(line);
    if (!words) Fail(where, "", "a double quote is not closed");
    if (words->size() < 2) Fail(where, "", "a widget line is `<Name> <Kind> [attribute ...]`");
    auto widget = std::make_unique<Widget>();
    Widget& w = *widget;
    w.name = (*words)[0];
    w.path = parent ? parent->path + "/" + w.name : w.name;
    if (parent) {
      for (const auto& sibling : parent->children) {
        if (sibling->name == w.name) Fail(w.path, "name", "a sibling already has this name");
      }
    }
    Kind(w, (*words)[1], parent == nullptr);
    for (std::size_t i = 2; i < words->size(); ++i) Attribute(w, (*words)[i]);
    CheckListeners(w);
    if (!parent) {
      root_ = std::move(widget);
      return root_.get();
    }
    parent->children.push_back(std::move(widget));
    return parent->children.back().get();
  }

  void Kind(Widget& w, const std::string& kind, bool root) {
    w.types.push_back("RectTransform");
    if (root) {
      if (kind != "Panel") Fail(w.path, "kind", "the first line is the panel, of kind Panel");
      AddComponent(w, w.name);
      w.main = w.name;
      SetAnchors(w, Presets().at("stretch"));
      return;
    }
    const auto found = Kinds().find(kind);
    if (found == Kinds().end()) {
      std::string known;
      for (const auto& [name, types] : Kinds()) known += (known.empty() ? "" : ", ") + name;
      Fail(w.path, "kind", "unknown widget kind \"" + kind + "\" (known: " + known + ")");
    }
    for (const std::string& type : found->second) AddComponent(w, type);
    w.main = w.types.back();
  }

  void AddComponent(Widget& w, const std::string& type) {
    if (!ComponentRegistry::Find(type)) {
      Fail(w.path, "+" + type, "unknown component type \"" + type + "\"");
    }
    if (std::find(w.types.begin(), w.types.end(), type) != w.types.end()) {
      Fail(w.path, "+" + type, "the widget has this component already");
    }
    w.types.push_back(type);
  }

  void Attribute(Widget& w, const std::string& word) {
    if (word.starts_with('+')) {
      AddComponent(w, word.substr(1));
      return;
    }
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) {
      Fail(w.path, word, "an attribute is `name=value` or `+Component`");
    }
    const std::string key = word.substr(0, eq);
    const std::string value = word.substr(eq + 1);
    if (key == "anchor") {
      Anchor(w, value);
    } else if (key == "pos") {
      Field(w, "RectTransform", "anchoredPosition", value, key);
    } else if (key == "size") {
      Field(w, "RectTransform", "sizeDelta", value, key);
      w.sized = true;
    } else if (key == "pivot") {
      Field(w, "RectTransform", "pivot", value, key);
    } else if (key == "sprite") {
      Field(w, SpriteOwner(w, key), "sprite", value, key);
    } else if (key == "color" || key == "raycast") {
      Field(w, GraphicOf(w, key), key == "color" ? "color" : "raycastTarget", value, key);
    } else if (key == "text" || key == "key" || key == "font" || key == "align") {
      static const std::map<std::string, std::string> names = {
          {"text", "text"}, {"key", "languageKey"}, {"font", "fontSize"}, {"align", "alignment"}};
      Field(w, Require(w, "Text", key), names.at(key), value, key);
    } else if (key == "click" || key == "change") {
      if (std::find(w.types.begin(), w.types.end(), "PanelListeners") == w.types.end()) {
        w.types.push_back("PanelListeners");
      }
      json& list = w.fields["PanelListeners"][key == "click" ? "onClick" : "onChange"];
      if (list.is_null()) list = json::array();
      list.push_back(value);
    } else if (key == "active") {
      Object(w, key, Scalar(FieldKind::Bool, value), value);
    } else if (key == "tag") {
      w.object["tag"] = value;
    } else if (key == "layer") {
      Object(w, key, Scalar(FieldKind::Int, value), value);
    } else if (const std::size_t dot = key.find('.'); dot != std::string::npos) {
      const std::string type = key.substr(0, dot);
      Field(w, Require(w, type, key), key.substr(dot + 1), value, key);
    } else {
      Field(w, w.main, key, value, key);
    }
  }

  // A listener needs the event it listens to.
  void CheckListeners(const Widget& w) const {
    const auto listeners = w.fields.find("PanelListeners");
    if (listeners == w.fields.end()) return;
    const auto has = [&](std::string_view type) {
      return std::find(w.types.begin(), w.types.end(), type) != w.types.end();
    };
    if (listeners->second.contains("onClick") && !has("Button")) {
      Fail(w.path, "click", "the widget has no Button to click");
    }
    if (listeners->second.contains("onChange") && !has("Toggle") && !has("Slider") &&
        !has("Dropdown") && !has("InputField") && !has("ScrollRect")) {
      Fail(w.path, "change",
           "the widget has no toggle, slider, drop-down, input field or scroll view");
    }
    const std::string panel = root_ ? root_->name : w.name;
    for (const auto& [field, attribute] : {std::pair{"onClick", "click"}, {"onChange", "change"}}) {
      for (const json& method : listeners->second.value(field, json::array())) {
        if (!PanelMethodNames::Has(panel, method.get<std::string>())) {
          Fail(w.path, attribute,
               "the panel " + panel + " has no method " + method.get<std::string>());
        }
      }
    }
  }

  void Object(Widget& w, const std::string& key, std::optional<json> value,
              const std::string& text) {
    if (!value) Fail(w.path, key, "unreadable value \"" + text + "\"");
    w.object[key] = *value;
  }

  void Anchor(Widget& w, const std::string& value) {
    if (const auto preset = Presets().find(value); preset != Presets().end()) {
      SetAnchors(w, preset->second);
      return;
    }
    const auto n = Numbers(value, 4, 4);
    if (!n) Fail(w.path, "anchor", "expected a preset name or x0,y0,x1,y1, got \"" + value + "\"");
    SetAnchors(w, {(*n)[0], (*n)[1], (*n)[2], (*n)[3]});
  }

  static void SetAnchors(Widget& w, Anchors a) {
    json& rect = w.fields["RectTransform"];
    rect["anchorMin"] = {a.x0, a.y0};
    rect["anchorMax"] = {a.x1, a.y1};
    // A stretched axis fills its parent unless the line gives a size.
    const bool stretchX = a.x0 != a.x1;
    const bool stretchY = a.y0 != a.y1;
    if (!w.sized && (stretchX || stretchY)) {
      rect["sizeDelta"] = {stretchX ? 0.0f : 100.0f, stretchY ? 0.0f : 100.0f};
    }
  }

  const std::string& Require(const Widget& w, const std::string& type, const std::string& key) {
    const auto found = std::find(w.types.begin(), w.types.end(), type);
    if (found == w.types.end()) Fail(w.path, key, "the widget has no " + type);
    return *found;
  }

  const std::string& GraphicOf(const Widget& w, const std::string& key) {
    for (const std::string& type : w.types) {
      if (type == "Image" || type == "Text" || type == "ParticleEffect") return type;
    }
    Fail(w.path, key, "the widget has no image or text");
  }

  const std::string& SpriteOwner(const Widget& w, const std::string& key) {
    for (const std::string& type : w.types) {
      if (type == "Image" || type == "ParticleEffect") return type;
    }
    Fail(w.path, key, "the widget has no Image or ParticleEffect");
  }

  void Field(Widget& w, const std::string& type, const std::string& name, const std::string& text,
             const std::string& key) {
    const FieldInfo* field = ComponentRegistry::Find(type)->fields.Find(name);
    if (!field) Fail(w.path, key, "unknown field " + type + "." + name);
    json value;
    if (field->isList()) {
      value = json::array();
      for (const std::string& part : TextFormat::Split(text, ';')) {
        const auto scalar = Scalar(field->kind(), part);
        if (!scalar) Fail(w.path, key, "unreadable list value \"" + part + "\"");
        value.push_back(*scalar);
      }
    } else {
      auto scalar = Scalar(field->kind(), text);
      if (!scalar) Fail(w.path, key, "unreadable value \"" + text + "\" for " + type + "." + name);
      value = std::move(*scalar);
    }
    w.fields[type][name] = std::move(value);
  }

  json ToJson(const Widget& w) const {
    json object = w.object;
    object["name"] = w.name;
    json components = json::array();
    for (const std::string& type : w.types) {
      json component = json::object();
      if (const auto found = w.fields.find(type); found != w.fields.end()) {
        component = found->second;
      }
      component["type"] = type;
      components.push_back(std::move(component));
    }
    object["components"] = std::move(components);
    if (!w.children.empty()) {
      json children = json::array();
      for (const auto& child : w.children) children.push_back(ToJson(*child));
      object["children"] = std::move(children);
    }
    return object;
  }

  [[noreturn]] void Fail(const std::string& path, const std::string& attribute,
                         const std::string& problem) const {
    throw ContentError(file_, path, attribute, problem + " (line " + std::to_string(line_) + ")");
  }

  std::string file_;
  int line_ = 0;
  std::unique_ptr<Widget> root_;
};

}  // namespace

json PanelLayout::ToTemplate(std::string_view text, const std::string& file) {
  return LayoutReader(file).Read(text);
}

std::shared_ptr<ObjectTemplate> PanelLayout::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ObjectTemplate::FromJson(ToTemplate(text.str(), file.string()), file.string());
}

}  // namespace engine
