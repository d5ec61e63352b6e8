/*
 * Gives settings panel tests two helpers: a recorder that listens for a range of settings
 * commands, and a driver that finds widgets by name anywhere below the open panel. The driver's
 * taps and reads all go through one search by name, so tests need not know the layout. Listen must
 * be called before the panel is used, and the driver's panel must be set before any of its
 * methods.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/Handler.h"
#include "menu/SettingPanel.h"
#include "profile/CmdEnum.h"
#include "support/PanelGestures.h"

// Records every settings command the panel sends, in order, beside the game's own handlers.
struct SettingCommandLog {
  struct Sent {
    QM01::CmdEnum command;
    engine::Payload payload;
  };
  std::vector<Sent> sent;

  void Listen() {
    // Walks the enum's numeric range, both ends included. A new command is recorded only if its
    // value lies between these two.
    for (int id = static_cast<int>(QM01::CmdEnum::ModifySensitivity);
         id <= static_cast<int>(QM01::CmdEnum::ResetSetting); ++id) {
      HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload& p) {
            sent.push_back({static_cast<QM01::CmdEnum>(id), p});
          }));
    }
  }
  int Count(QM01::CmdEnum command) const {
    int n = 0;
    for (const Sent& s : sent) n += s.command == command ? 1 : 0;
    return n;
  }
};

// Helpers on an open settings panel.
struct SettingPanelDriver {
  engine::Ref<QM01::SettingPanel> panel;

  engine::Ref<engine::Transform> Find(std::string_view name) const {
    std::vector<engine::Transform*> open{&panel->transform()};
    // Searches level by level, so of two widgets with the same name the one nearer the panel wins.
    // The list grows during the loop, which is why it is walked by index and not by iterator.
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i]->gameObject().name == name) return engine::Ref<engine::Transform>(*open[i]);
      for (int c = 0; c < open[i]->childCount(); ++c) open.push_back(open[i]->GetChild(c).get());
    }
    // Marks the test as failed but lets it run on, so callers get an empty reference.
    ADD_FAILURE() << "no widget " << name;
    return {};
  }
  // The path below the panel, for the gestures.
  std::string Path(std::string_view name) const {
    std::string path;
    // Climbs from the widget to the panel, putting each parent's name in front: a button in Row in
    // Window gives "Window/Row/Button". The panel's own name is left out because gestures start
    // below it.
    for (engine::Transform* t = Find(name).get(); t && t != &panel->transform();
         t = t->parent().get()) {
      path = path.empty() ? t->gameObject().name : t->gameObject().name + "/" + path;
    }
    return path;
  }
  void Tap(std::string_view name) const { PanelGestures::Tap(*panel, Path(name)); }
  bool Active(std::string_view name) const {
    const auto t = Find(name);
    return t && t->gameObject().activeInHierarchy();
  }
  std::string Text(std::string_view name) const {
    const auto t = Find(name);
    return t ? t->gameObject().GetComponent<engine::Text>()->text : "";
  }
  engine::Ref<engine::Slider> Slider(std::string_view name) const {
    return Find(name)->gameObject().GetComponent<engine::Slider>();
  }
};
