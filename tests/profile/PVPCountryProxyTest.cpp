/*
 * Checks how the country table is read and drawn from: rows keep their order as ids, name cells
 * are split on commas, and lookups outside the table fall back. The proxy loads on first use, so a
 * test writes its table before calling Instance.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProfileFixture.h"
#include "data/DataError.h"
#include "profile/PVPCountryProxy.h"

using QM01::PVPCountryProxy;

class PVPCountryProxyTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    UseFixtureTables();
  }
};

TEST_F(PVPCountryProxyTest, RowsKeepTheirOrderAndNamesAreSplitUntrimmed) {
  WriteTable("PVPName.txt",
             "[0]\nCountryNameCN=a\nCountryNameEN=Alpha\nFlags=AA\nName=Ann,Bob, Cid\n"
             "[1]\nCountryNameCN=b\nCountryNameEN=Beta\nFlags=BB\nName=\n"
             "[2]\nCountryNameCN=c\nCountryNameEN=Gamma\nFlags=CC\nName=Dee\n");
  const auto& proxy = PVPCountryProxy::Instance();
  ASSERT_EQ(proxy.GetCountryCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(proxy.CourtryList[i].CountryId, i);
  EXPECT_EQ(proxy.CourtryList[0].EnCountryName, "Alpha");
  EXPECT_EQ(proxy.CourtryList[0].Name, (std::vector<std::string>{"Ann", "Bob", " Cid"}));
  // An empty cell gives one empty name, not an empty list.
  EXPECT_EQ(proxy.CourtryList[1].Name, (std::vector<std::string>{""}));
  EXPECT_EQ(proxy.GetFlagByCountryId(2), "CC");

  std::set<int> drawn;
  // With even draws, 200 of them leave practically no chance of missing one of three ids.
  for (int i = 0; i < 200; ++i) drawn.insert(proxy.GetRandomCountryId());
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(proxy.GetRandomNameById(7), "Player");
  EXPECT_EQ(proxy.GetRandom().CountryId, 2) << "a table without row 56 gives its last row";
}

TEST_F(PVPCountryProxyTest, AMissingTableFailsTheFirstUse) {
  EXPECT_THROW(PVPCountryProxy::Instance(), DataError);
}

// Does not switch to fixture tables, so the shipped table itself must hold row 56.
class PVPCountryShippedTable : public GameTest {};

TEST_F(PVPCountryShippedTable, TheNewProfileCountryIsTheUnitedStates) {
  EXPECT_EQ(PVPCountryProxy::Instance().GetRandom().CountryId, 56);
  EXPECT_EQ(PVPCountryProxy::Instance().GetRandom().Flag, "US");
}
