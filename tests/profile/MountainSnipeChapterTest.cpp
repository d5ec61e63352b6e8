/*
 * Checks how the mountain snipe chapters are kept in the key-value store and how the chosen one
 * reaches the match set-up. Setters on the proxy write to the store at once, and Reset followed by
 * Instance() reads the values back as a later run would. The last test follows the chosen chapter
 * into the record that GameInfoProxy builds.
 */
#include <gtest/gtest.h>

#include "profile/GameInfoProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "support/GameTest.h"

using QM01::MountainSnipeChapterProxy;

class MountainSnipeChapterTest : public GameTest {};

TEST_F(MountainSnipeChapterTest, AFreshStoreStartsInTheFirstChapterAtLevelZero) {
  auto& proxy = MountainSnipeChapterProxy::Instance();
  ASSERT_EQ(proxy.ChapterList.size(), 2u);
  EXPECT_EQ(proxy.ChapterList[0].MapName, "SnowMountain");
  EXPECT_EQ(proxy.ChapterList[1].MapName, "Transfer");
  EXPECT_EQ(proxy.GetLastChapter().Id, 0);
  EXPECT_EQ(proxy.ChapterList[0].LastLevelId(), 0);
  EXPECT_EQ(proxy.ChapterList[1].LastLevelId(), 0);
}

TEST_F(MountainSnipeChapterTest, LevelsAndTheChosenChapterAreSavedPerChapter) {
  auto& proxy = MountainSnipeChapterProxy::Instance();
  proxy.ChapterList[1].SetLastLevelId(5);
  proxy.SetLastChapterId(1);
  EXPECT_EQ(store().GetInt("MountainSnipeChapterLastLv_1", -1), 5);
  // Chapter 0 was not touched, so it must have no key: its level 0 is a default when read, not a
  // stored value.
  EXPECT_FALSE(store().HasKey("MountainSnipeChapterLastLv_0"));
  EXPECT_EQ(store().GetInt("MountainSnipeLastChapterID", -1), 1);

  MountainSnipeChapterProxy::Reset();
  auto& later = MountainSnipeChapterProxy::Instance();
  EXPECT_EQ(later.GetLastChapter().MapName, "Transfer");
  EXPECT_EQ(later.GetLastChapter().LastLevelId(), 5);
  EXPECT_EQ(later.ChapterList[0].LastLevelId(), 0);
}

TEST_F(MountainSnipeChapterTest, AChapterIdOutsideTheListReadsAsTheFirstChapter) {
  // The list holds ids 0 and 1, so 2 is the first value past its end.
  for (int saved : {2, -1, 40}) {
    store().SetInt("MountainSnipeLastChapterID", saved);
    MountainSnipeChapterProxy::Reset();
    EXPECT_EQ(MountainSnipeChapterProxy::Instance().GetLastChapter().Id, 0) << saved;
    EXPECT_EQ(MountainSnipeChapterProxy::Instance().LastChapterId(), 0) << saved;
  }
  // The same fallback has to hold for a bad id set during the run, without a reset in between.
  MountainSnipeChapterProxy::Instance().SetLastChapterId(7);
  EXPECT_EQ(MountainSnipeChapterProxy::Instance().GetLastChapter().Id, 0);
}

TEST_F(MountainSnipeChapterTest, TheSetUpTakesTheChosenChapter) {
  for (int chapter : {0, 1}) {
    MountainSnipeChapterProxy::Instance().SetLastChapterId(chapter);
    QM01::GameInfoProxy::Instance().GameModeToMountainSnipe();
    const auto& info = *QM01::GameInfoProxy::Instance().MountainSnipeInfo;
    // In this mode CurrentLevelId carries the id of the chapter, not the last level reached in it.
    // Running both chapters shows that the second set-up replaces the first one's record.
    EXPECT_EQ(info.CurrentLevelId, chapter);
    EXPECT_EQ(info.EnemyNum, 2);
    EXPECT_FLOAT_EQ(info.EnemyDamage, 0.1f);
    EXPECT_EQ(info.EnemyHP, 0);
  }
  EXPECT_EQ(QM01::GameInfoProxy::Instance().PVEInfo, nullptr) << "other records stay";
}
