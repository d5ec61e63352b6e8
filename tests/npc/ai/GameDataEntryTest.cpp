/*
 * Checks that one entry keeps giving its key's current value while the map under it is written to,
 * erased from, refilled or exchanged for another. Each step changes the map and asks the same
 * entry again, so an answer remembered from before the change would fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Payload.h"
#include "npc/ai/GameData.h"
#include "npc/ai/GameDataEntry.h"

using Hx::AI::GameData;
using Hx::AI::GameDataEntry;

namespace {

// The value the entry finds, or -1 when it finds none.
int Found(GameDataEntry& entry, GameData& data) {
  const engine::Payload* value = entry.Find(data);
  return value ? engine::PayloadCast<int>(*value) : -1;
}

}  // namespace

TEST(GameDataEntry, FollowsItsKeyThroughEveryChangeOfTheBlackboard) {
  GameData data;
  GameDataEntry entry("Damage");
  EXPECT_EQ(Found(entry, data), -1);

  data["Damage"] = 3;
  EXPECT_EQ(Found(entry, data), 3);
  data["Damage"] = 15;  // written over in place
  EXPECT_EQ(Found(entry, data), 15);

  data["Self"] = 1;  // other keys come and go around it
  data.erase("Self");
  EXPECT_EQ(Found(entry, data), 15);

  data.erase("Damage");
  EXPECT_EQ(Found(entry, data), -1);
  data["GrenadeDamage"] = 100;
  data["Damage"] = 7;  // a new node
  EXPECT_EQ(Found(entry, data), 7);

  // Erasing through an iterator is a second way to remove the key and must be noticed like the
  // erase by name.
  data.erase(data.find("Damage"));
  EXPECT_EQ(Found(entry, data), -1);
}

TEST(GameDataEntry, AskedOfAnotherBlackboardLooksThere) {
  GameData first;
  first["Damage"] = 3;
  GameDataEntry entry("Damage");
  EXPECT_EQ(Found(entry, first), 3);

  GameData second;
  // The second map is empty, so a 3 here would be an answer left over from the first.
  EXPECT_EQ(Found(entry, second), -1);
  second["Damage"] = 5;
  EXPECT_EQ(Found(entry, second), 5);
  EXPECT_EQ(Found(entry, first), 3);
}
