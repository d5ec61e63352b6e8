/*
 * Binds the widgets of a map card to their serialized names and releases them again; both lists
 * have to cover the same fields.
 */
#include "menu/UIMap.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::UIMap)

namespace QM01 {

// The names are plain strings, odd spellings included, so renaming a member here does not rename
// its key.
void UIMap::Describe(engine::Fields& f) {
  f("ImgIcon", &UIMap::ImgIcon);
  f("ImgLock", &UIMap::ImgLock);
  f("TxtUnlockCup", &UIMap::TxtUnlockCup);
  f("TxtUnlcok", &UIMap::TxtUnlcok);
  f("ImgProgress", &UIMap::ImgProgress);
  f("TxtProgress", &UIMap::TxtProgress);
  f("TxtWinCup", &UIMap::TxtWinCup);
  f("TxtLostCup", &UIMap::TxtLostCup);
  f("BtnStart", &UIMap::BtnStart);
  f("TxtStart", &UIMap::TxtStart);
  f("TxtChpater", &UIMap::TxtChpater);
  f("TxtEntryFee", &UIMap::TxtEntryFee);
}

// Empties the references only; the widgets themselves are not destroyed.
void UIMap::Clear() {
  ImgIcon = {};
  ImgLock = {};
  TxtUnlockCup = {};
  TxtUnlcok = {};
  ImgProgress = {};
  TxtProgress = {};
  TxtWinCup = {};
  TxtLostCup = {};
  BtnStart = {};
  TxtStart = {};
  TxtChpater = {};
  TxtEntryFee = {};
}

}  // namespace QM01
