// The wedding screen and the ring shop as the app runs them against the sandbox's weddings: a ring
// too dear is refused by the server (nothing owned, nothing charged, the button back), an
// affordable one is charged by the server and only then owned; a refused proposal leaves the
// screen, the chosen partner and ring and the stored wedding state as they were and gives the
// button back, and a proposal pressed twice is sent once and waits for the answer.
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationshipRecords.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/RelationsRoutes.h"
#include "sandbox/WeddingRoutes.h"
#include "social/relations/RelationshipAvailableDialogs.h"
#include "social/relations/WeddingRingPreviewDialog.h"
#include "social/relations/WeddingRingShopDialog.h"
#include "social/relations/WeddingRingViews.h"
#include "social/relations/LoveHouseScreen.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "social/relations/RelationshipTopScreen.h"
#include "social/relations/WeddingScreen.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {
namespace {

using Vorl::Config::WeddingState;

class WeddingEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    wedding = sandbox::WeddingWorld::Generate(server.baseUrl());
    wedding.acceptAfterSeconds = 0;
    const sandbox::RelationsWorld relations = sandbox::RelationsWorld::Generate();
    wedding.candidates.clear();
    for (size_t i = 0; i < 3; ++i) {
      wedding.candidates.insert(relations.partners[i].userId);
      wedding.candidateCards.push_back(relations.Entry(relations.partners[i])["profile"]);
    }
    sandbox::InstallWeddingRoutes(server, wedding);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutWeddingIntoOptions(snapshot, wedding);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return Ring(3) != nullptr; }, 900)) << "no ring catalogue";
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  static const Vorl::Config::WeddingRing* Ring(int id) {
    const auto record = Vorl::Config::ModulesConfig::instance().GetModuleConfig<Vorl::Config::RelationshipConfig>();
    return record && record->weddingRings ? record->weddingRings->GetRingById(id) : nullptr;
  }
  static int StoredState() {
    const auto record = Vorl::Config::ModulesConfig::instance().GetModuleConfig<Vorl::Config::RelationshipConfig>();
    return record && record->marriageInfo ? record->marriageInfo->state : -1;
  }
  uint64_t Coins() const { return initializer->game().playerStats->money().value(); }
  void Settle(int frames = 30) { engine::Engine::StepUntil([] { return false; }, frames); }
  void Open() {
    Vorl::UI::VorlUI::instance()->ShowScreenNamed("WeddingScreen", Vorl::WeddingScreenShowParameters{nullptr, "fromMeta"});
    ASSERT_TRUE(StepUntil([&] { return At("WeddingScreen") && View() && View()->state() != WeddingState::None; }, 900))
        << CurrentScreen();
  }
  Vorl::WeddingScreenView* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::WeddingScreenView*>(screen->view()) : nullptr;
  }
  Vorl::WeddingScreen* Model() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::WeddingScreen*>(screen) : nullptr;
  }
  engine::Button* Part(const char* name) const {
    return engine::TemplateParts(View()->sceneObject()).Find<engine::Button>(name);
  }
  sandbox::WeddingWorld wedding;
};

