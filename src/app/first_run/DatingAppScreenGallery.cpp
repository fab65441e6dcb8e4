// The first-run screen in the gallery: one picture per page kind, each a one-page flow.
#include "app/first_run/DatingAppScreen.h"
#include "app/first_run/DatingAppService.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::DatingAppScreen {

namespace {

using Config::ButtonData;

// Samples leave the type out and get Next. Ids start from 1 within a page, and they are what tells
// the page's buttons apart in an answer.
ButtonData Button(int id, const std::string& text, Config::ButtonType type = Config::ButtonType::Next) {
  ButtonData b;
  b.id = id;
  b.text = text;
  b.type = type;
  return b;
}

// Fills in what the step types have in common and returns the step by value, so that a sample adds
// only its own texts and buttons. The samples all pass 1 as the id, which is enough because each
// config holds a single step.
template <class Step>
Step Base(int stepId) {
  Step step;
  step.stepId = stepId;
  step.stepName = "gallery";
  return step;
}

// Answers the matched-players request at once with a few players, so their page can be pictured.
class GalleryDatingAppService : public DatingApp::DatingAppService {
 public:
  // Stands in for the backend round trip: the list is ready before the routine returns, so the
  // page needs no connection. A count of 3 gives three players, 9 gives five, and 0 gives a
  // successful answer with no players.
  engine::Routine SendMatchedUsersRequest(RoomUsersStatePtr state, int count) override {
    // The 5 in the loop below is the length of this array; change the two together, or the loop
    // reads past the end.
    const char* names[] = {"Alina", "Vera", "Kira", "Lena", "Nika"};
    auto answer = std::make_shared<Network::RoomUsersResponse>();
    answer->success = true;
    for (int i = 0; i < count && i < 5; ++i) {
      Network::MatchedProfileData player;
      // The profile type is taken from the pointer itself, so it need not be named here. The
      // object must exist before the two lines below write through it.
      player.profile = std::make_shared<decltype(player.profile)::element_type>();
      player.profile->userId = 9100 + static_cast<uint64_t>(i);
      player.profile->firstName = names[i];
      player.roomId = 700 + i;
      // Gives 97, 93, 89, 85 and 81, so the list is already in falling order of match.
      player.matchPercent = 97 - 4 * i;
      answer->users.push_back(player);
    }
    // The result goes in before completion, so whoever waits for the state finds the list there
    // once it is complete.
    state->SetResult(answer);
    state->Complete();
    // Nothing is awaited here; this statement is what makes the body a coroutine and lets it
    // return a Routine.
    co_return;
  }
};

// Builds the show parameters for one picture: the callback writes the page into an empty config,
// the model is made from that config, and the service is pointed at the model.
std::any DatingAppScreenGalleryShow(std::function<void(Config::DatingAppConfig&)> fill) {
  // A flow of its own per picture; progress of an earlier picture must not skip this one's page.
  PlayerPrefs::SetString(PlayerPrefsKeys::datingAppProgress, "");
  auto config = std::make_shared<Config::DatingAppConfig>();
  // Runs before the model is made, so the model is built from a config that already has its page.
  fill(*config);
  // Static because the parameters carry only a raw pointer to it, which must stay valid after this
  // call. All pictures share the one service and swap its model. Its dependencies are never set
  // here, so a page answer sent through it fails with a log line instead of reaching a backend.
  static GalleryDatingAppService service;
  auto model = std::make_shared<DatingApp::DatingAppModel>(config);
  // Needed before the screen is shown: the service judges whether it is active by this model, and
  // the screen accepts a flow only with an active service.
  service.SetModel(model);
  // The members are given in order: the pages, an empty exit callback and the service. The
  // start-up is left out and keeps its null default.
  return std::any(DatingAppScreen::ShowParameters{model, {}, &service});
}

}  // namespace

