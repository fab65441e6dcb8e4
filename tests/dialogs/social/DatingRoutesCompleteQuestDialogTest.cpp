// The dating routes' quest-done notices: the newer look names the current character, lets the
// routes' photo flags decide its cross, its background and its pointing hand, and leads back to the
// story once; the older form keeps its tutorial until its continue button.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/social/DatingRoutesQuestDialogs.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "ui/widgets/RemoteRawImage.h"
#include "sandbox/Sandbox.h"
#include "shop/ShopCollaborators.h"
#include "shop/offers/Advertising.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"

namespace {

using Vorl::FeatureDialogs::DatingRoutesCompleteQuestDialog;
using Vorl::FeatureDialogs::DatingRoutesCompleteQuestDialogParameters;
using Vorl::FeatureDialogs::DatingRoutesCompleteQuestDialogView;
using Vorl::FeatureDialogs::DatingRoutesGalleryPhotoDialog;
using Vorl::FeatureDialogs::DatingRoutesGalleryPhotoDialogParameters;
using Vorl::FeatureDialogs::DatingSimAcceptQuestDialog;
using Vorl::FeatureDialogs::DatingSimAcceptQuestDialogParameters;

// Each case feeds the routes' settings in as JSON, shows a dialog with its parameters in a
// std::any, presses its parts and lets frames pass before looking for it again. The settings live
// in the ModulesConfig singleton, which outlasts a single test, so the fixture sets it up before
// and switches the module off after. Results are read from the dialog's parts, from callbacks that
// fill vectors, from the recorded statistics and, for the gallery photo, from the requests the
// sandbox server has received.
class DatingRoutesCompleteQuestDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  // The base fixture comes first, then the config component, then the modules' own setup.
  void SetUp() override {
    DialogTest::SetUp();
    config = engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
    Vorl::Config::ModulesConfig::instance().Setup();
  }
  void TearDown() override {
    // The module is switched off with empty settings, so that the flags of one test do not reach
    // the next through the singleton.
    Vorl::Config::ModulesConfig::instance().UpdateModules({Vorl::Config::Module{"dating_routes", false, {"{}"}}});
    DialogTest::TearDown();
  }
  // Replaces the routes' settings with the given JSON and switches the module on. The cases call
  // it before Show, so the dialog opens under the new flags.
  void Routes(const std::string& json) {
    Vorl::Config::ModulesConfig::instance().UpdateModules({Vorl::Config::Module{"dating_routes", true, {json}}});
  }
  Vorl::GameConfig* config = nullptr;
};