TEST_F(WeddingEndToEndTest, TheRingShopOwnsARingOnlyAfterTheServerChargedIt) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Model()->OpenRingShop("fromWeddingScreen");
  const Vorl::UI::UiType* shopType = &Vorl::UI::UiTypes::Of<Vorl::WeddingRingShopDialog>();
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(shopType); }, 600));
  auto* shop = dynamic_cast<Vorl::WeddingRingShopDialogView*>(uiManager->FindCachedDialog(shopType)->view());
  ASSERT_TRUE(shop);
  const auto cell = [shop](int id) -> Vorl::WeddingRingGridElement* {
    for (auto* c : shop->cells())
      if (c->data().ring.id == id) return c;
    return nullptr;
  };
  ASSERT_TRUE(cell(4) && cell(3));
  const uint64_t start = Coins();
  ASSERT_EQ(static_cast<long long>(start), sandbox::Answer::StatusMoney());
  ASSERT_LT(start, 2500u) << "the sandbox's balance affords ring 3, not ring 4";

  // Too dear: the balance is checked first, so nothing goes to the server; the player is told the
  // coins do not reach, nothing is owned or charged, and the button takes presses again.
  cell(4)->actionButton()->Click();
  Settle();
  EXPECT_EQ(server.RequestCount("api/relationship/buyRing"), 0);
  EXPECT_TRUE(cell(4)->actionButton()->interactable());
  EXPECT_FALSE(Ring(4)->isOwned);
  EXPECT_EQ(Coins(), start);

  // Affordable, pressed twice: one purchase, the server's price off the balance, then owned.
  cell(3)->actionButton()->Click();
  cell(3)->actionButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Ring(3)->isOwned; }, 900));
  Settle();
  EXPECT_EQ(server.RequestCount("api/relationship/buyRing"), 1);
  EXPECT_EQ(wedding.purchases, 1);
  EXPECT_EQ(static_cast<long long>(Coins()), sandbox::Answer::StatusMoney());
  EXPECT_EQ(Coins(), start - 800);

  // Pressed in the grid, a ring shows large over the shop: the owned one reads "Acquired" and
  // takes no press; the one still to buy goes through its cell's balance check however often pressed.
  const Vorl::UI::UiType* previewType = &Vorl::UI::UiTypes::Of<Vorl::WeddingRingPreviewDialog>();
  const auto preview = [&]() -> engine::TemplateParts {
    return engine::TemplateParts(uiManager->FindCachedDialog(previewType)->view()->sceneObject());
  };
  ASSERT_TRUE(cell(3) && cell(3)->data().ring.isOwned);
  shop->OnRingClicked(cell(3)->data());
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(previewType); }, 600));
  EXPECT_EQ(preview().Find<engine::Text>("_ownedText")->text(), "Acquired");
  EXPECT_EQ(preview().Find<engine::Text>("_ringTitle")->text(), Ring(3)->title);
  EXPECT_EQ(preview().Find<engine::Text>("_lovePoints")->text(), std::to_string(Ring(3)->lovePoints));
  EXPECT_EQ(preview().Find<engine::Image>("_ringBg")->color().ToHtmlRGB(), "FFE3EC") << "the ring's own colour";
  EXPECT_TRUE(preview().FindObject("_ownedLabel")->isActive());
  EXPECT_FALSE(preview().FindObject("_previewButton")->isActive()) << "an owned ring has nothing to buy";
  uiManager->HideDialog(uiManager->FindCachedDialog(previewType), false);
  ASSERT_TRUE(StepUntil([&] { return !uiManager->IsDialogVisible(previewType); }, 600));

  // A colour that does not read as one leaves the template's.
  Vorl::WeddingRingData unreadColour = cell(4)->data();
  unreadColour.ring.bgColor = "rose";
  shop->OnRingClicked(unreadColour);
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(previewType); }, 600));
  EXPECT_EQ(preview().Find<engine::Image>("_ringBg")->color().ToHtmlRGB(), "FDEEF3");
  EXPECT_FALSE(preview().FindObject("_ownedLabel")->isActive());
  auto* buy = preview().Find<engine::Button>("_previewButton");
  ASSERT_TRUE(buy && buy->sceneObject()->isActive());
  buy->Click();
  shop->TryToBuyRing(4);
  shop->TryToBuyRing(999) /* not in the grid */;
  Settle();
  EXPECT_EQ(server.RequestCount("api/relationship/buyRing"), 1) << "a ring the coins do not reach is not sent";
  EXPECT_FALSE(Ring(4)->isOwned);
  EXPECT_EQ(Coins(), start - 800);
}

