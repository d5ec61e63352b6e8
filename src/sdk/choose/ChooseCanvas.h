#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <utility>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace HxSDK {

// The first-launch choice canvases (language, country): the items are the children of
// "Content", each named by a prefix and its value. A tap marks one; the close button shows 2 s
// after the first tap; the canvas closes itself after 15 s of game time in any case.
class ChooseCanvas : public engine::Component {
 public:
  using Action = std::function<void(std::optional<std::string>)>;

  engine::Ref<engine::Button> m_BtnClose;
  engine::Ref<engine::Text> m_TxtTip;

  engine::Ref<engine::Transform> LangItemParent;
  bool IsShowBtnClose = false;
  float ShowBtnCloseTime = 2.0f;
  float ClosePlaneTime = 15.0f;

  static void Describe(engine::Fields& f) {
    f("m_BtnClose", &ChooseCanvas::m_BtnClose);
    f("m_TxtTip", &ChooseCanvas::m_TxtTip);
  }

  // Hands the class-wide result to the caller and destroys the canvas.
  void DestroySelf();

 protected:
  // The class-wide pieces of one kind of canvas.
  struct Kind {
    std::string_view itemPrefix;
    std::optional<std::string>* result;
    Action* action;
  };
  virtual Kind kind() const = 0;

  // What one canvas class keeps across its copies: the last value chosen and the caller's action.
  struct Choice {
    std::optional<std::string> result;
    Action action;
  };
  template <typename T>
  static Choice& ChoiceOf() {
    static Choice* const made = [] {
      auto* choice = new Choice();
      engine::StaticState::Register([choice] { *choice = Choice(); });
      return choice;
    }();
    return *made;
  }

  // The canvas as shown, or nothing when its template is missing.
  template <typename T>
  static engine::Ref<T> ShowCanvas(std::string_view width, std::string_view widthLP,
                                   Action action) {
    const auto made =
        engine::ResourceFolder::Load<engine::ObjectTemplate>(TemplateFor(width, widthLP));
    if (!made) return {};
    ChoiceOf<T>().action = std::move(action);
    const engine::Ref<T> canvas = engine::Instantiate(made)->template GetComponent<T>();
    if (canvas) canvas->BuildItems();
    return canvas;
  }

  // The template: "...WidthLP" beside the second mediation's ad on a landscape screen.
  static std::string TemplateFor(std::string_view width, std::string_view widthLP);

  void Awake() override;
  void Update() override;
  // Called once the whole canvas is awake: the item search skips objects not yet active.
  void BuildItems();

 private:
  void Select(const std::string& value, engine::Transform& tapped);

  bool closed_ = false;
};

}  // namespace HxSDK
