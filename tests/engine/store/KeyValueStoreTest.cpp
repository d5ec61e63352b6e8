/*
 * Holds the in-memory and the SQLite store to one contract, written against the KeyValueStore
 * interface. Each contract test runs once per entry of kKinds, with a new store in a folder of its
 * own. A separate test covers the process-wide current store, which has to be installed before
 * use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "StoreTestFolder.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreError.h"

namespace {

using engine::KeyValueStore;

// make receives the test's folder; the memory store ignores it and the SQLite store puts its file
// there.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path& folder)> make;
};

const StoreKind kKinds[] = {
    {"Memory", [](const auto&) { return std::make_unique<engine::MemoryStore>(); }},
    {"Sqlite",
     [](const auto& folder) { return std::make_unique<engine::SqliteStore>(folder / "save.db"); }},
};

class KeyValueStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  StoreTestFolder folder;
  // Built from folder, so it is declared after it, and it is therefore destroyed first, closing
  // the file while the folder still exists.
  std::unique_ptr<KeyValueStore> store = GetParam().make(folder.path());
};

// What each getter answers for a key set with each type: the value of its own type,
// the default for any other.
TEST_P(KeyValueStoreContract, ReadingAKeyAsAnotherTypeGivesTheDefault) {
  store->SetInt("i", 7);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "text");

  // One row per key: -1, -1.0 and "dflt" mark the getters that must fall back to the default, so
  // "i" answers 7 to GetInt and the defaults to the other two.
  struct Read {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  const Read reads[] = {
      {"i", 7, -1.0f, "dflt"},
      {"f", -1, 2.5f, "dflt"},
      {"s", -1, -1.0f, "text"},
      {"missing", -1, -1.0f, "dflt"},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(store->GetInt(r.key, -1), r.asInt);
    EXPECT_EQ(store->GetFloat(r.key, -1.0f), r.asFloat);
    EXPECT_EQ(store->GetString(r.key, "dflt"), r.asString);
  }
  // With no default given, a missing key reads as zero or as an empty string.
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetString("missing"), "");
}

TEST_P(KeyValueStoreContract, SettingAnotherTypeReplacesTheValue) {
  store->SetInt("k", 3);
  store->SetString("k", "three");
  // A key has one value whatever its type: once the string is set, the old 3 is gone and GetInt
  // gives its default.
  EXPECT_EQ(store->GetInt("k", -1), -1);
  EXPECT_EQ(store->GetString("k"), "three");
  store->SetFloat("k", 3.0f);
  EXPECT_EQ(store->GetString("k", "none"), "none");
  EXPECT_EQ(store->GetFloat("k"), 3.0f);
}

TEST_P(KeyValueStoreContract, DeleteKeyRemovesOnlyThatKey) {
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->DeleteKey("a");
  // Deleting a key that was never set must do nothing.
  store->DeleteKey("never-set");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", -1), -1);
  EXPECT_TRUE(store->HasKey("b"));
}

TEST_P(KeyValueStoreContract, DeleteAllRemovesEveryKeyAndTheStoreStaysUsable) {
  store->SetInt("a", 1);
  store->SetFloat("b", 2.0f);
  store->SetString("c", "3");
  store->DeleteAll();
  for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a"), 4);
}

TEST_P(KeyValueStoreContract, EmptyStringIsAValueNotAbsence) {
  store->SetString("s", "");
  EXPECT_TRUE(store->HasKey("s"));
  EXPECT_EQ(store->GetString("s", "dflt"), "");
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStoreCurrent, ThrowsUntilAStoreIsInstalled) {
  // The installed store is shared by the whole process, so the test begins and ends with none,
  // whatever ran before or comes after.
  KeyValueStore::Install(nullptr);
  EXPECT_THROW(KeyValueStore::Current(), engine::StoreError);
  auto store = std::make_shared<engine::MemoryStore>();
  KeyValueStore::Install(store);
  KeyValueStore::Current().SetInt("x", 1);
  // Reading through the test's own pointer shows that Current is the very object installed.
  EXPECT_EQ(store->GetInt("x"), 1);
  KeyValueStore::Install(nullptr);
}

}  // namespace
