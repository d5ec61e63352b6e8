#pragma once
#include <any>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "profile/RandomDraw.h"
#include "profile/ViewEnum.h"
#include "profile/WeaponType.h"
#include "support/GameTest.h"

// One row of a weapon table fixture; the stats nobody here looks at are filled in.
struct WeaponRow {
  std::string name;
  QM01::WeaponType type;
  std::string approach;
  int fragments = 0;
  int unlockSequence = 0;
  int level = 1;
};

// Scripts the profile's random draws for its lifetime and records the ranges they were asked for.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<int> values) : values_(std::move(values)) {
    QM01::RandomDraw::Install([this](int min, int maxExclusive) {
      asked.push_back({min, maxExclusive});
      return values_.at(next_++);
    });
  }
  ~ScriptedDraws() { QM01::RandomDraw::Install(nullptr); }
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  std::vector<std::pair<int, int>> asked;

 private:
  std::vector<int> values_;
  std::size_t next_ = 0;
};

// Tables written into the test's own Datas folder, and the view events raised while it runs.
class InventoryFixture : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BaseData::SetDatasFolder(datasDir());
    // A profile that has loaded before, so the country table stays out of these tests.
    store().SetInt("PlayerModel_CurFlagId", 56);
    store().SetString("PlayerModel_CurName", "Player");
  }

  void WriteTable(std::string_view fileName, std::string_view text) {
    std::ofstream out(datasDir() / std::string(fileName), std::ios::binary);
    out << text;
  }

  void WriteWeapons(const std::vector<WeaponRow>& rows) {
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const WeaponRow& r = rows[i];
      text += "[" + std::to_string(i) + "]\nName=" + r.name + "\nDisplayName=" + r.name +
              "\nTryWeapon=1\nWeaponType=" + std::to_string(static_cast<int>(r.type)) +
              "\nUnlockSequence=" + std::to_string(r.unlockSequence) +
              "\nFragmentsNumber=" + std::to_string(r.fragments) +
              "\nDamage=30\nMagazineCapacity=7\nAmmo=70\nRange=40\nFireRate=4\nMoveSpeedBonus=1.1"
              "\nPrice=100\nApproach=" +
              r.approach + "\nPVEDamage=45\nWeaponLevel=" + std::to_string(r.level) + "\n\n";
    }
    WriteTable("Weapon.txt", text);
  }

  // Pistols 0-2, assault rifles 3, 4 and 10 (apart, still one group), the five consumables 5-9, a
  // sniper type without a default weapon (11, 12) and a knife (13).
  static std::vector<WeaponRow> StandardWeapons() {
    using T = QM01::WeaponType;
    return {{"M1911", T::Pistol, "5"},
            {"M9", T::Pistol, "1", 30},
            {"CZ83", T::Pistol, " 0 , 1", 40, 2},
            {"AKMS", T::Assault, "5"},
            {"M4A1", T::Assault, "0", 30, 1, 4},
            {"Helmet", T::Prop, "1"},
            {"Boots", T::Prop, "1"},
            {"Grenade", T::Prop, "1"},
            {"BloodPack", T::Prop, "1"},
            {"RPGbullet", T::Prop, "1"},
            {"P90", T::Assault, "1", 0, 0, 5},
            {"AWM", T::Sniper, "1", 0, 0, 4},
            {"BOW", T::Sniper, "0", 10, 3, 2},
            {"Dagger", T::Knife, "5"}};
  }

  struct Event {
    int id;
    engine::Payload payload;
  };

  // Records every raise of these view events from now on.
  void Listen(std::initializer_list<QM01::ViewEnum> ids) {
    for (const QM01::ViewEnum id : ids) {
      const int key = static_cast<int>(id);
      HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
          key, HxFramework::Handler([this, key](const engine::Payload& p) {
            events_.push_back({key, p});
          }));
    }
  }

  std::vector<Event> Raised(QM01::ViewEnum id) const {
    std::vector<Event> found;
    for (const Event& e : events_)
      if (e.id == static_cast<int>(id)) found.push_back(e);
    return found;
  }
  std::size_t CountRaised(QM01::ViewEnum id) const { return Raised(id).size(); }
  const std::vector<Event>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }

 private:
  std::vector<Event> events_;
};
