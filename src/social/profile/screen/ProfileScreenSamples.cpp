// The gallery's profiles: the own one, with a completion meter, and another player's with a
// hostile name and about text, gifts, cups, photos and facts; and both on the leagues pager.

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/RectTransform.h"
#include "net/records/RelationshipRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/profile/screen/ProfileScreenView.h"

namespace Vorl {

namespace {
// Writes the sample values into the given profile in place. The two ids, 4242 and 4343, must stay
// different: isMe in ProfileScreenView goes by the user id, and the split between the own blocks
// and another player's follows from it.
void Fill(Profile& p, bool own) {
  p.userId = own ? 4242 : 4343;
  p.firstName = own ? "Mira" : "<b>Zed</b> 😈";
  p.age = own ? 27 : 31;
  p.city = own ? "Lisbon" : "Kraków";
  p.country = own ? "Portugal" : "Poland";
  p.vorlesCount = own ? 128 : 54;
  p.giftsCount = own ? 9 : 3;
  p.tourPoints.Replace(own ? 340 : 1210);
  p.vipSystemLevelId = own ? 3 : 0;
  // Gift 11 comes twice, so the list holds a repeated id. These six entries and giftsCount are set
  // independently of each other; the counter on the screen reads giftsCount, not the length of
  // this list.
  for (uint32_t id : {11u, 12u, 13u, 11u, 14u, 15u}) {
    Gift g;
    g.giftId = id;
    p.gifts.push_back(g);
  }
  p.giftPacks = {{4, 11}, {3, 12}, {2, 13}, {1, 14}, {1, 15}, {1, 16}};
  LeagueCup bronze(1, 2);
  bronze.shortName = "Bronze";
  LeagueCup silver(2, 1);
  silver.shortName = "Silver";
  p.leagueCups = {bronze, silver};
  if (!own) {
    LeagueCup diamond(31, 1);
    diamond.shortName = "Diamond";
    p.superLeagueCups = {diamond};
  }
  // A level other than 0 makes UpdateLeaguesInfo take the league from this profile instead of
  // falling back to the player's own league.
  p.leagueLevel = 2;
  p.about = own ? "I love sunsets, jazz and a good spin of the bottle. Say hi!"
                : "<i>Not</i> markup: [b]bold[/b] & {user} — shown as typed. Long enough to need the show-more "
                  "button in the collapsed block, because it goes on and on about travels, books and cats.";
  p.facts = {UserFactModel{1, 3, "My favourite dish", "Pierogi", ""}, UserFactModel{2, 7, "I'm afraid of", "Spiders 🕷️", ""}};
  if (!own) {
    p.photoGallery = {UserPhoto("https://example.invalid/a.png"), UserPhoto("https://example.invalid/b.png")};
    p.userSubscriptionInfo = std::make_shared<UserSubscriptionInfo>();
    p.userSubscriptionInfo->visitors = 1520;
    p.userSubscriptionInfo->subscribes = 12;
    p.userSubscriptionInfo->followers = 999;
    p.canPeekGuests = true;
    p.clanId = 77;
    p.clanName = "Night <Owls>";
    p.clanLeagueId = 1;
    p.clanPointsTotal = 830;
    LeagueCup iron(1, 2);
    iron.shortName = "Iron";
    p.clanLeagueCups = {iron};
    // Without this record the view hides the flirtation, defenders, love house and wedding
    // widgets, so they can show in the sample of the other player only.
    p.relationship = std::make_shared<RelationshipProfileData>();
    p.relationship->relationshipUsersCount = 4;
    p.relationship->loveHouse = std::make_shared<Config::LoveHouseConfig>();
    auto flirtation = std::make_shared<Config::FlirtationConfig>();
    flirtation->canAdmire = true;
    flirtation->price = 1500;
    flirtation->duration = 3;
    // The mini flirtation widget needs an admirer as well as the flirtation record.
    flirtation->admirer = std::make_shared<ShortProfile>();
    flirtation->admirer->userId = 4545;
    flirtation->admirer->firstName = "Ada";
    p.relationship->flirtation = flirtation;
  } else {
    // The view draws the completion meter on the own profile only, and only while the percentage
    // is below its MAX_PERCENTAGE.
    auto completion = std::make_shared<Network::Events::ProfileCompletionState>();
    completion->percentage = 60;
    completion->title = "Your profile is 60% complete";
    completion->description = "Add a photo and facts so that others get to know you";
    completion->buttons = {{Network::Events::ProfileCompletionButtonType::Photo, "Photo"},
                           {Network::Events::ProfileCompletionButtonType::Facts, "Facts"}};
    p.profileCompletionState = completion;
  }
}
}  // namespace

// Prepares the state the screen reads and returns the profile to open it with. A negative
// leaguesPage leaves the screen at its top; 0 or more also starts a routine that scrolls to that
// page of the leagues pager.
std::any ProfileScreenView::GallerySample(bool own, int leaguesPage) {
  // The relationship widgets show with the feature on.
  auto& modules = Config::ModulesConfig::instance();
  if (!modules.isSetUp()) modules.Setup();
  if (auto* relationship = modules.GetModule<Config::RelationshipConfig>())
    relationship->Setup(std::make_shared<Config::RelationshipConfig>(), true);
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  // The player state gets the own profile even for the other sample, because the view compares the
  // shown id with the player's and reads the player's points from there.
  Fill(stats->profile(), true);
  if (leaguesPage >= 0) {
    // Once the profile is drawn, the column scrolls to the pager and the pager turns to the page.
    Merovint::Utils::CoroutinesHost::StartCoroutine([](int page) -> engine::Routine {
      // Polls once a frame for a view with a drawn profile and both scroll areas, and gives up
      // quietly after 600 tries. The page comes in as a parameter because a coroutine keeps its
      // parameters, while captures would go with the temporary lambda.
      for (int frame = 0; frame < 600; ++frame) {
        co_await engine::NextFrame();

        auto* view = engine::Scene::FindFirstOfType<ProfileScreenView>(false);
        if (!view || !view->drawnProfile() || !view->_additionalContentScroll || !view->_contentScrollRect) continue;
        // (The screen draws the profile again as it finishes showing.)
        co_await engine::WaitSeconds(0.2);
        // The view is looked up again since it may have been replaced or destroyed during the
        // wait.
        view = engine::Scene::FindFirstOfType<ProfileScreenView>(false);
        if (!view) co_return;
        engine::RectTransform* content = view->_contentScrollRect->content();
        engine::SceneObject* tabs = view->sceneObject()->FindChild("_cupsTabs");
        engine::RectTransform* top = tabs ? engine::RectTransform::Of(tabs) : nullptr;
        if (!content || !top) co_return;
        const engine::Rect at = Utils::Extensions::GetRelativeRect(top, content);
        // The tabs below the top bar, or the column's end.
        const float bottom = std::max(0.0f, content->height() - view->_contentScrollRect->viewportSize().y);
        // Height minus yMax is the distance from the column's top to the tabs. With a content
        // height of 2000, yMax 1200 and a viewport of 1100 the target is 2000 - 1200 - 84 = 716;
        // with yMax 300 it would be 1616 and is clamped to the bottom, 900.
        view->_contentScrollRect->SetContentPosition({0.0f, std::clamp(content->height() - at.yMax() - 84.0f, 0.0f, bottom)});
        if (view->_hint && view->_hint->isVisible()) view->_hint->Hide();
        view->_additionalContentPager->SetCurrentPage(page);
        // Pages lie side by side, one viewport wide each, so page 2 at a width of 640 puts the
        // content at x = -1280.
        view->_additionalContentScroll->SetContentPosition({-view->_additionalContentScroll->viewportSize().x * page, 0.0f});
        co_return;
      }
    }(leaguesPage));
  }
  if (own) return std::any(stats->sharedProfile());
  auto other = std::make_shared<Profile>();
  Fill(*other, false);
  return std::any(other);
}

}  // namespace Vorl
