#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch; its check mark graphic shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  static void Describe(Fields& f) {
    Selectable::Describe(f);
    f("isOn", &Toggle::isOn_);
    f("graphic", &Toggle::graphic);
  }

  bool isOn() const { return isOn_; }
  // Tells the listeners only when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override {
    Selectable::OnEnable();
    ShowGraphic();
  }

 private:
  void ShowGraphic();

  bool isOn_ = true;
};

}  // namespace engine
