#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ecs/HxGameApplication.h"
#include "framework/ecs/InitGame.h"
#include "framework/mvc/HxMVCApplication.h"
#include "sdk/MainThreadExecuter.h"

namespace {

class ComponentNames : public ::testing::TestWithParam<std::string> {};

// Scenes and templates name these roots by their plain class names.
TEST_P(ComponentNames, AreKnownToTemplatesAndScenes) {
  EXPECT_NE(engine::ComponentRegistry::Find(GetParam()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Roots, ComponentNames,
                         ::testing::Values("HxMVCApplication", "HxGameApplication", "InitGame",
                                           "MainThreadExecuter"));

// Keeps the roots' object files in this test program, as the game links them.
[[maybe_unused]] const std::type_info* const kLinked[] = {
    &typeid(HxFramework::MVC::HxMVCApplication), &typeid(HxGameApplication), &typeid(InitGame),
    &typeid(MainThreadExecuter)};

}  // namespace