TEST_F(DatingRoutesCompleteQuestDialogTest, ThePhotoFlagsDecideTheCrossTheBackgroundAndTheHand) {
  struct Case {
    const char* routes;
    bool cross;
    bool backgroundCloses;
    bool hand;
  };
  // The hard flag takes away both ways out, the soft one leaves the cross, and with neither flag
  // cross and background both close. With the features off the cross is hidden but the background
  // closes. The hand shows in the two rows that carry a photo flag.
  const Case cases[] = {
      {R"({"ds61Data":{"featuresEnabled":true,"isPhotoPopupHard":true}})", false, false, true},
      {R"({"ds61Data":{"featuresEnabled":true,"isPhotoPopupSoft":true}})", true, false, true},
      {R"({"ds61Data":{"featuresEnabled":true}})", true, true, false},
      {R"({})", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routes);
    Routes(c.routes);
    auto* dialog = Show<DatingRoutesCompleteQuestDialog>(
        std::any(DatingRoutesCompleteQuestDialogParameters{false, 0, "mira", "<b>Mira</b>", nullptr}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_title"), "You completed the task!");
    EXPECT_EQ(TextOf(dialog, "_description"),
              "<b>Mira</b> glad you did it! She is waiting for you to give her photo and continue communication.");
    EXPECT_EQ(Shown(dialog, "_closeButton"), c.cross);
    // None of these settings carry isForWoman, so the girl's picture is the one expected.
    EXPECT_TRUE(Shown(dialog, "_girlImage"));
    EXPECT_FALSE(Shown(dialog, "_manImage"));
    auto* view = dynamic_cast<DatingRoutesCompleteQuestDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    // The hand is looked for twice, after 30 frames and after 70 in all, on either side of its one
    // second delay. The later check alone would also accept a hand that showed too early.
    Step(30);
    EXPECT_FALSE(view->handShown()) << "not before a second";
    Step(40);
    EXPECT_EQ(view->handShown(), c.hand);
    view->OnBackgroundPressed();
    Step(30);
    EXPECT_EQ(Visible<DatingRoutesCompleteQuestDialog>() == nullptr, c.backgroundCloses);
    // In the hard and soft rows the background leaves the dialog standing, so it is hidden here
    // before the next row shows its own.
    if (auto* left = Visible<DatingRoutesCompleteQuestDialog>()) {
      dynamic_cast<DatingRoutesCompleteQuestDialogView*>(left->view())->HideClick();
      Step(30);
    }
  }
}

// Both forms report through the same callback but with different flags: the newer notice asks to
// leave the speakers' room, the older one to go back always. The pairs in returns keep the two
// apart and also count the calls.
TEST_F(DatingRoutesCompleteQuestDialogTest, TheTextsFollowTheQuestAndContinueLeadsBackOnce) {
  Routes(R"({"isForWoman":true,"ds61Data":{"featuresEnabled":true}})");
  std::vector<std::pair<bool, bool>> returns;
  auto back = [&](bool leaveSpeakersRoom, bool always) { returns.emplace_back(leaveSpeakersRoom, always); };

  // A side quest counts its energy; the man of the routes shows in his own picture.
  auto* dialog = Show<DatingRoutesCompleteQuestDialog>(
      std::any(DatingRoutesCompleteQuestDialogParameters{true, 5, "theo", "Theo", back}));
  ASSERT_NE(dialog, nullptr);
  // The 5 comes from the parameters, and the energy sign stays in the label's text as its token.
  EXPECT_EQ(TextOf(dialog, "_title"), "You have received +5:energy:");
  EXPECT_EQ(TextOf(dialog, "_description"), "You have enough :energy: to continue communication, go back to the girls");
  EXPECT_TRUE(Shown(dialog, "_manImage"));
  EXPECT_FALSE(Shown(dialog, "_girlImage"));
  Click(dialog, "_continueButton");
  // A second click before any frame has passed must not lead back again; one pair is expected
  // below.
  Click(dialog, "_continueButton");
  Step(30);
  EXPECT_EQ(returns, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_EQ(Visible<DatingRoutesCompleteQuestDialog>(), nullptr);

  // Without a current character, or without its parameters, the notice logs and goes.
  const std::pair<std::any, const char*> gone[] = {
      {std::any(DatingRoutesCompleteQuestDialogParameters{false, 0, "", "", back}), "Girl is null on QuestComplete!"},
      {std::any(), "parameter not is DatingRoutesCompleteQuestDialogParameters"}};
  for (const auto& [parameter, message] : gone) {
    // A new capture for each round, so a message logged in the first cannot satisfy the second.
    vorltest::LogCapture log;
    // Called on the manager directly, since this showing is expected to end without a visible
    // dialog.
    manager->ShowDialog<DatingRoutesCompleteQuestDialog>(parameter);
    Step(30);
    EXPECT_EQ(Visible<DatingRoutesCompleteQuestDialog>(), nullptr) << message;
    EXPECT_TRUE(log.Contains(message));
  }
  // Still the one return from the side quest: a notice that gives up does not call back.
  EXPECT_EQ(returns.size(), 1u);

  // The older form: its cross does nothing during the tutorial, continue leads back whatever the screen.
  returns.clear();
  auto* accept = Show<DatingSimAcceptQuestDialog>(std::any(DatingSimAcceptQuestDialogParameters{true, true, back}));
  ASSERT_NE(accept, nullptr);
  EXPECT_TRUE(Shown(accept, "_popupWithTextWithoutAutoHide"));
  Click(accept, "_closeButton");
  Step(30);
  // Compared with the dialog shown above, so a tutorial that closed and opened again would not
  // pass.
  ASSERT_EQ(Visible<DatingSimAcceptQuestDialog>(), accept) << "the tutorial holds";
  Click(accept, "_continueButton");
  Step(30);
  EXPECT_EQ(returns, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(Visible<DatingSimAcceptQuestDialog>(), nullptr);
}

// A photo the server showed closes only by its cross; one opened by itself is a reward where the
// routes' newer features are on.
TEST_F(DatingRoutesCompleteQuestDialogTest, AGalleryPhotoClosesAsItWasOpenedAndSaysWhereFrom) {
  struct Case {
    bool isAuto;
    bool isCloseByCross;
    bool features;
    bool rewardTitle;
    const char* statistic;
  };
  // The first two rows differ in the way of closing but expect the same statistic, which does not
  // tell the cross-only case apart. The last two differ in the features alone: a reward title
  // needs both a photo opened by itself and the features switched on.
  const Case cases[] = {
      {false, false, true, false, "ds_gallery_photo_clicked|photo_a||"},
      {false, true, true, false, "ds_gallery_photo_clicked|photo_a||"},
      {true, false, true, true, "ds_gallery_photo_clicked|photo_a|isAuto|"},
      {true, false, false, false, "ds_gallery_photo_clicked|photo_a|isAuto|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isAuto ? "auto" : "tapped") + (c.isCloseByCross ? ", cross only" : "") +
                 (c.features ? "" : ", older routes"));
    Routes(c.features ? R"({"ds61Data":{"featuresEnabled":true}})" : R"({})");
    // Earlier rows write the same statistic line, so the list is emptied for the count of 1 to
    // belong to this row.
    statistics->lines.clear();
    auto* dialog = Show<DatingRoutesGalleryPhotoDialog>(
        std::any(DatingRoutesGalleryPhotoDialogParameters{"photo_a", false, c.isCloseByCross, c.isAuto}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog, "_rewardTitle"), c.rewardTitle);
    EXPECT_EQ(CountStatistic(c.statistic), 1);
    Click(dialog, "_backgroundButton");
    Step(30);
    // The background closes the photo unless it was opened for the cross only; that one is closed
    // by its cross below, which also clears the screen for the next row.
    EXPECT_EQ(Visible<DatingRoutesGalleryPhotoDialog>() == nullptr, !c.isCloseByCross);
    if (Visible<DatingRoutesGalleryPhotoDialog>()) {
      Click(dialog, "_closeCross");
      Step(30);
      EXPECT_EQ(Visible<DatingRoutesGalleryPhotoDialog>(), nullptr);
    }
  }
}

// The links a gallery photo reaches: the backend for the seen photo, the adverts for its close.
struct GalleryPhotoLinks : Vorl::UI::AppLinks {
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  // Hands out the addresses of its own members, so they are valid no longer than this object. A
  // type other than these two gets null.
  const void* FindCollaborators(const std::type_info& type) const override {
    if (type == typeid(Vorl::DialogsCollaborators)) return &dialogs;
    if (type == typeid(Vorl::ShopCollaborators)) return &shop;
    return nullptr;
  }
  Vorl::DialogsCollaborators dialogs;
  Vorl::ShopCollaborators shop;
  // This is the sole owner, so the weak pointer from linksLife expires when the links are
  // destroyed.
  std::shared_ptr<const void> life = std::make_shared<int>(0);
};

// The server hears that a photo was seen, once a showing; only a free photo leaves with an advert.
TEST_F(DatingRoutesCompleteQuestDialogTest, AGalleryPhotoIsToldSeenAndAFreeOneClosesWithAnAdvert) {
  StartBackend();
  // Answers with an empty object in the usual envelope, so the request succeeds without carrying
  // any data.
  server->SetHandler("api/datingRoutes/setPhotoAvailable",
                     [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Envelope(nlohmann::json::object()); });
  // The same point name is expected in the list of adverts when the free photo closes.
  playerStats->adPointsAvailable = {"interstitial_dating_routes_task_photo_shown"};
  auto* advertising = engine::SceneObject::Create("Ads")->MakeComponent<Vorl::Advertising>();
  GalleryPhotoLinks links;
  links.playerStats = playerStats;
  links.backendConnection = backend;
  links.uiManager = manager;
  links.dialogs.backendConnection = backend;
  links.dialogs.advertising = advertising;
  links.shop.playerStats = playerStats;
  // The links are filled before they are handed over, so what is looked up during the setup is
  // already there.
  advertising->SetupDependencies(&links);
  advertising->isInitialized = true;
  std::vector<std::string> adverts;
  // Requests for an advert are written down by point name; the list is emptied for each photo.
  advertising->onInterstitialRequested.Add([&](const std::string& point) { adverts.push_back(point); });
  manager->SetupDependencies(nullptr, &links);
  Routes(R"({})");

  struct Case {
    const char* photoId;
    bool isFreePhoto;
  };
  const Case cases[] = {{"photo_free", true}, {"photo_paid", false}};
  // The server's count runs on over both photos, so the number waited for is 1 for the first and 2
  // for the second.
  int sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photoId);
    adverts.clear();
    auto* dialog = Show<DatingRoutesGalleryPhotoDialog>(std::any(DatingRoutesGalleryPhotoDialogParameters{c.photoId, c.isFreePhoto}));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForRequests("api/datingRoutes/setPhotoAvailable", ++sent));
    EXPECT_EQ(server->LastRequest("api/datingRoutes/setPhotoAvailable")->Json().value("photoId", std::string()), c.photoId);
    // Checked once the seen request has arrived and before the cross is clicked, so an advert tied
    // to the opening would show up here.
    EXPECT_TRUE(adverts.empty()) << "no advert while the photo shows";
    Click(dialog, "_closeCross");
    Step(30);
    EXPECT_EQ(Visible<DatingRoutesGalleryPhotoDialog>(), nullptr);
    EXPECT_EQ(adverts, c.isFreePhoto ? std::vector<std::string>{"interstitial_dating_routes_task_photo_shown"} : std::vector<std::string>{});
  }
  // Time for a late duplicate to arrive, one sent on closing included, before the total is
  // compared.
  Settle(5);
  EXPECT_EQ(server->RequestCount("api/datingRoutes/setPhotoAvailable"), 2);
  // The links are a local of this test while the manager belongs to the fixture, so the manager
  // must let go of them before the body ends.
  manager->SetupDependencies(nullptr, nullptr);
}

// A pushed photo id is filled into the gallery's template and the address checked as every other
// view of a gallery photo checks it: only a content host's picture, climbing no folder, loads.
TEST_F(DatingRoutesCompleteQuestDialogTest, AGalleryPhotoLoadsOnlyFromTheContentHosts) {
  StartBackend();
  const std::string base = server->baseUrl();
  // Cuts the host, with its port if there is one, out of the base address. With the double slash
  // at position 5 and the next slash at 14, it takes 14 - 5 - 2 = 7 characters from position 7.
  const std::string host = base.substr(base.find("//") + 2, base.find('/', base.find("//") + 2) - base.find("//") - 2);
  // The sandbox server becomes the one permitted image host. The list is shared state and is
  // emptied again at the end of the test.
  engine::Markup::SetImageHosts({host});
  struct Case {
    std::string photoTemplate;
    const char* photoId;
    bool fetched;
  };
  // Each failing row breaks one thing: an id that climbs folders on the permitted host, a host
  // that is not on the list, and an empty id.
  const Case cases[] = {
      {base + "content/image/{photoId}.png", "photo_a", true},
      {base + "content/image/{photoId}.png", "../../private/x", false},
      {"https://elsewhere.example/gallery/{photoId}.png", "photo_a", false},
      {base + "content/image/{photoId}.png", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photoTemplate + " " + c.photoId);
    // The server's count is cumulative, so each row compares with what it found on entering.
    const int before = server->RequestCount("content/image/photo_a.png");
    // The template goes in through the gallery settings with an empty list of items, so the id can
    // only come from the dialog's parameters.
    Routes(nlohmann::json{{"photoGallery", {{"photoTemplate", c.photoTemplate}, {"items", nlohmann::json::array()}}}}.dump());
    auto* dialog = Show<DatingRoutesGalleryPhotoDialog>(std::any(DatingRoutesGalleryPhotoDialogParameters{c.photoId, false, true}));
    ASSERT_NE(dialog, nullptr);
    auto* photo = engine::TemplateParts(dialog->view()->sceneObject()).Find<::RemoteRawImage>("_photo");
    ASSERT_NE(photo, nullptr);
    if (c.fetched) {
      EXPECT_TRUE(WaitForRequests("content/image/photo_a.png", before + 1));
    } else {
      // A request that should not be made needs time to show itself. The count covers a single
      // path, so the picture's address is checked as well: it has to be empty.
      Settle(10);
      EXPECT_EQ(server->RequestCount("content/image/photo_a.png"), before);
      EXPECT_EQ(photo->url(), "") << "nothing is loaded";
    }
    // The photo was opened for the cross only, so it is taken away through the manager before the
    // next row.
    manager->HideDialog(dialog, false);
    Step(30);
  }
  engine::Markup::SetImageHosts({});
}

}  // namespace
