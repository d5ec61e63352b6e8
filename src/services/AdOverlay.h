#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "services/AdFormat.h"

namespace engine {
class Text;
}

namespace services {

// Draws what the mediation network shows, over everything: labelled banners and rectangles
// where they stand, and a full-screen card with its countdown and a close button, so a player
// sees where the ads would be.
class AdOverlay : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  // Main thread: makes the overlay's persistent canvas on first use.
  static void Ensure();

 protected:
  void LateUpdate() override;

 private:
  using Key = std::pair<AdFormat, std::string>;

  engine::Ref<engine::SceneObject> MakeBanner(const Key& key);
  // Puts a banner where the network says it stands, from screen pixels into canvas units.
  void Place(engine::SceneObject& banner, const engine::Rect& layout) const;
  void MakeCard();
  void SyncCard();

  std::map<Key, engine::Ref<engine::SceneObject>> banners_;
  engine::Ref<engine::SceneObject> card_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> countdown_;
};

}  // namespace services
