/*
 * Loads faulty object templates and checks that the error tells a content author where to look.
 * Each table case is written as Bad.json into the test's temporary folder and loaded through
 * ResourceFolder, and the ContentError text is searched for the file, the object path, the field
 * and the problem. Two separate tests use the same helpers for faults that involve a reference
 * from one template to another, or to itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestGun.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One faulty template and the pieces its message must contain. An empty objectPath or field skips
// that check, as for text that fails to parse before there is an object to name.
struct BadCase {
  const char* title;
  // Owns its text, unlike the other members, because one case joins its JSON at run time and a
  // pointer into that temporary would dangle.
  std::string json;
  const char* objectPath;
  const char* field;  // empty when the fault is not in one field
  const char* problem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. It makes a failing case show its title instead of a dump of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.title; }

// Takes the parameter through WithParamInterface because the fixture already has EngineTest as its
// base.
class BadTemplates : public EngineTest, public ::testing::WithParamInterface<BadCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Makes a name such as "Bad" resolve to the file that Write() puts into the temporary folder.
    ResourceFolder::SetRoot(tempDir());
  }

  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a load reads it.
    std::ofstream(tempDir() / (name + ".json")) << text;
  }

  // The message of the load's ContentError, or a failure when the load passes.
  std::string LoadError(const std::string& name) {
    try {
      // Only ContentError is turned into a message. Another exception type leaves the helper and
      // fails the test by itself.
      ResourceFolder::Load<ObjectTemplate>(name);
    } catch (const ContentError& e) {
      return e.what();
    }
    // ADD_FAILURE records the failure and carries on, which a function with a return value needs:
    // FAIL() would return without one. The empty string then fails the caller's searches as well.
    ADD_FAILURE() << name << " loaded without an error";
    return {};
  }
};

TEST_P(BadTemplates, FailWithFileObjectPathAndField) {
  const BadCase& c = GetParam();
  Write("Bad", c.json);

  const std::string message = LoadError("Bad");

  EXPECT_NE(message.find((tempDir() / "Bad.json").string()), std::string::npos) << message;
  if (*c.objectPath) {
    // The closing quote is part of the search, so object "Root" is not satisfied by a message
    // about object "Root/Arm". The field check below works the same way.
    EXPECT_NE(message.find("object \"" + std::string(c.objectPath) + "\""), std::string::npos)
        << message;
  }
  if (*c.field) {
    EXPECT_NE(message.find("field \"" + std::string(c.field) + "\""), std::string::npos) << message;
  }
  EXPECT_NE(message.find(c.problem), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplates,
    ::testing::Values(
        BadCase{"unknown component type", R"({"name":"Root","components":[{"type":"Nope"}]})",
                "Root", "type", "unknown component type \"Nope\""},
        BadCase{"component without type", R"({"name":"Root","components":[{"ammo":1}]})", "Root",
                "type", "needs its \"type\""},
        BadCase{"unknown field in a child",
                R"({"name":"Root","children":[{"name":"Arm","components":
                    [{"type":"TestGun","ammoo":1}]}]})",
                "Root/Arm", "TestGun.ammoo", "unknown field"},
        BadCase{"string for an int",
                R"({"name":"Root","components":[{"type":"TestGun","ammo":"twelve"}]})", "Root",
                "TestGun.ammo", "expected an integer"},
        BadCase{"fraction for an int",
                R"({"name":"Root","components":[{"type":"TestGun","ammo":1.5}]})", "Root",
                "TestGun.ammo", "expected an integer"},
        BadCase{"number for a bool",
                R"({"name":"Root","components":[{"type":"TestGun","loaded":1}]})", "Root",
                "TestGun.loaded", "expected true or false"},
        BadCase{"short vector",
                R"({"name":"Root","components":[{"type":"TestGun","muzzleOffset":[1,2]}]})", "Root",
                "TestGun.muzzleOffset", "expected an array of 3 numbers"},
        BadCase{"unknown enumeration name",
                R"({"name":"Root","components":[{"type":"TestGun","mode":"Semi"}]})", "Root",
                "TestGun.mode", "unknown enumeration name"},
        BadCase{"number for an enumeration",
                R"({"name":"Root","components":[{"type":"TestGun","mode":1}]})", "Root",
                "TestGun.mode", "expected an enumeration name"},
        BadCase{"bad list element",
                R"({"name":"Root","components":[{"type":"TestGun","burst":[1,"x"]}]})", "Root",
                "TestGun.burst[1]", "expected an integer"},
        BadCase{"scalar for a list",
                R"({"name":"Root","components":[{"type":"TestGun","burst":3}]})", "Root",
                "TestGun.burst", "expected an array"},
        BadCase{"broken object reference",
                R"({"name":"Root","children":[{"name":"Arm"}],
                    "components":[{"type":"TestGun","magazinePoint":"@Arm/Missing"}]})",
                "Root", "TestGun.magazinePoint", "broken reference \"@Arm/Missing\""},
        BadCase{"reference to an object without the component",
                R"({"name":"Root","children":[{"name":"Arm"}],
                    "components":[{"type":"TestGun","sight":"@Arm"}]})",
                "Root", "TestGun.sight", "no component of the field's type"},
        BadCase{"reference without @",
                R"({"name":"Root","components":[{"type":"TestGun","owner":"Root"}]})", "Root",
                "TestGun.owner", "starts with @"},
        BadCase{"missing asset",
                R"({"name":"Root","components":[{"type":"TestGun","manual":"NoSuchManual"}]})",
                "Root", "TestGun.manual", "no asset \"NoSuchManual\""},
        BadCase{"asset name too long for the file system",
                R"({"name":"Root","components":[{"type":"TestGun","manual":")" +
                    std::string(300, 'x') + R"("}]})",
                "Root", "TestGun.manual", "no asset \"xxx"},
        BadCase{"unknown object key", R"({"name":"Root","colour":[1,0,0]})", "Root", "colour",
                "unknown key"},
        BadCase{"layer out of range", R"({"name":"Root","layer":32})", "Root", "layer", "0..31"},
        BadCase{"unknown transform key", R"({"name":"Root","transform":{"pos":[0,0,0]}})", "Root",
                "transform.pos", "unknown key"},
        BadCase{"fault two levels down",
                R"({"name":"Root","children":[{"name":"A","children":
                    [{"name":"B","components":[{"type":"Nope"}]}]}]})",
                "Root/A/B", "type", "unknown component type"},
        BadCase{"child without a name", R"({"name":"Root","children":[{"tag":"x"}]})",
                "Root/children[0]", "name", "expected a string"},
        BadCase{"not JSON", R"({"name":"Root",)", "", "", "not valid JSON"},
        BadCase{"number beyond double's range",
                "{\"name\":\"Root\",\n\"components\":[{\"type\":\"TestGun\",\"fireRate\":1e333}]}",
                "", "", "not valid JSON at line 2, column"},
        BadCase{"number beyond float's range",
                R"({"name":"Root","components":[{"type":"TestGun","fireRate":-1e39}]})", "Root",
                "TestGun.fireRate", "expected a number within float's range"},
        BadCase{"vector element beyond float's range",
                R"({"name":"Root","transform":{"position":[0,1e39,0]}})", "Root",
                "transform.position", "expected an array of 3 numbers"},
        BadCase{"invalid UTF-8", "{\"name\":\"R\xff\"}", "", "", "not valid JSON at line 1"},
        BadCase{"empty file", "", "", "", "not valid JSON at line 1, column 1"}),
    [](const auto& info) {
      // GoogleTest accepts letters, digits and underscores in a case name, so the rest is
      // replaced: "reference without @" becomes "reference_without__". Titles must still differ
      // after this, since duplicate names are refused.
      std::string name = info.param.title;
      for (char& ch : name) {
        // std::isalnum is undefined for negative values, which a plain char can hold, hence the
        // cast.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// Gives plain TEST_F tests the helpers Write() and LoadError(). These tests have no parameter, so
// GetParam() must not be called in them.
class BadTemplateAssets : public BadTemplates {};

// Loading Outer follows its "shell" field to Inner, where the fault is. The message has to keep
// both places: the field that made the reference and the spot in the referenced file.
TEST_F(BadTemplateAssets, AFaultInAReferencedTemplateNamesBothFiles) {
  Write("Inner", R"({"name":"Inner","components":[{"type":"Nope"}]})");
  Write("Outer", R"({"name":"Outer","components":[{"type":"TestGun","shell":"Inner"}]})");

  const std::string message = LoadError("Outer");

  EXPECT_NE(message.find("Outer.json: object \"Outer\", field \"TestGun.shell\""),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("Inner.json: object \"Inner\", field \"type\""), std::string::npos)
      << message;
}

// Loop's "shell" names Loop, so resolving the field asks for the template that is still being
// loaded. Without detection the test would run out of stack instead of failing.
TEST_F(BadTemplateAssets, ATemplateReferringToItselfFailsInsteadOfRecursing) {
  Write("Loop", R"({"name":"Loop","components":[{"type":"TestGun","shell":"Loop"}]})");

  EXPECT_NE(LoadError("Loop").find("refers to itself"), std::string::npos);
}

}  // namespace