TEST_F(WeddingEndToEndTest, ARefusedProposalChangesNothingAndAProposalIsSentOnceAPress) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(View()->state(), WeddingState::Lonely);
  Part("_welcomeButton")->Click();
  Vorl::WeddingControlPanel* panel = View()->controlPanel();
  ASSERT_TRUE(panel);
  auto partner = std::make_shared<Vorl::ShortProfile>();
  partner->userId = *wedding.candidates.begin();
  panel->SelectPartner(partner);
  panel->SelectRing(1);
  ASSERT_EQ(panel->stubPanel()->type(), Vorl::WeddingStubType::CompletePropose);

  // The server has moved on meanwhile: the proposal is refused.
  wedding.state = sandbox::WeddingWorld::kProposalReceived;
  engine::Button* propose = Part("_stubButton");
  propose->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/relationship/marriageProposal") == 1; }, 600));
  ASSERT_TRUE(StepUntil([&] { return propose->interactable(); }, 600)) << "the button stays off after a refusal";
  EXPECT_EQ(View()->state(), WeddingState::Lonely);
  EXPECT_EQ(StoredState(), static_cast<int>(WeddingState::Lonely));
  ASSERT_TRUE(panel->chosenPartner());
  EXPECT_EQ(panel->chosenPartner()->userId, partner->userId);
  EXPECT_EQ(panel->chosenRingId(), 1);

  // Single again: two presses, one proposal, and the screen waits for the answer.
  wedding.state = sandbox::WeddingWorld::kLonely;
  propose->Click();
  propose->Click();
  ASSERT_TRUE(StepUntil([&] { return View()->state() == WeddingState::WaitingResponse; }, 900));
  Settle();
  EXPECT_EQ(server.RequestCount("api/relationship/marriageProposal"), 2);
  EXPECT_EQ(wedding.proposals, 1);
  EXPECT_EQ(wedding.proposedTo, partner->userId);
  EXPECT_EQ(StoredState(), static_cast<int>(WeddingState::WaitingResponse));
}

// From a profile: a courted candidate is proposed to at once with the dearest owned ring chosen;
// a player who is not courted gets the welcome that says so; without parameters nothing is asked.
TEST_F(WeddingEndToEndTest, FromAProfileTheDearestOwnedRingIsChosenForACourtedCandidate) {
  const int before = server.RequestCount("api/relationship/wedding");
  Vorl::UI::VorlUI::instance()->ShowScreenNamed("WeddingScreen", std::string("no parameters"));
  Settle(120);
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/relationship/wedding"), before);

  auto candidate = std::make_shared<Vorl::ShortProfile>();
  candidate->userId = *wedding.candidates.begin();
  Vorl::UI::VorlUI::instance()->ShowScreenNamed("WeddingScreen", Vorl::WeddingScreenShowParameters{candidate, "fromProfile"});
  ASSERT_TRUE(StepUntil([&] { return At("WeddingScreen") && View() && View()->state() != WeddingState::None; }, 900));
  EXPECT_EQ(View()->state(), WeddingState::MakeQuickProposalClient);
  ASSERT_TRUE(View()->controlPanel()->chosenPartner());
  EXPECT_EQ(View()->controlPanel()->chosenPartner()->userId, candidate->userId);
  EXPECT_EQ(View()->controlPanel()->chosenRingId(), 2) << "rings 1 and 2 are owned; 2 is the dearer";
  Model()->GoPreviousScreen();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << CurrentScreen();

  auto stranger = std::make_shared<Vorl::ShortProfile>();
  stranger->userId = 999001;
  stranger->firstName = "<b>Zed</b>";
  Vorl::UI::VorlUI::instance()->ShowScreenNamed("WeddingScreen", Vorl::WeddingScreenShowParameters{stranger, "fromProfile"});
  ASSERT_TRUE(StepUntil([&] { return At("WeddingScreen") && View() && View()->state() == WeddingState::LonelyUnlovedClient; }, 900));
  ASSERT_TRUE(View()->welcomePanel()->welcomeText());
  EXPECT_EQ(View()->welcomePanel()->welcomeText()->text(), "You don't care for <b>Zed</b>! Start courting to propose!");
}

// The weddings top opens on the week with the place it was opened from; the next tab's statistic
// carries the top's own place, and its rows are the server's.
// A received proposal says the hours it still has, counting down as the sender's timer does, and
// ends when they are over.
TEST_F(WeddingEndToEndTest, AReceivedProposalCountsDownTheHoursItHasLeft) {
  for (int secondsLeft : {3 * 3600 + 60, 5}) {
    SCOPED_TRACE(secondsLeft);
    wedding.state = sandbox::WeddingWorld::kProposalReceived;
    wedding.proposedTo = *wedding.candidates.begin();
    wedding.proposedRing = 1;
    wedding.proposalSecondsLeft = secondsLeft;
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(View()->state(), WeddingState::ProposalReceived);
    engine::Text* comment = View()->receivePanel()->commentText();
    ASSERT_TRUE(comment);
    if (secondsLeft > 5) {
      EXPECT_EQ(comment->text(), "You have 4 hours to accept or reject the offer.") << "the time left, not the whole time given";
      engine::Engine::Step(61, 1.0f);
      EXPECT_EQ(comment->text(), "You have 3 hours to accept or reject the offer.") << "counting down";
      Vorl::UI::VorlUI::instance()->ShowScreenNamed("LobbyScreen", {});
      ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
      continue;
    }
    EXPECT_EQ(comment->text(), "You have 1 hours to accept or reject the offer.");
    engine::Engine::Step(6, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return View() && View()->state() == WeddingState::Lonely; }, 120)) << "the proposal is over";
  }
}

