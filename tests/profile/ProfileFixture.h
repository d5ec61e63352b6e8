/*
 * Records view events and supplies table files for profile tests. SetUp registers a listener for
 * each id from 1000 to 1024, and each appends the id and payload to one shared vector, so its
 * order is the order of dispatch. Tests write tables and switch the folder before a reader loads
 * them.
 */
#pragma once
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "engine/core/Payload.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "profile/ViewEnum.h"
#include "support/GameTest.h"

// A clean profile with every menu view event recorded in order.
class ProfileFixture : public GameTest {
 protected:
  struct Event {
    int id;
    engine::Payload payload;
  };

  void SetUp() override {
    GameTest::SetUp();
    for (int id = 1000; id <= 1024; ++id)
      HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload& p) {
            events.push_back({id, p});
          }));
  }

  // Makes every table read from the test's own Datas folder.
  void UseFixtureTables() { BaseData::SetDatasFolder(datasDir()); }

  // Binary mode keeps each "\n" unchanged on every platform.
  void WriteTable(std::string_view fileName, std::string_view text) {
    std::ofstream out(datasDir() / std::string(fileName), std::ios::binary);
    out << text;
  }

  std::vector<int> EventIds() const {
    std::vector<int> ids;
    for (const Event& e : events) ids.push_back(e.id);
    return ids;
  }

  static int Id(QM01::ViewEnum id) { return static_cast<int>(id); }

  std::vector<Event> events;
};
