#pragma once
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ResourceFolder.h"
#include "engine/core/Payload.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UIPanel.h"
#include "framework/CommandDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/HxMVCApplication.h"
#include "support/GameTest.h"

// A panel that only records which of its hooks ran, in order, across every probe.
class ProbePanel : public engine::UIPanel {
 public:
  struct Hook {
    std::string panel;
    std::string hook;
    std::shared_ptr<engine::PanelData> data;
  };
  static std::vector<Hook>& hooks() {
    static std::vector<Hook> all;
    return all;
  }
  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& d) override { Record("OnInit", d); }
  void OnOpen(const std::shared_ptr<engine::PanelData>& d) override { Record("OnOpen", d); }
  void OnShow() override { Record("OnShow", nullptr); }
  void OnHide() override { Record("OnHide", nullptr); }
  void OnClose() override { Record("OnClose", nullptr); }

 private:
  void Record(const char* hook, std::shared_ptr<engine::PanelData> d) {
    hooks().push_back({panelName(), hook, std::move(d)});
  }
};

// The menu's clean runtime: the MVC root on demand, commands sent recorded, and probe panels
// standing in for panels by name.
class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ProbePanel::hooks().clear();
  }

  // The MVC root, which builds the run's commands and panel-opening routes.
  static void MakeMvcRoot() {
    engine::SceneObject::Create("HxMVCApplication")
        ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  }

  // Every name opens a ProbePanel, with a button "BtnClose", from a resource folder of its own.
  void UseProbePanels(const std::vector<std::string>& names) {
    const auto ui = tempDir() / "Resources" / "UI";
    std::filesystem::create_directories(ui);
    for (const std::string& name : names) {
      std::ofstream(ui / (name + ".json"))
          << R"({"name": ")" << name
          << R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0],)"
          << R"( "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "ProbePanel"}],)"
          << R"( "children": [{"name": "BtnClose", "components": [{"type": "RectTransform",)"
          << R"( "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]}]})";
    }
    engine::ResourceFolder::SetRoot(tempDir() / "Resources");
  }

  static std::vector<std::string> HooksOf(const std::string& panel) {
    std::vector<std::string> found;
    for (const ProbePanel::Hook& h : ProbePanel::hooks()) {
      if (h.panel == panel) found.push_back(h.hook);
    }
    return found;
  }

  static engine::Ref<engine::UIPanel> OpenPanelNamed(const std::string& name) {
    for (const engine::Ref<engine::UIPanel>& panel : engine::PanelManager::panels()) {
      if (panel->panelName() == name) return panel;
    }
    return {};
  }

  static void Request(int id, engine::Payload payload = {}) {
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(id, payload);
  }
  static engine::Payload AsOpenData(std::shared_ptr<engine::PanelData> data) {
    return engine::Payload(std::move(data));
  }

  // Records each command id sent, in order, beside the real handlers.
  void RecordCommands(const std::vector<int>& ids) {
    for (int id : ids) {
      HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload&) { commands.push_back(id); }));
    }
  }

  bool Logged(std::string_view text) { return log().Contains(text); }

  std::vector<int> commands;
};
