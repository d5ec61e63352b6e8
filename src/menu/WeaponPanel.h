#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"

namespace engine {
class Camera;
struct PointerEventData;
}  // namespace engine

namespace QM01 {

class WeaponItemUI;
class WeaponPanelMediator;
class WeaponParameter;
class WeaponTypeItemUI;
struct WeaponItemData;
struct WeaponTypeData;

struct WeaponPanelData : engine::PanelData {};

// The weapon shop: weapons and consumables by type, bought with coins, equipped one per type,
// tried for a match or topped up by rewarded ads, with the selected weapon's stats and its 3D
// model. Its layout is content/Resources/UI/WeaponPanel.layout; the cards and tabs are cloned
// from the templates inside it.
class WeaponPanel : public HxFramework::DataPanel<WeaponPanelData> {
 public:
  static constexpr std::string_view Name = "WeaponPanel";
  // Layer of the models the preview camera sees.
  static constexpr int kPreviewLayer = 22;

  std::vector<engine::Ref<WeaponItemUI>> WeaponItemUIPoolList;
  std::vector<engine::Ref<WeaponItemUI>> weaponItemUIList;
  std::vector<engine::Ref<WeaponTypeItemUI>> WeaponTypeItemUIList;
  std::shared_ptr<ZRCommonUIData<bool>> zrData;
  std::shared_ptr<WeaponPanelMediator> mediator;
  engine::Vector2 leftRootInitPos;
  engine::Vector2 weaponParameterInitPos;
  engine::Vector2 buttomRootInitPos;
  float rotateSpeed = 0.0f;

  engine::Ref<engine::Transform> SpriteBgParent;
  // Holds one holder per weapon, away from the interface, where the preview camera looks.
  engine::Ref<engine::Transform> Weapon3DRoot;
  engine::Ref<engine::Transform> DrawEvent;
  engine::Ref<engine::Text> CoinCntText;
  engine::Ref<engine::Transform> CoinImg;
  engine::Ref<engine::Transform> LeftRoot;
  engine::Ref<engine::Transform> WeaponTypeItemUITemplate;
  engine::Ref<engine::Transform> WeaponItemUITemplate;
  engine::Ref<::QM01::WeaponParameter> WeaponParameter;
  engine::Ref<engine::Transform> ButtomRoot;
  engine::Ref<engine::Transform> RpgCountRoot;
  engine::Ref<engine::Text> RpgCountText;
  engine::Ref<engine::Transform> AdTryBtn;
  engine::Ref<engine::Button> EquipWeaponBtn;
  engine::Ref<engine::Transform> EquipWeaponBtnUnEnableClickImg;
  engine::Ref<engine::Transform> AdObtainPropBtn;
  engine::Ref<engine::Text> AdObtainPropBtnDesc;
  engine::Ref<engine::Transform> PlayBtn;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // Each is true when the selection changed.
  bool SwitchSelectWeapon(const WeaponItemData& item);
  bool SwitchSelectWeaponType(const WeaponTypeData& tab);
  void BuyWeaponByGold(const WeaponItemData& item);

  // Redraws the mediator and the purchase ask for.
  void WeaponUnLockedOption(int weaponId);
  void WeaponEquipOption(const WeaponItemData& item, const WeaponTypeData& tab);
  void FindAndReflashWeaponItemUI(const WeaponItemData& item);
  void ChangePlayerCoin(int coins);
  void GetCoinByAdCallBack(int coins);
  void RelashWeaponParameterUI(const WeaponItemData& item, const WeaponTypeData& tab);
  void Weapon3DSwichAni();
  void DragXRotateWeapon(engine::PointerEventData& eventData);
  void OpenHomePanel();

  void AddWeaponEquipListener(const WeaponItemUI& card, std::function<void()> listener);
  void RemoveWeaponEquipListener(const WeaponItemUI& card);

  // The tween id of the preview's turns.
  static std::string PreviewTweenId();
  // The model shown now: the first holder's model, or nothing.
  engine::Ref<engine::SceneObject> ShownModel() const;
  engine::Ref<engine::Camera> PreviewCamera() const { return previewCamera_; }

 protected:
  void Update() override;

 private:
  void BindWidgets();
  void BindButtons();
  void SetFixedTexts();
  void BuildPreviewStage();
  void InitWeaponTypeUI();
  void ChangeSelectToLockWeapon();
  void ChangeSelectWeaponTypeToAssault();
  void SelectTab(WeaponTypeData& tab);
  void InitOrReflashWeaponItemUI();
  void ReflashEquipWeaponBtnUI(const WeaponItemData& item, const WeaponTypeData& tab);
  void ShowAni();
  void ShowModelOf(const WeaponItemData& item);
  engine::Ref<engine::SceneObject> MakeModel(const WeaponItemData& item,
                                             engine::Transform& holder) const;
  engine::Ref<WeaponItemUI> FindCard(int weaponId) const;
  engine::Ref<WeaponTypeItemUI> FindTab(const WeaponTypeData& tab) const;
  WeaponItemData* SelectedItem() const;
  void ShowNoAdImages();

  void OnEquipClick();
  void OnTryClick();
  void OnAdObtainPropClick();
  void OnCoinsByAdClick();
  void OnSettingClick();
  void OnBackClick();
  void OnPlayClick();
  void OpenCoinsByAd(int coins);

  std::vector<std::pair<const WeaponItemUI*, std::function<void()>>> OnWeaponEquipEvent;
  engine::Ref<engine::SceneObject> previewStage_;
  engine::Ref<engine::Camera> previewCamera_;
};

}  // namespace QM01
