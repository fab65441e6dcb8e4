// The competitions' settings as the room reads them: the help page opens the options' FAQ address
// with the competition's anchor in the app's web page, and only a web address (another scheme from
// the options opens nothing); a leader's rank is the first of its id in the settings' list.
#include <gtest/gtest.h>

#include "data/config/ModulesConfig.h"
#include "games/room_games/ToDCompetitionService.h"
#include "net/records/TruthOrDareRecords.h"
#include "support/TestSupport.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/framework/WebPage.h"

namespace vorltest::facade {
namespace {

class ToDCompetitionHelpTest : public VorlUITest {
 protected:
  void TearDown() override {
    WebPage::SetEmbeddedViewAllowedForTests(true);
    VorlUITest::TearDown();
  }
};

TEST_F(ToDCompetitionHelpTest, TheHelpPageOpensTheFaqWithItsAnchorAndNothingButAWebAddress) {
  UseConfig();
  // The browser path, as on a machine without the web engine: what opens is recorded.
  WebPage::SetEmbeddedViewAllowedForTests(false);
  ui->SetWebPage(engine::SceneObject::Create("WebPage")->MakeComponent<WebPage>());
  struct Row {
    const char* module;
    const char* opens;
  } rows[] = {
      {R"j({"faqUrl": "https://help.example.org/tod", "competition": {"anchor": "#competitions"}})j", "https://help.example.org/tod#competitions"},
      {R"j({"faqUrl": "https://help.example.org/tod"})j", "https://help.example.org/tod"},
      {R"j({"faqUrl": "javascript:alert(1)", "competition": {"anchor": "//x"}})j", nullptr},
      {R"j({"faqUrl": "file:///etc/passwd"})j", nullptr},
      {R"j({"faqUrl": ""})j", nullptr},
  };
  Vorl::ToDCompetitionService service;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.module);
    UseModules({{"truth_or_dare", true, {r.module}}});
    platform::UrlOpener::ResetForTests();
    LogCapture log;
    EXPECT_EQ(service.ShowFaq(), r.opens != nullptr);
    if (r.opens) {
      EXPECT_EQ(platform::UrlOpener::openedForTests(), (std::vector<std::string>{r.opens}));
    } else {
      EXPECT_TRUE(platform::UrlOpener::openedForTests().empty());
      EXPECT_TRUE(log.Contains("Refused"));
    }
  }
  UseModules({});
}

TEST_F(ToDCompetitionHelpTest, ALeadersRankIsTheFirstOfItsIdAndNoneWithoutSettingsOrAMatch) {
  UseConfig();
  UseModules({{"truth_or_dare", true,
               {R"j({"competition": {"rankList": [{"id": "1", "title": "Bronze"}, {"id": "2", "title": "Silver"},
                                                  {"id": "2", "title": "Second silver"}]}})j"}}});
  auto leader = std::make_shared<Vorl::Config::ToDCompetitionLeader>();
  const auto titleOf = [&](int rankId) {
    leader->rankId = rankId;
    auto rank = Vorl::ToDCompetitionService::GetRankInfo(leader);
    return rank ? rank->title : std::string("<none>");
  };
  EXPECT_EQ(titleOf(2), "Silver");
  EXPECT_EQ(titleOf(1), "Bronze");
  EXPECT_EQ(titleOf(0), "<none>");
  EXPECT_EQ(titleOf(9), "<none>");
  EXPECT_EQ(Vorl::ToDCompetitionService::GetRankInfo(nullptr), nullptr);
  UseModules({{"truth_or_dare", true, {"{}"}}});
  EXPECT_EQ(titleOf(1), "<none>") << "no competition settings";
  UseModules({});
}

}  // namespace
}  // namespace vorltest::facade