// A decline the server refuses tells the player, and the decline takes presses again.
TEST_F(WeddingEndToEndTest, ARefusedDeclineIsToldAndMayBePressedAgain) {
  wedding.state = sandbox::WeddingWorld::kProposalReceived;
  wedding.proposedTo = *wedding.candidates.begin();
  wedding.proposedRing = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(View()->state(), WeddingState::ProposalReceived);
  engine::Button* refuse = View()->receivePanel()->refuseButton();
  ASSERT_TRUE(refuse);
  const auto confirm = [&] {
    refuse->Click();
    if (!StepUntil([&] { return uiManager->hasVisibleDialogs(); }, 300)) return false;
    auto* dialog = dynamic_cast<Vorl::UI::Dialogs::MessageConfirmationDialog*>(uiManager->visibleDialogs().front());
    if (!dialog) return false;
    engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Button>("_yesButton")->Click();
    return true;
  };
  wedding.state = sandbox::WeddingWorld::kLonely;  // the server no longer holds the proposal
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/relationship/proposalDecline") == 1; }, 600));
  const auto toasts = [&] {
    std::vector<std::string> out;
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* toast = dynamic_cast<Vorl::UI::Dialogs::ToastDialog*>(dialog)) out.push_back(Vorl::UI::Dialogs::ToastDialog::TextOf(toast->parameter()));
    return out;
  };
  ASSERT_TRUE(StepUntil([&] { return !toasts().empty(); }, 600)) << "the player is not told";
  EXPECT_EQ(toasts(), std::vector<std::string>{"Something went wrong, please try again"});
  EXPECT_EQ(View()->state(), WeddingState::ProposalReceived);
  ASSERT_TRUE(StepUntil([&] { return refuse->interactable(); }, 300)) << "the decline takes presses again";
}

// Two public-ring changes in a row, the first taken and the second refused: the house goes back
// to the first, the one the server holds, not to the ring before both.
TEST_F(WeddingEndToEndTest, ARefusedRingChangeGoesBackToTheLastOneTheServerTookEvenWhenOvertaken) {
  wedding.coupleRing = 1;
  wedding.ownedRings = {1, 2, 3};
  Vorl::UI::VorlUI::instance()->ShowScreenNamed("LoveHouseScreen", {});
  ASSERT_TRUE(StepUntil([&] { return At("LoveHouseScreen"); }, 900)) << CurrentScreen();
  Vorl::LoveHouseScreenView* view = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    auto* screen = uiManager->currentScreen();
    view = screen ? dynamic_cast<Vorl::LoveHouseScreenView*>(screen->view()) : nullptr;
    return view && view->publicRing() == 1;
  }, 900)) << "the own house with its ring";
  server.HoldAnswers("api/relationship/setPublicRing");
  view->ChangePublicRing(2);
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/relationship/setPublicRing") == 1; }, 300));
  wedding.ownedRings.erase(3);
  view->ChangePublicRing(3);
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/relationship/setPublicRing") == 2; }, 300));
  EXPECT_EQ(view->publicRing(), 3) << "the last press shows at once";
  server.StopHolding("api/relationship/setPublicRing");
  ASSERT_TRUE(StepUntil([&] { return view->publicRing() != 3; }, 900)) << "the refusal never came";
  Settle(60);
  EXPECT_EQ(wedding.publicRing, 2);
  EXPECT_EQ(view->publicRing(), 2) << "the ring the server holds";
}

