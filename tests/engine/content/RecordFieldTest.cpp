/*
 * Covers component fields that are lists of small structs, from JSON through instantiation to
 * cloning. TestMounts describes two such lists, one held directly and one inside a member struct,
 * and TestMount describes the keys of a single record. The fixture writes a template to the
 * temporary folder, loads it and instantiates it; the tests then look at defaults, references and
 * copies. A parameterised suite feeds bad lists and checks the field path in the message, and a
 * last test refuses a record type that describes no fields.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestGun.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EngineError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace engine;
using contenttest::FireMode;
using contenttest::TestSight;

namespace {

// One entry of a list of records, with a value of each kind a record is likely to hold.
struct TestMount {
  Ref<SceneObject> model;
  Ref<TestSight> sight;
  Ref<Transform> point;
  // This default and the two below differ from zero or are named outright, so a test can tell a
  // kept default from a cleared value.
  Vector3 offset{0, 1, 0};
  float weight = 1.0f;
  FireMode mode = FireMode::Auto;

  // Not described: a copy starts without it.
  int uses = 0;

  // Ties each JSON key to a member. The same key ends the path in error messages, as in
  // TestMounts.mounts[0].offset, and a key not listed here is refused as an unknown field.
  static void Describe(RecordFields<TestMount>& f) {
    f("model", &TestMount::model);
    f("sight", &TestMount::sight);
    f("point", &TestMount::point);
    f("offset", &TestMount::offset);
    f("weight", &TestMount::weight);
    f("mode", &TestMount::mode);
  }
};

// Puts the list one level below the component, to reach the three-argument form of the field
// description.
struct TestMountGroup {
  std::vector<TestMount> list;
};

class TestMounts : public Component {
 public:
  // Starts with one record, so that replacing and appending give different counts: a template list
  // of three must end up as 3, not 4.
  std::vector<TestMount> mounts{TestMount{}};
  TestMountGroup spares;

  static void Describe(Fields& f) {
    f("mounts", &TestMounts::mounts);
    // Reaches the list in two steps, component to struct and struct to list. The JSON key is
    // spareMounts, although the member is called spares.
    f("spareMounts", &TestMounts::spares, &TestMountGroup::list);
  }
};

// The references name children that come later in the text. "@Left/Scope" serves two fields of
// different types: sight takes the TestSight on that object and point takes its transform. The
// empty second record and the partial third one show which defaults survive.
constexpr const char* kRack = R"({
  "name": "Rack",
  "components": [{
    "type": "TestMounts",
    "mounts": [
      {"model": "@Left", "sight": "@Left/Scope", "point": "@Left/Scope", "offset": [1, 2, 3],
       "weight": 0.5, "mode": "Burst"},
      {},
      {"model": "@Right", "weight": 2}
    ],
    "spareMounts": [{"model": "@Right", "sight": "@Left/Scope"}]
  }],
  "children": [
    {"name": "Left", "children": [{"name": "Scope", "components": [{"type": "TestSight"}]}]},
    {"name": "Right"}
  ]
})";

class RecordLists : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResourceFolder::SetRoot(tempDir());
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(tempDir() / (name + ".json")) << text;
  }

  // Writes the template before loading it and returns a live instance, whose records tests may
  // change without touching the template.
  Ref<SceneObject> Rack() {
    Write("Rack", kRack);
    return Instantiate(ResourceFolder::Load<ObjectTemplate>("Rack"));
  }

  // Dereferences the result of Find directly, so the path, given from below the root, must exist.
  static SceneObject& At(const Ref<SceneObject>& root, const char* path) {
    return root->transform().Find(path)->gameObject();
  }
};

TEST_F(RecordLists, EachRecordTakesItsObjectAndKeepsDefaultsForKeysItLeavesOut) {
  Ref<SceneObject> rack = Rack();
  const auto& mounts = rack->GetComponent<TestMounts>()->mounts;

  // An ASSERT, because the lines below index up to mounts[2] and a shorter list would be read out
  // of bounds.
  ASSERT_EQ(mounts.size(), 3u) << "the template's list replaces the class's default list";
  EXPECT_EQ(mounts[0].model.get(), &At(rack, "Left"));
  EXPECT_EQ(mounts[0].sight, At(rack, "Left/Scope").GetComponent<TestSight>());
  EXPECT_EQ(mounts[0].point.get(), &At(rack, "Left/Scope").transform());
  EXPECT_EQ(mounts[0].offset, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(mounts[0].weight, 0.5f);
  EXPECT_EQ(mounts[0].mode, FireMode::Burst);

  // The record written as {} still counts as an entry. Its references are null and its other
  // members have the defaults of TestMount.
  EXPECT_FALSE(mounts[1].model);
  EXPECT_FALSE(mounts[1].sight);
  EXPECT_EQ(mounts[1].offset, Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(mounts[1].weight, 1.0f);
  EXPECT_EQ(mounts[1].mode, FireMode::Auto);

  EXPECT_EQ(mounts[2].model.get(), &At(rack, "Right"));
  EXPECT_FLOAT_EQ(mounts[2].weight, 2.0f);

  const auto& spares = rack->GetComponent<TestMounts>()->spares.list;
  ASSERT_EQ(spares.size(), 1u) << "a list held in a member struct";
  EXPECT_EQ(spares[0].model.get(), &At(rack, "Right"));
}

// The class default holds one record, so a loader that ignored an empty array would leave a size
// of 1 here.
TEST_F(RecordLists, AnEmptyListLeavesNoRecords) {
  Write("Empty", R"({"name":"Empty","components":[{"type":"TestMounts","mounts":[]}]})");

  Ref<SceneObject> empty = Instantiate(ResourceFolder::Load<ObjectTemplate>("Empty"));

  EXPECT_TRUE(empty->GetComponent<TestMounts>()->mounts.empty());
}

TEST_F(RecordLists, ACopyRebindsEveryRecordIntoItselfAndKeepsOutsideReferences) {
  Ref<SceneObject> rack = Rack();
  auto& mounts = rack->GetComponent<TestMounts>()->mounts;
  Ref<SceneObject> outsider = SceneObject::Create("Outsider");
  // Record 1 had no model. It now refers outside the tree, between two records whose models lie
  // inside it, so the cloner has to decide for each record.
  mounts[1].model = outsider;
  mounts[0].uses = 4;

  Ref<SceneObject> copy = Instantiate(rack);
  // Destroying the original exposes references that were not rebound. The name mounts refers into
  // the destroyed component and must not be used from here on.
  DestroyImmediate(rack);

  const auto& copied = copy->GetComponent<TestMounts>()->mounts;
  ASSERT_EQ(copied.size(), 3u);
  EXPECT_EQ(copied[0].model.get(), &At(copy, "Left"));
  EXPECT_EQ(copied[0].sight, At(copy, "Left/Scope").GetComponent<TestSight>());
  EXPECT_EQ(copied[0].point.get(), &At(copy, "Left/Scope").transform());
  EXPECT_EQ(copied[0].offset, Vector3(1, 2, 3));
  EXPECT_EQ(copied[0].mode, FireMode::Burst);
  EXPECT_EQ(copied[0].uses, 0) << "undescribed record state starts from the default";
  EXPECT_EQ(copied[1].model, outsider);
  EXPECT_EQ(copied[2].model.get(), &At(copy, "Right"));
  EXPECT_FLOAT_EQ(copied[2].weight, 2.0f);
  const auto& spares = copy->GetComponent<TestMounts>()->spares.list;
  ASSERT_EQ(spares.size(), 1u);
  EXPECT_EQ(spares[0].model.get(), &At(copy, "Right"));
  EXPECT_EQ(spares[0].sight, At(copy, "Left/Scope").GetComponent<TestSight>());
}

// One bad value for the "mounts" key. The text in mounts is put into the template as raw JSON, so
// it has to bring its own brackets and quotes.
struct BadRecord {
  const char* title;
  const char* mounts;
  const char* field;
  const char* problem;
};

void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.title; }

class BadRecords : public RecordLists, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecords, FailWithFileObjectAndTheRecordsField) {
  const BadRecord& c = GetParam();
  // The tail closes the component, the component list and the root object. Arm has no components,
  // so "@Arm" is valid for a model but not for a sight.
  Write("Bad", std::string(R"({"name":"Root","children":[{"name":"Arm"}],
                               "components":[{"type":"TestMounts","mounts":)") +
                   c.mounts + "}]}");

  std::string message;
  try {
    ResourceFolder::Load<ObjectTemplate>("Bad");
    // Leaves message empty, so the checks below fail too and the case cannot pass by accident.
    ADD_FAILURE() << "loaded without an error";
  } catch (const ContentError& e) {
    message = e.what();
  }

  EXPECT_NE(message.find((tempDir() / "Bad.json").string()), std::string::npos) << message;
  EXPECT_NE(message.find("object \"Root\""), std::string::npos) << message;
  EXPECT_NE(message.find("field \"" + std::string(c.field) + "\""), std::string::npos) << message;
  EXPECT_NE(message.find(c.problem), std::string::npos) << message;
}

// The expected field shows how far reading got. A list of the wrong type stops at
// TestMounts.mounts, a wrong element adds its zero-based index, so [{}, "@Arm"] faults at
// mounts[1], and a fault inside a record adds the key, as in mounts[0].modle.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecords,
    ::testing::Values(BadRecord{"a single record for the list", R"({"model":"@Arm"})",
                                "TestMounts.mounts", "expected an array"},
                      BadRecord{"a record that is not an object", R"([{}, "@Arm"])",
                                "TestMounts.mounts[1]", "expected an object of record fields"},
                      BadRecord{"unknown key in a record", R"([{"modle":"@Arm"}])",
                                "TestMounts.mounts[0].modle", "unknown field"},
                      BadRecord{"wrong value in a record", R"([{"offset":[1,2]}])",
                                "TestMounts.mounts[0].offset", "expected an array of 3 numbers"},
                      BadRecord{"unknown enumeration name in a record", R"([{"mode":"Semi"}])",
                                "TestMounts.mounts[0].mode", "unknown enumeration name"},
                      BadRecord{"broken reference in a record", R"([{}, {"model":"@Arm/Missing"}])",
                                "TestMounts.mounts[1].model", "broken reference \"@Arm/Missing\""},
                      BadRecord{"reference to an object without the component",
                                R"([{"sight":"@Arm"}])", "TestMounts.mounts[0].sight",
                                "no component of the field's type"}),
    [](const auto& info) {
      // Turns the title into a name GoogleTest accepts, so "unknown key in a record" becomes
      // "unknown_key_in_a_record". Titles must stay distinct after that.
      std::string name = info.param.title;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// Has the Describe function that a record type needs, but it registers no key.
struct Bare {
  static void Describe(RecordFields<Bare>&) {}
};

// Only supplies a member pointer to a list of Bare; no object of this type is created.
struct BareHolder : Component {
  std::vector<Bare> bare;
};

// A record without fields would take no values, so its list could never be counted.
TEST(RecordFieldDescription, ARecordWithoutFieldsIsRefused) {
  Fields f;
  // The refusal comes from describing the field, before there is any JSON or instance.
  EXPECT_THROW(f("bare", &BareHolder::bare), EngineError);
}

}  // namespace

// Registers the type, so that "type":"TestMounts" in the templates can be created and Instantiate
// accepts the component when copying.
ENGINE_COMPONENT(TestMounts)
