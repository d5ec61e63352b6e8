/*
 * Finds a level cell's widgets when it is created and redraws its number and marks on request,
 * skipping widgets that were not found.
 */
#include "modes/MountainSnipeLevel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::MountainSnipeLevel)

namespace QM01 {

void MountainSnipeLevel::OnCreate() {
  BtnStart = FindWidget<engine::Button>("BtnStart");
  ImgSelected = transform().Find("BtnStart/ImgSelected");
  ImgPass = transform().Find("BtnStart/ImgPass");
  TxtID = FindWidget<engine::Text>("BtnStart/TxtID");
  if (BtnStart) BtnStart->interactable = false;
}

void MountainSnipeLevel::Clear() {
  BtnStart = {};
  ImgSelected = {};
  ImgPass = {};
  TxtID = {};
}

// The index counts from 0 and the label from 1, so index 15 reads 16.
void MountainSnipeLevel::Draw(int index, bool selected, bool passed) {
  if (TxtID) TxtID->SetText(std::to_string(index + 1));
  if (ImgSelected) ImgSelected->gameObject().SetActive(selected);
  if (ImgPass) ImgPass->gameObject().SetActive(passed);
}

}  // namespace QM01
