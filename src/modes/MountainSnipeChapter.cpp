/*
 * Looks up a chapter card's widgets by name when the card is created and drops the references
 * again in Clear.
 */
#include "modes/MountainSnipeChapter.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::MountainSnipeChapter)

namespace QM01 {

void MountainSnipeChapter::OnCreate() {
  BtnIcon = FindWidget<engine::Button>("BtnIcon");
  TxtName = FindWidget<engine::Text>("TxtName");
  ImgSelected = transform().Find("ImgSelected");
}

void MountainSnipeChapter::Clear() {
  BtnIcon = {};
  TxtName = {};
  ImgSelected = {};
}

}  // namespace QM01
