/*
 * Runs a table of addresses through the opener's filter: each row pairs an address with the
 * verdict IsAllowed must return, and one parameterized test compares the two, printing the address
 * on a mismatch.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/window/DesktopUrlOpener.h"

namespace {

struct UrlCase {
  std::string_view url;
  bool allowed;
};

class DesktopUrlOpenerCases : public ::testing::TestWithParam<UrlCase> {};

TEST_P(DesktopUrlOpenerCases, OnlyCleanHttpsAddressesReachTheDesktop) {
  EXPECT_EQ(engine::DesktopUrlOpener::IsAllowed(GetParam().url), GetParam().allowed)
      << GetParam().url;
}

// Upper-case schemes pass, while an address with nothing after the scheme, or with a space or line
// break inside, is refused.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DesktopUrlOpenerCases,
    ::testing::Values(UrlCase{"https://example.org/game", true},
                      UrlCase{"HTTPS://example.org", true}, UrlCase{"http://example.org", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"market://details?id=x", false},
                      UrlCase{"https://", false}, UrlCase{"https://a b", false},
                      UrlCase{"https://a\n--flag", false}, UrlCase{"", false}));

}  // namespace
