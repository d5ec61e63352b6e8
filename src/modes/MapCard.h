#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/MapCardData.h"

namespace QM01 {

class MapPage;

// One card of a map page: the map's picture and name, whether it is the current map and its
// lock. Pressing it asks the page to make the map the current one. Each kind of card keeps its
// owning page in a field of that page's own type.
class MapCard : public engine::Component {
 public:
  // The page's record of the map; it lives in the page data, which outlives the card's use.
  const MapCardData* mapData = nullptr;

  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Transform> NoneSelectFrame;
  engine::Ref<engine::Button> SwitchBtn;
  engine::Ref<engine::Transform> SelectedRoot;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Transform> LockRoot;
  engine::Ref<engine::Text> LockText;

  static void Describe(engine::Fields& f) {
    f("IconImg", &MapCard::IconImg);
    f("NoneSelectFrame", &MapCard::NoneSelectFrame);
    f("SwitchBtn", &MapCard::SwitchBtn);
    f("SelectedRoot", &MapCard::SelectedRoot);
    f("NameText", &MapCard::NameText);
    f("LockRoot", &MapCard::LockRoot);
    f("LockText", &MapCard::LockText);
  }

  virtual void Init(engine::Ref<MapPage> owner, const MapCardData& data, int curMapId);
  virtual void RelashUI(int curMapId);

  // The owning page, or nothing before the first Init and once the page is gone.
  virtual MapPage* Owner() const = 0;

 protected:
  void Awake() override;
  // Keeps the page; a page of another kind is kept as nothing.
  virtual void SetOwner(engine::Ref<MapPage> owner) = 0;
};

}  // namespace QM01
