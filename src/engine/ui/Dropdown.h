#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

struct DropdownOption {
  std::string text;
  std::shared_ptr<Sprite> image;
};

// A choice among options; the caption shows the chosen one, its text and its image (a flag
// beside a language). A tap opens the list below the widget (above when there is more room
// there), one row per option on a canvas of its own above everything else, each row with the
// option's image at its left when it has one, scrolling when the screen is too short for every
// row; a tap on a row chooses it, a tap anywhere else closes the list.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  std::vector<DropdownOption> options;
  Ref<Text> captionText;
  // Shows the chosen option's image; hidden while the option has none.
  Ref<Image> captionImage;
  UIEvent<int> onValueChanged;
  // Row height in the widget's units; 0: the widget's own height.
  float itemHeight = 0.0f;
  Color listColor{0.12f, 0.14f, 0.18f, 0.96f};
  Color itemColor{0.22f, 0.25f, 0.31f, 1.0f};
  Color chosenItemColor{0.30f, 0.48f, 0.75f, 1.0f};
  Color itemTextColor = Color::white();

  static void Describe(Fields& f) {
    Selectable::Describe(f);
    f("value", &Dropdown::value_);
    f("captionText", &Dropdown::captionText);
    f("captionImage", &Dropdown::captionImage);
    f("itemHeight", &Dropdown::itemHeight);
    f("listColor", &Dropdown::listColor);
    f("itemColor", &Dropdown::itemColor);
    f("chosenItemColor", &Dropdown::chosenItemColor);
    f("itemTextColor", &Dropdown::itemTextColor);
  }

  int value() const { return value_; }
  // Clamped to the options; listeners hear of changes only.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The open list ("Dropdown List", its rows "Content/Item 0", "Content/Item 1", ...), if any.
  Ref<SceneObject> list() const { return list_; }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  int Clamp(int value) const;
  Ref<SceneObject> MakeOverlay(const std::string& name, int sortingOrder);
  void AddItem(const Ref<SceneObject>& content, int index, float rowHeight);
  void Choose(int index);

  int value_ = 0;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
};

}  // namespace engine
