/*
 * Opens the consent and terms dialogs as a player would, presses their buttons, and reads the
 * outcome from the saved integers, the opened addresses, the log and the callbacks. The fixture
 * gathers each consent answer in one list, so two openings in a test can be compared in order. The
 * region check is tested at three depths: the text parser alone, a query to a plain local server,
 * and the dialog's own question over scripted https. The parts share the global store, screen and
 * service settings, so a test sets these before it calls Show or asks for the region.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScriptedWeb.h"
#include "engine/ui/RectTransform.h"
#include "sdk/privacy/ConsentLink.h"
#include "sdk/privacy/ConsentRegion.h"
#include "sdk/privacy/SdkGDPRConsentDialog.h"
#include "sdk/privacy/TermsOfServiceDialog.h"
#include "services/ServiceSettings.h"
#include "support/GameTest.h"
#include "support/LoopbackHttpServer.h"

using engine::Ref;
using HxSDK::ConsentLink;
using HxSDK::ConsentRegion;
using HxSDK::SdkGDPRConsentDialog;
using HxSDK::TermsOfServiceDialog;

namespace {

const std::vector<std::string> kUrls = {"https://ads.example/privacy",
                                        "https://engine.example/privacy",
                                        "https://studio.example/privacy"};

// The width is looked up by the child's name, and 0 stands for a dialog with no child called
// Window.
float WindowWidth(const engine::Component& dialog) {
  const auto window = dialog.transform().Find("Window");
  return window ? window->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x : 0;
}

class PrivacyDialogs : public GameTest {
 protected:
  // The callback captures the fixture, so a dialog shown here must not report after the test has
  // ended. The check inside does not stop the test, so a null dialog would still be handed back.
  Ref<SdkGDPRConsentDialog> ShowConsent(const std::vector<std::string>& urls = kUrls) {
    auto dialog =
        SdkGDPRConsentDialog::Show(urls, [this](bool value) { answers.push_back(value); });
    EXPECT_TRUE(dialog);
    return dialog;
  }
  std::vector<bool> answers;
};

// Parameter 0 presses m_BtnClose and any other value presses m_BtnClose2. Both must save and
// report alike.
class ConsentCloseButton : public PrivacyDialogs, public ::testing::WithParamInterface<int> {};

TEST_P(ConsentCloseButton, SlidingOffAndClosingSavesZeroAndTellsTheCaller) {
  auto dialog = ShowConsent();
  ASSERT_TRUE(dialog->m_SlidingToggle);
  EXPECT_TRUE(dialog->m_SlidingToggle->isOn());  // a first opening allows personalised ads
  dialog->m_SlidingToggle->SetIsOn(false);
  (GetParam() == 0 ? dialog->m_BtnClose : dialog->m_BtnClose2)->onClick.Invoke();
  // The fallback of -1 tells a key that was never written from a saved 0.
  EXPECT_EQ(store().GetInt("IsAdsPersonalization", -1), 0);
  // The answer is already there before any frame has run, so the callback belongs to the click
  // itself.
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The dialog goes away with the next frame, and the reference then tests false.
  Step();
  EXPECT_FALSE(dialog);

  // The second opening must start from the saved 0, not from the first-time default. Closing it
  // with the switch untouched reports false again, which gives two answers.
  auto again = ShowConsent();
  EXPECT_FALSE(again->m_SlidingToggle->isOn());
  again->m_BtnClose->onClick.Invoke();
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

INSTANTIATE_TEST_SUITE_P(EitherButton, ConsentCloseButton, ::testing::Values(0, 1));

TEST_F(PrivacyDialogs, ConsentListsEachAddressAsALinkThatOpensIt) {
  auto dialog = ShowConsent();
  ASSERT_TRUE(dialog->m_PrivacyPolicies);
  auto& links = dialog->m_PrivacyPolicies->transform();
  ASSERT_EQ(links.childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto link = links.GetChild(i)->gameObject().GetComponent<ConsentLink>();
    // These pointers are followed just below, so a missing one has to end the test here.
    ASSERT_TRUE(link && link->label && link->button);
    EXPECT_EQ(link->label->text, kUrls[i]);
    link->button->onClick.Invoke();
    // Each click is compared with the latest opened address, so link i must open address i, in the
    // order the list was passed.
    EXPECT_EQ(engine::Application::openedURLs().back(), kUrls[i]);
  }
}

TEST_F(PrivacyDialogs, ConsentWithoutLinksOrActionStillSavesTheSwitch) {
  // An empty address list must still build the list's parent, and closing with a null callback
  // must not try to call it. The switch is left on, so 1 is saved.
  auto dialog = SdkGDPRConsentDialog::Show({}, nullptr);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->m_PrivacyPolicies->transform().childCount(), 0);
  dialog->m_BtnClose2->onClick.Invoke();
  EXPECT_EQ(store().GetInt("IsAdsPersonalization", -1), 1);
}

TEST_F(PrivacyDialogs, PortraitScreensGetTheTallForms) {
  engine::Screen::SetResolution(720, 1280);
  // The widths are kept as plain numbers while the screen is 720 x 1280, so the later change of
  // resolution cannot alter what they are compared with.
  const float tallConsent = WindowWidth(*ShowConsent());
  const float tallTerms = WindowWidth(*TermsOfServiceDialog::Show("a", "b", nullptr));
  engine::Screen::SetResolution(1280, 720);
  EXPECT_LT(tallConsent, WindowWidth(*ShowConsent()));
  EXPECT_LT(tallTerms, WindowWidth(*TermsOfServiceDialog::Show("a", "b", nullptr)));
}

TEST_F(PrivacyDialogs, ClosingTheTermsRecordsAcceptanceEveryTime) {
  int closed = 0;
  for (int round = 0; round < 2; ++round) {
    // Clearing the flag means that the 1 read after the first round's close can only come from
    // that close.
    store().SetInt("IsTermsOfServiceAccepted", 0);
    auto dialog = TermsOfServiceDialog::Show("https://terms.example", "https://privacy.example",
                                             [&closed] { ++closed; });
    ASSERT_TRUE(dialog && dialog->m_TermsOfService && dialog->m_PrivacyPolicy);
    EXPECT_EQ(dialog->m_TermsOfService->label->text, "Terms of Service");
    EXPECT_EQ(dialog->m_TermsOfService->url(), "https://terms.example");
    EXPECT_EQ(dialog->m_PrivacyPolicy->label->text, "Privacy Policy");
    EXPECT_EQ(dialog->m_PrivacyPolicy->url(), "https://privacy.example");
    // In the second round the terms already count as accepted before the button is pressed.
    // Closing must still run the callback, which is why the count has to reach 2.
    if (round == 1) store().SetInt("IsTermsOfServiceAccepted", 1);
    dialog->m_BtnClose->onClick.Invoke();
    EXPECT_EQ(store().GetInt("IsTermsOfServiceAccepted", -1), 1);
    EXPECT_TRUE(TermsOfServiceDialog::IsTermsOfServiceAccepted());
    Step();
    EXPECT_FALSE(dialog);
  }
  EXPECT_EQ(closed, 2);
}

TEST_F(PrivacyDialogs, TheShortRegionCheckAnswersInsideWithoutAsking) {
  // An empty optional tells a callback that never ran from one that said false. No frame is
  // stepped, so the answer must come during the call.
  std::optional<bool> answer;
  SdkGDPRConsentDialog::IsGDPRApplicable2([&answer](bool inside) { answer = inside; });
  EXPECT_EQ(answer, true);
}

// One answer text and whether the player must then be treated as inside the region.
struct RegionAnswer {
  const char* text;
  bool inside;
};

class ConsentRegionAnswer : public ::testing::TestWithParam<RegionAnswer> {};

// Only a well-formed "no" takes the player out of the consent region.
TEST_P(ConsentRegionAnswer, OnlyAReadableFalseIsOutside) {
  EXPECT_EQ(ConsentRegion::FromAnswer(GetParam().text), GetParam().inside) << GetParam().text;
}

// The first two cases are real refusals, the second with odd spacing and another member. The rest
// come close without being one: a quoted "false" is text and not a boolean, and the "note" case
// holds the key and value only inside a string, so a plain text search would wrongly take the
// player out. A missing brace, an array, an empty body and a web page also keep the player inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentRegionAnswer,
    ::testing::Values(RegionAnswer{R"({"is_request_in_eea_or_unknown":false})", false},
                      RegionAnswer{R"({ "is_request_in_eea_or_unknown" :  false, "v": 1 })", false},
                      RegionAnswer{R"({"is_request_in_eea_or_unknown":true})", true},
                      RegionAnswer{R"({"is_request_in_eea_or_unknown":"false"})", true},
                      RegionAnswer{R"({"note":"\"is_request_in_eea_or_unknown\":false"})", true},
                      RegionAnswer{R"({"is_request_in_eea_or_unknown":false)", true},
                      RegionAnswer{R"([false])", true}, RegionAnswer{"", true},
                      RegionAnswer{"<html>captive portal</html>", true}));

// The server has a clear "no" ready, so both checks are needed: a result of true with zero
// requests served shows that the address was turned down before anything was sent.
TEST_F(PrivacyDialogs, TheRegionQueryIsNeverSentInTheClear) {
  LoopbackHttpServer server(
      {{"/getconfig/pubvendors", {200, R"({"is_request_in_eea_or_unknown":false})"}}});
  EXPECT_TRUE(ConsentRegion::Query(server.Url("/getconfig/pubvendors")));
  EXPECT_EQ(server.requestsServed(), 0);
  // The default address must be https, or the same rule would stop the real query as well.
  EXPECT_TRUE(services::ServiceSettings::Current().consentQueryUrl.starts_with("https://"));
}

// A scripted reply, with its status, body and optional cut, and the side of the region it must
// lead to.
struct HttpsRegionCase {
  const char* name;
  engine::ScriptedWeb::Answer answer;
  bool inside;
};

class ConsentRegionOverHttps : public PrivacyDialogs,
                               public ::testing::WithParamInterface<HttpsRegionCase> {};

// The dialog asks the address the service settings name; only a whole, readable "no" from it
// takes the player out of the region.
TEST_P(ConsentRegionOverHttps, TheAnswerFromTheSettingsAddressDecides) {
  // The current settings are copied so that only the query address changes. The copy must be
  // installed and the reply scripted under the same address before the dialog asks.
  services::ServiceSettings settings = services::ServiceSettings::Current();
  settings.consentQueryUrl = "https://region.test/getconfig/pubvendors";
  services::ServiceSettings::Install(settings);
  engine::ScriptedWeb::Set(settings.consentQueryUrl, GetParam().answer);
  EXPECT_EQ(SdkGDPRConsentDialog::IsGDPRApplicable(), GetParam().inside);
  // One question may cost only one request, with no second try after a failed reply.
  EXPECT_EQ(engine::ScriptedWeb::served(), 1);
  // The body is logged only when it arrived whole with status 200. The 503 case has the same body
  // as "Outside", yet it must be neither logged nor believed.
  EXPECT_EQ(log().Contains("AD: Download EU_QUERY_URL: " + GetParam().answer.body),
            GetParam().answer.status == 200 && !GetParam().answer.cutShort);
}

// ErrorStatus and CutShort both carry a readable "no". The cut body is even complete JSON followed
// by spaces, so parsing alone would accept it, and only the report of a broken transfer keeps the
// player inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentRegionOverHttps,
    ::testing::Values(
        HttpsRegionCase{"Outside", {200, R"({"is_request_in_eea_or_unknown":false})"}, false},
        HttpsRegionCase{"Inside", {200, R"({"is_request_in_eea_or_unknown":true})"}, true},
        HttpsRegionCase{"Unreadable", {200, "<html>captive portal</html>"}, true},
        HttpsRegionCase{"ErrorStatus", {503, R"({"is_request_in_eea_or_unknown":false})"}, true},
        HttpsRegionCase{
            "CutShort", {200, R"({"is_request_in_eea_or_unknown":false}    )", true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