// The samples below follow this pattern: make one step, create the one page group it belongs to,
// and put the step in it.
VORL_GALLERY_SAMPLE(DatingAppScreen, "single_button", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::SingleButtonData>(1);
    step.titleText = "Meet someone tonight";
    step.buttons = {Button(1, "Let's go")};
    c.singleButtonPages = std::make_shared<Config::SingleButtonPages>();
    // The braces copy the step, so it must be filled in completely before this line; later changes
    // to the local would not reach the config.
    c.singleButtonPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "simple_info", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::SimpleInfoData>(1);
    step.titleText = "Spin the bottle";
    step.description = "Twelve seats, one bottle and real people from your city.";
    step.buttons = {Button(1, "Next")};
    c.simpleInfoPages = std::make_shared<Config::SimpleInfoPages>();
    c.simpleInfoPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "review", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::ReviewData>(1);
    step.comment = "“I met my best friend here in the first week!”";
    step.author = "Marta, 24";
    step.labelText = "4.8 ★ in the store";
    step.buttons = {Button(1, "Continue")};
    c.reviewPages = std::make_shared<Config::ReviewPages>();
    c.reviewPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "two_buttons", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::TwoButtonsData>(1);
    step.titleText = "Do you like older partners?";
    step.description = "We show you people you will like";
    // The ids differ so that the answer can say which of the two was pressed.
    step.buttons = {Button(1, "Yes"), Button(2, "No")};
    c.twoButtonPages = std::make_shared<Config::TwoButtonPages>();
    c.twoButtonPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "two_buttons_alternative", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::TwoButtonsData>(1);
    step.titleText = "Evenings or nights?";
    step.description = "We match you with people online then";
    // The step type and page group are the same as in the sample above; this flag is what asks for
    // the other look.
    step.isAlternative = true;
    step.buttons = {Button(1, "Evenings"), Button(2, "Nights")};
    c.twoButtonPages = std::make_shared<Config::TwoButtonPages>();
    c.twoButtonPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "multi_buttons", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::MultiButtonsData>(1);
    step.titleText = "What do you enjoy?";
    // The pictures are emoji inside the label text, so there is no icon to set.
    step.buttons = {Button(1, "🎵  Music"), Button(2, "✈️  Travel"), Button(3, "🎮  Games"), Button(4, "🍷  Dinners")};
    c.multiButtonPages = std::make_shared<Config::MultiButtonPages>();
    c.multiButtonPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "custom_buttons", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::CustomButtonsData>(1);
    step.titleText = "Who do you want to meet?";
    step.buttons = {Button(1, "👩  Girls"), Button(2, "👨  Guys")};
    c.customButtonPages = std::make_shared<Config::CustomButtonPages>();
    c.customButtonPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "sign_in", [] {
  // The one sample that gives its step no buttons; it sets only the label and the flag that turns
  // it on.
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::RegistrationData>(1);
    step.isLabelEnabled = true;
    step.labelText = "Save your matches";
    c.registrationPage = std::make_shared<Config::RegistrationPage>();
    c.registrationPage->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "info", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::InfoData>(1);
    step.titleText = "Your matches are ready";
    step.buttons = {Button(1, "Show me")};
    c.infoPages = std::make_shared<Config::InfoPages>();
    c.infoPages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "universal_card", [] {
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::UniversalStepData>(1);
    step.titleText = "One tip";
    step.description = "Send a gift to say hello: it starts most friendships here.";
    step.viewType = "card";
    step.buttons = {Button(1, "Got it")};
    c.universalPages = std::make_shared<Config::UniversalPages>();
    c.universalPages->steps = {step};
  });
})

VORL_GALLERY_SAMPLE(DatingAppScreen, "matched_players_grid", [] {
  // The config describes only the page around the players. The players themselves come from
  // GalleryDatingAppService when the page asks for them.
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::ProfilePageData>(1);
    step.titleText = "They are in rooms now";
    step.description = "Tap a player to join her room";
    step.panelType = Config::ProfilesPanelType::Grid;
    step.buttons = {Button(1, "Random room")};
    c.profilePages = std::make_shared<Config::ProfilePages>();
    c.profilePages->steps = {step};
  });
})
VORL_GALLERY_SAMPLE(DatingAppScreen, "matched_players_list", [] {
  // Leaves panelType at its default, which is the difference in layout from the grid sample above.
  return DatingAppScreenGalleryShow([](Config::DatingAppConfig& c) {
    auto step = Base<Config::ProfilePageData>(1);
    step.titleText = "Your best matches";
    step.description = "They are playing right now";
    step.buttons = {Button(1, "Random room")};
    c.profilePages = std::make_shared<Config::ProfilePages>();
    c.profilePages->steps = {step};
  });
})

}  // namespace Vorl::UI::DatingAppScreen
