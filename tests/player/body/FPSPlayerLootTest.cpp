/*
 * Walks a spawned player into each kind of loot and checks the outcome: supplies change counts,
 * ammunition or durability and vanish, while weapons and boxes are only offered through view
 * events and stay on the ground. The fixture copies the loot content first, then subscribes to
 * three effects events and records them in views, and spawns the player last. Loot is laid away
 * from the player, so a test can prepare state and clear views before contact. Contact happens by
 * moving the loot, not the player, and stepping the clock until physics notices.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Payload.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "match/GameManager.h"
#include "match/Prop.h"
#include "player/EffectsViewEvents.h"
#include "player/PlayerFixture.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/WeaponModel.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

class FPSPlayerLoot : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // The loot templates, the guns shown on weapon loot and their materials.
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(FPS_CONTENT_DIR) / "Resources";
    // Existing files are overwritten because fs::copy otherwise reports an error when a target
    // file is already there.
    for (const char* folder : {"Prop", "Weapon3D", "Npc"})
      fs::copy(shipped / folder, tempDir() / "Resources" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Each handler captures its own id by value, because the payload alone does not say which
    // event it came with. The records land in views in order of arrival.
    for (int id : {EffectsViewEvents::PickUpTestWeapon, EffectsViewEvents::PickUpBox,
                   EffectsViewEvents::GetProp})
      HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload& p) {
            views.push_back({id, p});
          }));
    SpawnPlayer();
    // The bullet hit box rides on the body like the capsule and meets the loot too.
    Ref<engine::Transform> hitBox = player().transform().Find("BulletHitBox");
    // A fatal failure here leaves SetUp, and gtest then skips the test body, so a missing hit box
    // is never dereferenced.
    ASSERT_TRUE(hitBox);
    hitBox->gameObject().SetActive(true);
    StepSeconds(1.2f);
  }

 public:
  // Loot of a kind, laid away from the player.
  Ref<SceneObject> Loot(PropType kind) {
    // The enumerator's name doubles as the template's file name, so the two have to be renamed
    // together. The supply test also expects this name as the GetProp payload.
    const std::string name(engine::EnumNames<PropType>::Name(kind));
    return engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("Prop/" + name),
                               Vector3{6, 0, 6}, engine::Quaternion::identity());
  }

  // Moves the loot under the player's feet and lets the physics find it.
  void WalkInto(const Ref<SceneObject>& loot) {
    Vector3 feet = player().transform().position();
    // Only the player's x and z are used; the height is forced to 0, the level at which Loot lays
    // things.
    feet.y = 0.0f;
    loot->transform().SetPosition(feet);
    StepSeconds(0.1f);
  }

  void WalkOutOf(const Ref<SceneObject>& loot) {
    // Ends the contact by going back to the spot Loot uses, so that the next WalkInto counts as a
    // new one.
    loot->transform().SetPosition({6, 0, 6});
    StepSeconds(0.1f);
  }

  PlayerEntity& entity() { return *player().PlayerEntity(); }

  // Keeps the order and any repeats, so comparing the result with a one-name list proves both the
  // name and that it was announced once.
  std::vector<std::string> PropsGot() const {
    std::vector<std::string> names;
    for (const ViewEvent& e : ViewsOf(EffectsViewEvents::GetProp))
      names.push_back(engine::PayloadCast<std::string>(e.payload));
    return names;
  }

  // Needs at least one recorded event with this id, since back() on an empty list is undefined,
  // and its payload has to hold an int.
  int LastShown(int id) const { return engine::PayloadCast<int>(ViewsOf(id).back().payload); }
};

TEST_F(FPSPlayerLoot, EachSupplyIsAppliedOnceThenAnnouncedAndRemoved) {
  struct Case {
    PropType kind;
    // Both steps get the fixture by reference and so reach only its public members; a test body's
    // access to protected members does not extend through a reference to the base class.
    std::function<void(FPSPlayerLoot&)> before;
    std::function<void(FPSPlayerLoot&)> check;
  };
  // Reserves of the positions 0 to 6 before the walk-in.
  std::vector<int> reserves;
  // The ammunition steps share reserves by reference: the first fills it and the second compares
  // against it, so the vector has to outlive the table.
  const std::vector<Case> cases{
      {PropType::Ammo,
       [&reserves](FPSPlayerLoot& t) {
         reserves.clear();
         // An empty position still pushes a 0, which keeps the index in reserves equal to the
         // weapon position.
         for (int position = 0; position < 7; ++position)
           reserves.push_back(t.weapons().WeaponAt(position) ? t.weapons().WeaponAt(position)->ammo
                                                             : 0);
       },
       [&reserves](FPSPlayerLoot& t) {
         for (int position = 0; position < 7; ++position) {
           const Ref<WeaponBehavior> weapon = t.weapons().WeaponAt(position);
           if (!weapon) continue;
           // Positions 1 to 3 gain exactly one clip: a reserve of 90 with a clip of 30 becomes
           // 120. Positions 0, 4, 5 and 6 must keep their count.
           const bool refilled = position >= 1 && position <= 3;
           EXPECT_EQ(weapon->ammo, reserves[position] + (refilled ? weapon->bulletsPerClip : 0))
               << "position " << position;
         }
       }},
      {PropType::BloodPack,
       [](FPSPlayerLoot& t) {
         // Picked-up medkits are counted apart from stored ones, and the HUD shows the sum: 2
         // stored plus 1 picked up gives 3.
         t.entity().SetMedkitNum(2);
         t.entity().AddMedkitNum = 0;
       },
       [](FPSPlayerLoot& t) {
         EXPECT_EQ(t.entity().AddMedkitNum, 1);
         EXPECT_EQ(t.entity().MedkitNum(), 2) << "the stored count is untouched";
         EXPECT_EQ(t.LastShown(PlayerViewEvents::RefreshMedkitNum), 3);
       }},
      {PropType::Grenade,
       [](FPSPlayerLoot& t) {
         // Grenades follow the same split, but the weapon at position 5 also carries the total as
         // ammo. It starts at 1 to match the stored count and ends at 2, as does the HUD.
         t.entity().SetGrenadeNum(1);
         t.entity().AddGrenadeNum = 0;
         t.weapons().WeaponAt(5)->ammo = 1;
       },
       [](FPSPlayerLoot& t) {
         EXPECT_EQ(t.entity().AddGrenadeNum, 1);
         EXPECT_EQ(t.entity().GrenadeNum(), 1);
         EXPECT_EQ(t.weapons().WeaponAt(5)->ammo, 2);
         EXPECT_EQ(t.LastShown(PlayerViewEvents::RefreshGrenadeNum), 2);
       }},
      {PropType::Helmet, [](FPSPlayerLoot& t) { t.entity().SetHelmetDurability(10); },
       [](FPSPlayerLoot& t) {
         // Durability is restored to full rather than added to: 10 becomes 100, and the bar's fill
         // follows to 1.
         EXPECT_EQ(t.entity().HelmetDurability(), 100);
         EXPECT_FLOAT_EQ(GameHud::Fill(*t.hud, "ImgHelmetDurability"), 1.0f);
       }},
      {PropType::Boots, [](FPSPlayerLoot& t) { t.entity().SetShoesDurability(10.0f); },
       [](FPSPlayerLoot& t) {
         EXPECT_FLOAT_EQ(t.entity().ShoesDurability(), 100.0f);
         EXPECT_FLOAT_EQ(GameHud::Fill(*t.hud, "ImgShoesDurability"), 1.0f);
       }},
  };
  for (const Case& c : cases) {
    const std::string name(engine::EnumNames<PropType>::Name(c.kind));
    SCOPED_TRACE(name);
    Ref<SceneObject> loot = Loot(c.kind);
    c.before(*this);
    // Cleared after the preparation, so that events raised by the setters are not mistaken for the
    // pick-up's.
    views.clear();
    WalkInto(loot);
    c.check(*this);
    EXPECT_EQ(PropsGot(), std::vector<std::string>{name});
    // The handle tests false once its object has been destroyed.
    EXPECT_FALSE(loot);
  }
}

TEST_F(FPSPlayerLoot, AWeaponIsOfferedEachTimeAndGoesOnlyWhenTaken) {
  Ref<SceneObject> loot = Loot(PropType::Weapon);
  Step();
  const int weaponId = loot->GetComponent<Prop>()->WeaponId;
  views.clear();
  WalkInto(loot);
  ASSERT_EQ(CountOf(EffectsViewEvents::PickUpTestWeapon), 1);
  // The offer is a pair: the weapon's record first, then the callback that takes the loot.
  const auto offer = engine::PayloadCast<std::vector<engine::Payload>>(
      ViewsOf(EffectsViewEvents::PickUpTestWeapon)[0].payload);
  ASSERT_EQ(offer.size(), 2u);
  const QM01::WeaponModel* record = engine::PayloadCast<QM01::WeaponModel*>(offer[0]);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Id, weaponId);
  EXPECT_TRUE(PropsGot().empty());
  // The offer stops the clock until the player turns it down.
  GameHud::Get<engine::Button>(*hud, "BtnCancelTest")->onClick.Invoke();
  Step(30);
  EXPECT_TRUE(loot) << "declined, it stays";

  // The loot has to leave and come back for a second offer; staying in contact after the refusal
  // raised none.
  WalkOutOf(loot);
  WalkInto(loot);
  ASSERT_EQ(CountOf(EffectsViewEvents::PickUpTestWeapon), 2);
  // Calls the take from the first offer although a second has been made since; both stand for the
  // same loot, so it still works.
  engine::PayloadCast<std::function<void()>>(offer[1])();
  Step();
  EXPECT_FALSE(loot);
  engine::PayloadCast<std::function<void()>>(offer[1])();  // a late second take is harmless
}

TEST_F(FPSPlayerLoot, ABoxOpensWithItself) {
  Ref<SceneObject> box = Loot(PropType::Box);
  views.clear();
  WalkInto(box);
  ASSERT_EQ(CountOf(EffectsViewEvents::PickUpBox), 1);
  EXPECT_EQ(engine::PayloadCast<Ref<Prop>>(ViewsOf(EffectsViewEvents::PickUpBox)[0].payload),
            box->GetComponent<Prop>());
  // Opening a box is not a pick-up: nothing is announced as got and the box remains.
  EXPECT_TRUE(PropsGot().empty());
  EXPECT_TRUE(box);
}

TEST_F(FPSPlayerLoot, LootOffTheLootLayerOrAfterTheMatchIsIgnored) {
  Ref<SceneObject> stray = Loot(PropType::BloodPack);
  // Only the layer differs from ordinary loot here, so the lack of any reaction is due to it
  // alone.
  stray->SetLayer(0);
  views.clear();
  WalkInto(stray);
  EXPECT_TRUE(stray);
  EXPECT_EQ(entity().AddMedkitNum, 0);

  GameManager::Instance().GameOver(false);
  for (PropType kind : {PropType::Grenade, PropType::Weapon, PropType::Box}) {
    Ref<SceneObject> loot = Loot(kind);
    WalkInto(loot);
    EXPECT_TRUE(loot);
  }
  EXPECT_EQ(entity().AddGrenadeNum, 0);
  // views was last cleared before the stray pack, so this covers all four walk-ins, the one before
  // the end of the match and the three after it.
  EXPECT_TRUE(views.empty());
}

TEST_F(FPSPlayerLoot, ThrowingSpendsAPickedUpGrenadeBeforeTheStoredOnes) {
  // The weapon's ammo is set to the stored count by hand, so that two pick-ups bring it to 3 + 2 =
  // 5.
  entity().SetGrenadeNum(3);
  weapons().WeaponAt(5)->ammo = 3;
  WalkInto(Loot(PropType::Grenade));
  WalkInto(Loot(PropType::Grenade));
  ASSERT_EQ(entity().AddGrenadeNum, 2);
  ASSERT_EQ(weapons().WeaponAt(5)->ammo, 5);

  Send(QM05::CmdEnum::Grenade);
  StepSeconds(0.8f);
  // Fire is held and then released, with time after each step for the throw to play out. One throw
  // takes the picked-up count from 2 to 1 and the weapon's ammo from 5 to 4.
  input().fireHold = input().fireTouch = true;
  StepSeconds(0.8f);
  input().fireHold = input().fireTouch = false;
  StepSeconds(1.2f);
  EXPECT_EQ(entity().AddGrenadeNum, 1);
  EXPECT_EQ(entity().GrenadeNum(), 3) << "the stored count is untouched";
  EXPECT_EQ(weapons().WeaponAt(5)->ammo, 4);
}

}  // namespace