TEST_F(WeddingEndToEndTest, TheWeddingsTopOpensOnTheWeekAndOnlyItsFirstStatisticCarriesTheOpeningPlace) {
  statistics->sent.clear();
  Vorl::UI::VorlUI::instance()->ShowScreenNamed("WeddingsTopScreen", std::string("fromLoveHouse"));
  ASSERT_TRUE(StepUntil([&] { return At("WeddingsTopScreen"); }, 900)) << CurrentScreen();
  auto* view = dynamic_cast<Vorl::WeddingsTopScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->selectedTab(), static_cast<int>(Vorl::WeddingsTopTabType::weekly));
  view->SelectTab(static_cast<int>(Vorl::WeddingsTopTabType::total));
  std::vector<std::pair<std::string, std::string>> opens;
  for (const auto& e : statistics->sent)
    if (e.key == "weddings_top_open") opens.emplace_back(e.value, e.plc);
  const std::vector<std::pair<std::string, std::string>> expected{{"weekly", "fromLoveHouse"}, {"total", "fromWeddingsTop"}};
  EXPECT_EQ(opens, expected);
  EXPECT_EQ(server.RequestCount("api/relationship/getLoveHouseTop"), 1);
  // The shown tab is the lit one; the rows are the list's, and without a house of the player's own
  // the footer holds its placeholder.
  const auto tabColour = [view](const char* tab) {
    auto* button = engine::TemplateParts(view->sceneObject()).Find<engine::Button>(tab);
    auto* bg = button ? engine::TemplateParts(button->sceneObject()).Find<engine::Image>("_bg") : nullptr;
    return bg ? bg->color() : engine::Color{};
  };
  EXPECT_NE(tabColour("_totalTab"), tabColour("_weeklyTab"));
  EXPECT_EQ(tabColour("_weeklyTab"), tabColour("_monthlyTab"));
  ASSERT_TRUE(view->list() && view->footer());
  EXPECT_GT(view->list()->count(), 0);
  EXPECT_FALSE(view->footer()->rowShown());
}

// The server's popups: the wedding news shows the dearest ring and sends one answer however often
// its buttons are pressed; the courtship news tells the server it was seen.
TEST_F(WeddingEndToEndTest, TheWeddingAndCourtshipNewsAnswerTheServerOnce) {
  const Vorl::UI::UiType* weddingType = &Vorl::UI::UiTypes::Of<Vorl::WeddingAvailableDialog>();
  server.ClearRequests();
  Vorl::UI::VorlUI::instance()->CheckWeddingAvailableDialog();
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(weddingType); }, 600));
  auto* news = dynamic_cast<Vorl::WeddingAvailableDialogView*>(uiManager->FindCachedDialog(weddingType)->view());
  ASSERT_TRUE(news);
  auto* ring = news->sceneObject()->FindChild("_ring")->FindComponent<Vorl::WeddingRingView>();
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->ringId(), 6) << "the dearest ring";
  auto* yes = engine::TemplateParts(news->sceneObject()).Find<engine::Button>("_yesButton");
  auto* no = engine::TemplateParts(news->sceneObject()).Find<engine::Button>("_noButton");
  ASSERT_TRUE(yes && no);
  yes->Click();
  no->Click();
  yes->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/popup/save_shown") == 1; }, 600));
  Settle();
  EXPECT_FALSE(uiManager->IsDialogVisible(weddingType));
  ASSERT_EQ(server.RequestCount("api/popup/save_shown"), 1) << "one answer";
  std::string body;
  for (const auto& r : server.Requests())
    if (r.path == "api/popup/save_shown") body = r.body;
  EXPECT_NE(body.find("WeddingAvailableDialog"), std::string::npos) << body;
  EXPECT_NE(body.find("true"), std::string::npos) << "the yes: " << body;

  const Vorl::UI::UiType* courtshipType = &Vorl::UI::UiTypes::Of<Vorl::FlirtationAvailableDialog>();
  Vorl::UI::VorlUI::instance()->CheckFlirtationAvailableDialog();
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(courtshipType); }, 600));
  auto* courtship = uiManager->FindCachedDialog(courtshipType)->view();
  auto* button = engine::TemplateParts(courtship->sceneObject()).Find<engine::Button>("_button");
  ASSERT_TRUE(button);
  button->Click();
  button->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/popup/save_shown") == 2; }, 600));
  Settle();
  EXPECT_EQ(server.RequestCount("api/popup/save_shown"), 2);
  for (const auto& r : server.Requests())
    if (r.path == "api/popup/save_shown") body = r.body;
  EXPECT_NE(body.find("FlirtationAvailableDialog"), std::string::npos) << body;
}

}  // namespace
}  // namespace startup_test
