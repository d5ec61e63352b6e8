#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

// Developer aid: a standing bot figure at every spawn and path point of the map, to check the
// points by eye. The figures do nothing.
class TestMap : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> AvoidPointList;

  static void Describe(engine::Fields&) {}

  void Start() override;

 private:
  static void PlaceFigures(const char* groupName);
};
