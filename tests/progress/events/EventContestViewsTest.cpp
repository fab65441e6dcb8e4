// The event's views. The helix dialog's top: each row's place, score and chest (the top chest for
// the first three places and for a player not ranked yet), the own row pinned under the list, a chest that shows
// the prizes of the place's range and nothing outside every range, a row that opens a profile
// only where the event lets the top be tapped; and the flags' addresses, made only on the content
// hosts. A box's odds bubble (at the end).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/utils/common/Resolution.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TextOutline.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/EventContestRecords.h"
#include "net/records/GoodsRecords.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "net/records/RewardRecords.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "core/utils/common/Extensions.h"
#include "engine/device/Preferences.h"
#include "progress/events/EvenContestGeoLoadingScreenPanel.h"
#include "progress/events/EventBoxItemView.h"
#include "progress/events/EventContestMultiRewardsPanel.h"
#include "progress/events/EventContestProgressTopRewardPanel.h"
#include "progress/events/EventContestTextPainter.h"
#include "progress/events/EventContestTopChallengersPanel.h"
#include "data/player/PlayerStats.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "progress/events/EventPrizeViews.h"
#include "progress/events/PrizeFactory.h"
#include "support/TestSupport.h"

namespace event_contest_helix_top_test {
namespace {

using namespace Vorl;

// The tests share one event record. SetModule installs the pointer, not a snapshot, so a test
// changes a field of `record` and the views and the resources provider see the new value at their
// next read, without installing the module again.
class EventContestHelixTopPanelTest : public vorltest::EngineTest {
 protected:
  // The base set-up runs first because the scene object made below needs the engine. GameConfig is
  // made only when no instance exists, so it may outlive a single test; its dependencies and the
  // record are therefore set afresh for each one.
  void SetUp() override {
    EngineTest::SetUp();
    if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    GameConfigDependencies dependencies;
    // The list of hosts holds bare host names, while the content host given to EffectsList below
    // is a base address with its scheme and closing slash. The two have to agree: with a base
    // address off this list, an event picture asks for nothing.
    dependencies.contentHosts = {"content.example"};
    GameConfig::instance()->SetupDependencies(std::move(dependencies));
    EffectsList::SetContentHost("https://content.example/");
    record = std::make_shared<Config::EventContestConfig>();
    // The type becomes a part of the picture addresses, as in "event_contest/7/interface/", so
    // changing it here means changing Chest() too.
    record->type = 7;
    // The player's own row shows this count as its points, which is why the footer is expected to
    // read "321".
    record->currency = std::make_shared<ProductBasic>(ProductBasic{321, ProductType::EventCurrency});
    record->helix = std::make_shared<Config::HelixConfig>();
    // Zero stands for a player who is not ranked yet.
    record->helix->currentPlace = 0;
    // Both ends of a range belong to it: places 1 to 3 give 500 coins and 4 to 10 give 100. Place
    // 0 and places from 11 on lie outside both, which the tests of the prize hint rely on.
    record->helix->rewards = {Range(1, 3, 500), Range(4, 10, 100)};
    record->geo = std::make_shared<Config::GeoConfig>();
    record->geo->flagTemplate = "https://content.example/flags/{size}/{resolution}/{code}.png";
    configtest::SetModule(record);
  }
  // The content host and the installed modules are state that outlives the fixture, so both are
  // reset here; otherwise the next test would start with this event's address and record.
  void TearDown() override {
    EffectsList::SetContentHost("");
    configtest::ResetModules();
    EngineTest::TearDown();
  }
  // The two products, coins first, are counted on elsewhere: a hint is expected to have two lines
  // with the coins in the first, and a small prize list two cells.
  static Config::EventContestPlaceReward Range(int32_t from, int32_t to, uint64_t coins) {
    Config::EventContestPlaceReward range;
    range.from = from;
    range.to = to;
    range.prizes = std::make_shared<PrizesBasic>();
    range.prizes->products = {ProductBasic{coins, ProductType::Coins}, ProductBasic{5, ProductType::EventCurrency}};
    return range;
  }
  // Places start at 1 while indexes start at 0, so index 1 is place 2 with user id 7002 and 890
  // points. Two rows are special: index 1 has a name with markup in it and index 2 is a player who
  // has blocked the own player.
  static std::vector<Config::EventContestTopUser> Top(int count) {
    std::vector<Config::EventContestTopUser> top;
    for (int i = 0; i < count; ++i) {
      Config::EventContestTopUser user;
      user.place = i + 1;
      user.inTop = true;
      user.points = 900 - i * 10;
      user.profile = std::make_shared<ShortProfile>();
      user.profile->userId = 7001 + static_cast<uint64_t>(i);
      user.profile->firstName = i == 1 ? "Tom <i>the spinner</i>" : "Player " + std::to_string(i + 1);
      user.profile->youBlocked = i == 2;
      top.push_back(std::move(user));
    }
    return top;
  }
  // Returns null when the prefab or its panel is not found. The check inside is an EXPECT because
  // a fatal gtest assertion can't be used in a function that returns a value, so each caller
  // asserts the result before using it.
  EventContestHelixTopPanel* MakePanel() {
    engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestHelixDlg", engine::Ui::canvas());
    EXPECT_NE(dialog, nullptr);
    engine::SceneObject* object = dialog ? dialog->FindChild("_topsPanel") : nullptr;
    // As the top's tab shows it.
    if (object) object->SetActive(true);
    return object ? object->FindComponent<EventContestHelixTopPanel>() : nullptr;
  }
  // The slot bound to a list index once the list has laid its rows out.
  static HelixTopPlayerSlot* Row(EventContestHelixTopPanel* panel, int index) {
    // The list makes views only for rows near the visible part, so an index can be valid and still
    // have no view. Null is passed on in that case, and callers have to step the engine, and
    // scroll if needed, before they ask.
    engine::SceneObject* view = panel->list()->list()->ViewForIndex(index);
    return view ? view->FindComponent<HelixTopPlayerSlot>() : nullptr;
  }
  // Spells the expected address out by hand instead of asking the provider, so that a change of
  // the provider's format fails the tests. Only the resolution's name is taken at run time, which
  // keeps the tests independent of the screen they run on.
  static std::string Chest(const char* title) {
    return "https://content.example/event_contest/7/interface/" + Utils::Resolution::currentName() + "/" + title + ".png";
  }
  std::shared_ptr<Config::EventContestConfig> record;
};

TEST_F(EventContestHelixTopPanelTest, RowsShowTheTopTheirChestsAndTheOwnRowFollowsTheRecord) {
  EventContestHelixTopPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  // Ten thousand rows cost the rows in sight only.
  panel->Init(Top(10000), nullptr, nullptr);
  ASSERT_NE(panel->list(), nullptr);
  ASSERT_NE(panel->footer(), nullptr);
  // The rows get their views while the engine steps, so looking at the views or counting them has
  // to wait for this.
  Step(2);
  EXPECT_EQ(panel->list()->count(), 10000);
  // The limit is loose on purpose: the number of views has to stay tiny beside 10000, while the
  // exact number depends on the layout's height.
  EXPECT_LT(panel->list()->list()->createdItemViews(), 40);
  panel->Init(Top(5), nullptr, nullptr);
  Step(2);
  ASSERT_EQ(panel->list()->count(), 5) << "a second Init replaces the rows";
  struct Expect {
    int index;
    const char* place;
    const char* name;
    const char* chest;
    bool avatarReset;
  };
  // The rows cover both sides of the change of chest, between places 3 and 4, together with the
  // name that holds markup and the blocked photo.
  const Expect rows[] = {{0, "1.", "Player 1", "EventContestChest_2", false},
                         {1, "2.", "Tom <i>the spinner</i>", "EventContestChest_2", false},
                         {2, "3.", "Player 3", "EventContestChest_2", true},
                         {3, "4.", "Player 4", "EventContestChest_1", false}};
  for (const Expect& e : rows) {
    SCOPED_TRACE(e.place);
    HelixTopPlayerSlot* row = Row(panel, e.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->placeText()->text(), e.place);
    EXPECT_EQ(row->nameText()->text(), e.name) << "a name shows as typed";
    EXPECT_EQ(row->chestAddress(), Chest(e.chest));
    EXPECT_EQ(row->avatarReset(), e.avatarReset) << "a player who blocked the player shows no photo";
  }
  HelixTopPlayerSlot* own = panel->footer();
  // The own row is filled by Init from the record, not from the list of players: place 0 comes
  // from helix->currentPlace and 321 from the currency. Place 0 gets the same chest as the first
  // three places.
  EXPECT_EQ(own->placeText()->text(), "0.") << "not ranked yet";
  EXPECT_EQ(own->pointsText()->text(), "321");
  EXPECT_EQ(own->chestAddress(), Chest("EventContestChest_2"));
  record->helix->currentPlace = 12;
  // Two to the power of 40 is far above the 32-bit maximum of 2147483647, and its low 32 bits are
  // all zero. A plain narrowing would therefore show 0, which the check below tells apart from a
  // clamped value.
  record->currency->count = uint64_t{1} << 40;
  // Only the own row is read again from the record here. The change of place and currency above is
  // not visible in the footer until this call.
  panel->UpdateCurrentPlace();
  EXPECT_EQ(own->placeText()->text(), "12.");
  EXPECT_EQ(own->pointsText()->text(), std::to_string(INT32_MAX)) << "a currency past 32 bits is clamped";
  // Place 12 is past the first three and so gets the lesser chest, even though no reward range
  // holds it: the picture depends on the place alone, the prizes on the ranges.
  EXPECT_EQ(own->chestAddress(), Chest("EventContestChest_1"));
  EXPECT_EQ(panel->list()->count(), 5) << "the loaded top stays";
}

TEST_F(EventContestHelixTopPanelTest, AChestShowsItsRangesPrizesAndARowOpensAProfileOnlyWhereAllowed) {
  EventContestHelixTopPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  // The callbacks given to Init hold these vectors by reference, so they must live as long as the
  // panel can still be pressed.
  std::vector<uint64_t> opened;
  std::vector<int32_t> prizePlaces;
  panel->Init(
      Top(12), [&](const ShortProfile& profile, int32_t) { opened.push_back(profile.userId); },
      [&](int32_t place) { prizePlaces.push_back(place); });
  Step(2);
  ASSERT_NE(panel->hintPrize(), nullptr);
  HelixTopPlayerSlot* second = Row(panel, 1);
  ASSERT_NE(second, nullptr);
  // The same press is made before and after the flag changes, with no new Init in between. This
  // shows that the permission is read from the record at the moment of the press, not stored in
  // the row.
  second->Press();
  EXPECT_TRUE(opened.empty()) << "the event does not let the top be tapped";
  record->helix->isHelixTopUsersInteractable = true;
  second->Press();
  // Exactly one id is expected, so the refused first press must not be kept and delivered later.
  // Index 1 carries id 7001 + 1.
  EXPECT_EQ(opened, std::vector<uint64_t>{7002});

  struct Case {
    int32_t place;
    bool shown;
    uint64_t coins;
  };
  // Place 2 falls in 1 to 3 and gives 500 coins, place 7 falls in 4 to 10 and gives 100. Place 11
  // is the first one past the last range and place 0 is the unranked player; neither finds a
  // range.
  for (const Case c : {Case{2, true, 500}, Case{7, true, 100}, Case{11, false, 0}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.place);
    // Hidden first, so that a hint still open from the case before can't pass for one shown by
    // this case.
    panel->hintPrize()->Hide();
    Step(2);
    // The vector keeps growing through the cases, so the difference is checked: one call for a
    // place with prizes, none for a place without.
    const size_t before = prizePlaces.size();
    panel->OnUserPrizePressed(c.place, engine::Rect{100, 400, 48, 48});
    Step(1);
    EXPECT_EQ(prizePlaces.size() - before, c.shown ? 1u : 0u);
    EXPECT_EQ(panel->hintPrize()->isVisible(), c.shown);
    // Without a matching range there are no lines to read, so the rest of the case is left out.
    if (!c.shown) continue;
    // A line a product, the coins' count in their title: a second show replaces the lines.
    std::vector<PrizeHintProduct*> lines;
    panel->hintPrize()->itemPlaceholder()->FindComponentsInChildren(lines);
    ASSERT_EQ(lines.size(), 2u) << "a second show replaces the rows";
    // The dash is part of the search, which ties the number to the count that follows the
    // product's name rather than to digits elsewhere in the title.
    EXPECT_NE(lines[0]->titleText()->text().find("— " + std::to_string(c.coins)), std::string::npos) << lines[0]->titleText()->text();
  }
  // A row's own chest press goes the same way, with its place.
  Row(panel, 0)->PressPrize();
  // The callback gets the place, which is 1, and not the row's index, which is 0.
  EXPECT_EQ(prizePlaces.back(), 1);
}

TEST_F(EventContestHelixTopPanelTest, AFlagIsAddressedOnlyOnTheContentHostsAndFromAPlainCode) {
  const std::string res = Utils::Resolution::currentName();
  // The template's three marks are filled from the size, the current resolution and the code, so
  // "DE" in the small size ends in "flags/small/", the resolution's name and "/DE.png".
  EXPECT_EQ(EventContestResourcesProvider::GetGeoFlagIcon("DE", GeoFlagSize::small), "https://content.example/flags/small/" + res + "/DE.png");
  EXPECT_EQ(EventContestResourcesProvider::GetGeoFlagIcon("DE", GeoFlagSize::medium), "https://content.example/flags/medium/" + res + "/DE.png");
  // Inside this test the name Row means this struct and hides the fixture's function of the same
  // name.
  struct Row {
    const char* name;
    const char* flagTemplate;
    const char* code;
  };
  // A refused flag gives an empty address. In the first four rows the code is good and the
  // template's address is not; in the next three the address is good and the code is not. In the
  // row with user information, the part before the "@" is only a user name and the real host is
  // elsewhere.example, so looking for the content host anywhere in the text would not be enough.
  const Row refused[] = {
      {"plain http", "http://content.example/flags/{size}/{code}.png", "DE"},
      {"a foreign host", "https://elsewhere.example/flags/{size}/{code}.png", "DE"},
      {"a host that only begins like the content's", "https://content.example.evil/{code}.png", "DE"},
      {"user information", "https://content.example@elsewhere.example/{code}.png", "DE"},
      {"a code that climbs the path", "https://content.example/flags/{code}.png", "../../x"},
      {"a code with a query", "https://content.example/flags/{code}.png", "DE?x=1"},
      {"no code", "https://content.example/flags/{code}.png", ""},
      {"no template", "", "DE"},
  };
  for (const Row& row : refused) {
    SCOPED_TRACE(row.name);
    record->geo->flagTemplate = row.flagTemplate;
    EXPECT_EQ(EventContestResourcesProvider::GetGeoFlagIcon(row.code, GeoFlagSize::small), "");
  }
  // Removing the whole part differs from an empty template: the provider has to cope with a null
  // pointer here, and still answers with an empty address.
  record->geo = nullptr;
  EXPECT_EQ(EventContestResourcesProvider::GetGeoFlagIcon("DE", GeoFlagSize::small), "") << "no geo part";
  // The event's other pictures don't use the flag template, so they still get an address after the
  // geo part is gone.
  EXPECT_EQ(EventContestResourcesProvider::GetEventContestRemoteImageUrl("EventContestChest_2"), Chest("EventContestChest_2"));
  // The splash address takes the event number from its argument: 3 is used here although the
  // installed record's type is 7.
  EXPECT_EQ(EventContestResourcesProvider::GetEventContestRemoteImageUrlSplash(3),
            "https://content.example/event_contest/3/interface/" + res + "/EventContestSplashBg.png");
}

// An event picture named on its object loads once it shows, only while the event runs and only
// from the content hosts.
TEST_F(EventContestHelixTopPanelTest, AnEventPictureLoadsOnlyWhileTheEventRunsAndOnlyFromTheContentHosts) {
  struct Case {
    const char* name;
    bool enabled;
    const char* contentHost;
    std::string asked;
  };
  // Each of the two refused cases changes one condition and leaves the other good, so an empty
  // request can only come from the condition named.
  const Case cases[] = {{"the running event", true, "https://content.example/", Chest("EventContestLobbySlider")},
                        {"the event module off", false, "https://content.example/", ""},
                        {"a content host off the list", true, "https://elsewhere.example/", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The module is installed again for each case because the enabled state is given along with
    // it, not kept in the record.
    configtest::SetModule(record, c.enabled);
    EffectsList::SetContentHost(c.contentHost);
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/RemoteRawImage", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    engine::SceneObject* picture = root->FindChild("_picture");
    ASSERT_NE(picture, nullptr);
    // The object is switched off before the loader is added, so that the loader can't start while
    // its file name is still empty. Switching it on again, once the name is set, is what starts
    // the request; with another order the name would come too late.
    picture->SetActive(false);
    auto* loader = picture->MakeComponent<EventContestRemoteRawLoader>();
    loader->_filename = "EventContestLobbySlider";
    picture->SetActive(true);
    EXPECT_EQ(loader->requested(), c.asked);
    // Each case gets its own copy of the prefab, so the address asked for by one case can't be
    // read in the next.
    engine::SceneObject::Destroy(root);
  }
}

// The factory's row: kinds in their fixed order, a view an item, pets grouped by subtype in the
// hint look, server names shown as they came.
TEST_F(EventContestHelixTopPanelTest, TheFactoryMakesAViewAnItemInTheKindsOrder) {
  // The products are filled in first here but expected last, so the order of the result must come
  // from the kinds and not from the way the prizes were filled.
  PrizesBasic prizes;
  prizes.products = {ProductBasic{500, ProductType::Coins}, ProductBasic{3, ProductType::EventCurrency}};
  EffectItem forever;
  forever.effectId = 4;
  // A duration of 0 means that the effect never ends, which the title shows as "forever".
  forever.duration = 0;
  prizes.effects.roomEnterEffects = {forever};
  // Subtype 5 comes twice and subtype 9 once, so three pets make two views with the counts 2 and
  // 1.
  for (int subtype : {5, 5, 9}) {
    Pet pet;
    pet.subtype = subtype;
    pet.name = subtype == 5 ? "<b>Rex</b>" : "Tom";
    prizes.pets.push_back(pet);
  }
  engine::SceneObject* root = engine::SceneObject::Create("PrizeRow");
  const std::vector<engine::SceneObject*> made =
      PrizeFactory::CreatePrizeViews(prizes, root, PrizePrefabType::PrizesHintPrefabs);
  struct Line {
    const char* component;
    std::string title;
  };
  // These are the ends of the titles. For effects and products the name before the dash is left
  // open, while for pets the name from the server is part of what is compared.
  const Line expected[] = {{"effect", " — forever"}, {"pet", "<b>Rex</b> — 2"}, {"pet", "Tom — 1"},
                           {"product", " — 500"}, {"product", " — 3"}};
  // This must stop the test on a mismatch, because the loop below uses the index of a view to read
  // the expected lines.
  ASSERT_EQ(made.size(), std::size(expected));
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    auto* view = made[i]->FindComponent<PrizeViewBase>();
    ASSERT_NE(view, nullptr);
    // The concrete class tells the kind. A view that is neither an effect nor a pet is taken for a
    // product, so two kinds in the wrong order show up as a wrong name here.
    const std::string kind = dynamic_cast<PrizeHintEffect*>(view) ? "effect" : dynamic_cast<PrizeHintPet*>(view) ? "pet" : "product";
    EXPECT_EQ(kind, expected[i].component);
    const std::string title = view->titleText()->text();
    // Compares only the end of the title. The smaller of the two lengths is subtracted because the
    // sizes are unsigned: with a title shorter than the expected end, a plain subtraction would
    // wrap to a huge position and substr would throw.
    EXPECT_EQ(title.substr(title.size() - std::min(title.size(), expected[i].title.size())), expected[i].title);
  }
  // The text as drawn is checked here, not the text as set: the tags have to survive drawing
  // instead of turning the name bold.
  EXPECT_EQ(made[1]->FindComponent<PrizeViewBase>()->titleText()->renderedText(), "<b>Rex</b> — 2") << "a pet's name is not markup";
  // Nothing showable makes nothing; a look without templates leaves its kinds out.
  EXPECT_TRUE(PrizeFactory::CreatePrizeViews(PrizesBasic{}, root, PrizePrefabType::PrizesHintPrefabs).empty());
  EXPECT_EQ(PrizeFactory::GetPrizeViewPath(PrizeViewType::Pet, PrizePrefabType::PrizesHintPrefabs), "EventContest/PrizesHintPrefabs/Pet");
  engine::SceneObject::Destroy(root);
}

// The small look: a cell an item, pets by kind; a permanent effect says so in place of a time.
TEST_F(EventContestHelixTopPanelTest, TheSmallLookShowsShortCountsAndForeverInPlaceOfATime) {
  PrizesBasic prizes;
  prizes.products = {ProductBasic{1500, ProductType::Coins}, ProductBasic{3, ProductType::EventCurrency}};
  EffectItem forever;
  forever.effectId = 4;
  forever.duration = 0;
  // Copied from the permanent effect, so the two differ only in id and duration. 86400 seconds is
  // one day.
  EffectItem day = forever;
  day.effectId = 5;
  day.duration = 86400;
  prizes.effects.roomEnterEffects = {forever, day};
  for (int subtype : {5, 5, 9}) {
    Pet pet;
    pet.subtype = subtype;
    prizes.pets.push_back(pet);
  }
  engine::SceneObject* root = engine::SceneObject::Create("PrizeCells");
  const std::vector<engine::SceneObject*> made = PrizeFactory::CreatePrizeViews(prizes, root, PrizePrefabType::PrizesSmallPrefabs);
  // Everything below goes by position in this list: effects at 0 and 1, pets at 2 and 3, products
  // at 4 and 5.
  ASSERT_EQ(made.size(), 6u) << "two effects, two kinds of pets, two products";
  auto* permanent = made[0]->FindComponent<PrizeHelixEffect>();
  auto* timed = made[1]->FindComponent<PrizeHelixEffect>();
  ASSERT_TRUE(permanent && timed);
  // The two signs exclude each other: a permanent effect shows its mark and hides the title, a
  // timed one hides the mark and shows a title that isn't empty.
  EXPECT_TRUE(permanent->foreverShown());
  EXPECT_FALSE(permanent->titleText()->sceneObject()->isActive());
  EXPECT_FALSE(timed->foreverShown());
  EXPECT_TRUE(timed->titleText()->sceneObject()->isActive());
  EXPECT_FALSE(timed->titleText()->text().empty());
  ASSERT_TRUE(made[2]->FindComponent<PrizeHelixPet>());
  // In the small look a pet's title is the bare count, with no name: 2 for subtype 5, then 1 for
  // subtype 9.
  EXPECT_EQ(made[2]->FindComponent<PrizeViewBase>()->titleText()->text(), "2");
  EXPECT_EQ(made[3]->FindComponent<PrizeViewBase>()->titleText()->text(), "1");
  ASSERT_TRUE(made[4]->FindComponent<PrizeHelixProduct>());
  // The expected text comes from the same helper that shortens counts, so this checks that the
  // cell uses it, not how 1500 is written. A small count such as 3 stays as it is.
  EXPECT_EQ(made[4]->FindComponent<PrizeViewBase>()->titleText()->text(), Utils::Extensions::ToStringShort(uint64_t{1500}, 0));
  EXPECT_EQ(made[5]->FindComponent<PrizeViewBase>()->titleText()->text(), "3");
  engine::SceneObject::Destroy(root);
}

// A place range shows a cup where its first place has one, otherwise its range; without cup data
// the caption stays; a second fill replaces the ranges.
TEST_F(EventContestHelixTopPanelTest, PlaceRangesShowTheFirstPlacesCupOrTheRangeAndTheirPrizes) {
  engine::SceneObject* object = engine::Prefabs::Instantiate("Widgets/hdpi/EventContest/PlaceRewardsList", engine::Ui::canvas());
  ASSERT_NE(object, nullptr);
  auto* panel = object->FindComponent<EventContestMultiRewardsPanel>();
  ASSERT_NE(panel, nullptr);
  panel->Init({Range(1, 1, 1000), Range(2, 3, 500), Range(4, 10, 100)});
  ASSERT_EQ(panel->placeViews().size(), 3u);
  struct Expect {
    bool cup;
    const char* caption;
  };
  // The range 2 to 3 has a cup because place 2 has one in the widget's own data; place 4 has none,
  // so the third view writes its range instead. The caption is compared only where it shows.
  const Expect rows[] = {{true, ""}, {true, ""}, {false, "4 - 10"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EventContestRewardsPlaceView* view = panel->placeViews()[i];
    EXPECT_EQ(view->cupImage()->sceneObject()->isActive(), rows[i].cup);
    EXPECT_EQ(view->placeText()->sceneObject()->isActive(), !rows[i].cup);
    if (!rows[i].cup) { EXPECT_EQ(view->placeText()->text(), rows[i].caption); }
    std::vector<PrizeHelixProduct*> cells;
    view->prizesPlace()->FindComponentsInChildren(cells, true);
    EXPECT_EQ(cells.size(), 2u) << "the range's coins and currency in the small look";
  }
  // Only the first place is looked up: a cup for place 3 does not make 2 - 3 a cup.
  Widgets::HelixPlaceCupsData third;
  third._cupInfos = {{3, "emoji:🥉"}};
  EventContestRewardsPlaceView* second = panel->placeViews()[1];
  // The cup data given here replaces the widget's own for this call. It holds place 3 only, so the
  // view that showed a cup until now has to hide it and write its range.
  second->InitPlace(2, 3, &third);
  EXPECT_FALSE(second->cupImage()->sceneObject()->isActive());
  EXPECT_EQ(second->placeText()->text(), "2 - 3");
  // Without cup data only the prizes change.
  second->Init(Range(11, 20, 50), nullptr);
  // The new range is 11 to 20, yet the caption still reads "2 - 3": a null cup pointer skips the
  // place part altogether and does not fall back to writing the range.
  EXPECT_EQ(second->placeText()->text(), "2 - 3");
  std::vector<PrizeHelixProduct*> cells;
  second->prizesPlace()->FindComponentsInChildren(cells, true);
  // The count is taken after a step, so that cells of the earlier fill which are still waiting to
  // be removed are not counted with the new ones.
  Step(1);
  cells.clear();
  second->prizesPlace()->FindComponentsInChildren(cells, true);
  ASSERT_EQ(cells.size(), 2u) << "the old prizes go";
  EXPECT_EQ(cells[0]->titleText()->text(), "50");
  // The range is wide but starts at place 1, so the cup wins over the caption.
  panel->Init({Range(1, 5, 10)});
  EXPECT_EQ(panel->placeViews().size(), 1u);
  Step(1);
  EXPECT_EQ(panel->placeViews()[0]->placeText()->sceneObject()->isActive(), false) << "place 1 has a cup";
  engine::SceneObject::Destroy(object);
}

// The loading screen's flags come from the preferences alone: three flags or more show, fewer or
// an unreadable value hide the panel, and a flag template off the content hosts fetches nothing.
TEST_F(EventContestHelixTopPanelTest, TheLoadingScreensFlagsShowOnlyWithThreeAndOnlyFromTheContentHosts) {
  const std::string res = Utils::Resolution::currentName();
  const std::string good = "https://content.example/flags/{size}/{resolution}/{code}.png";
  struct Case {
    const char* name;
    std::string cached;
    bool shown;
    std::string firstFlag;
  };
  // Whether the panel shows and whether a flag has an address are separate answers. Three codes
  // are enough to show the panel, so the last three cases expect it visible with an empty address
  // for the first flag; with two codes, a broken value or a value of the wrong kind it is hidden
  // and has no address either.
  const Case cases[] = {
      {"three flags", R"({"flags":["FR","PL","PT"],"template":")" + good + R"(","title":"Winter <b>cup</b>"})", true,
       "https://content.example/flags/medium/" + res + "/FR.png"},
      {"two flags", R"({"flags":["FR","PL"],"template":")" + good + R"(","title":"Winter"})", false, ""},
      {"a corrupt value", "{\"flags\":[\"FR\"", false, ""},
      {"flags of another kind", R"({"flags":"FR,PL,PT","template":")" + good + R"("})", false, ""},
      {"a template on plain http", R"({"flags":["FR","PL","PT"],"template":"http://content.example/{code}.png","title":"W"})", true, ""},
      {"a foreign host", R"({"flags":["FR","PL","PT"],"template":"https://elsewhere.example/{code}.png","title":"W"})", true, ""},
      {"a code that climbs the path", R"({"flags":["../x","PL","PT"],"template":")" + good + R"(","title":"W"})", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The value has to be stored before Init, which is where the panel reads it.
    engine::Preferences::SetString("eventContestGeoFlags", c.cached);
    engine::SceneObject* object = engine::SceneObject::Create("GeoLoadingPanel", engine::Ui::canvas());
    auto* panel = object->MakeComponent<EvenContestGeoLoadingScreenPanel>();
    panel->Init();
    EXPECT_EQ(object->isActive(), c.shown);
    EXPECT_EQ(panel->flagAddress(0), c.firstFlag);
    engine::SceneObject::Destroy(object);
  }
  // Preferences are not part of the fixture's reset, so the key is removed here to keep the last
  // case's value out of other tests.
  engine::Preferences::DeleteKey("eventContestGeoFlags");
}

// The top of challengers: a prize row a rewarded place with its holder or the empty stub, the
// threshold row while the player is not in the top, plain rows for the others; built once.
TEST_F(EventContestHelixTopPanelTest, TheChallengersTopHasAPrizeRowAPlaceTheThresholdRowAndTheOthers) {
  // The player's stats must exist before a panel is filled: id 42 is how the panel finds the
  // player's own row among the listed users. The object is kept for all three dialogs of this test
  // and destroyed last.
  engine::SceneObject* holder = engine::SceneObject::Create("Boot");
  auto* stats = holder->MakeComponent<PlayerStats>();
  stats->profile().userId = 42;
  // The inTop argument is separate from the place, because a player can be listed with a place and
  // still be outside the top, as the own player at place 57 is.
  auto user = [](int32_t place, bool inTop, int32_t points, uint64_t id, const char* name) {
    Config::EventContestTopUser u;
    u.place = place;
    u.inTop = inTop;
    u.points = points;
    u.profile = std::make_shared<ShortProfile>();
    u.profile->userId = id;
    u.profile->firstName = name;
    return u;
  };
  auto reward = [](int32_t place, uint64_t coins) {
    Config::EventContestTopReward r;
    r.place = place;
    r.products = {ProductBasic{coins, ProductType::Coins}};
    return r;
  };
  record->eventTop = std::make_shared<Config::EventContestTopChallengers>();
  record->eventTop->threshold = 10;
  // The rewarded places have a gap at 3, so a prize row has to be matched to its holder by place
  // and not by position: the third prize row belongs to place 4.
  record->eventTop->rewards = {reward(1, 300), reward(2, 150), reward(4, 20)};
  // The first place also gives an effect, whose tap goes to the panel's preview callback.
  EffectItem effect;
  effect.effectId = 9;
  effect.type = EffectType::RoomEnter;
  effect.version = EffectVersion::Rich;
  record->eventTop->rewards[0].effects = std::make_shared<EffectsList>();
  record->eventTop->rewards[0].effects->roomEnterEffects = {effect};
  // Place 2 has no holder; place 3 is in the top but not rewarded; place 5 is in the top; the
  // player is listed outside it, below the threshold.
  record->eventTop->users = {user(1, true, 800, 7301, "Zoe <b>1</b>"), user(3, true, 300, 7303, "Third"),
                             user(4, true, 200, 7304, "Fourth"), user(5, true, 90, 7305, "Fifth"), user(57, false, 4, 42, "Me")};
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestDlg", engine::Ui::canvas());
  ASSERT_NE(dialog, nullptr);
  // As the top's tab shows it.
  dialog->FindChild("_topsPanel")->SetActive(true);
  auto* panel = dialog->FindChild("_topsPanel")->FindComponent<EventContestTopChallengersPanel>();
  ASSERT_NE(panel, nullptr);
  // Both are filled through references held by the panel's callbacks, so they have to outlive this
  // first dialog.
  std::vector<uint64_t> opened;
  std::vector<std::tuple<EffectType, EffectVersion, int32_t>> previewed;
  panel->Init([&](const ShortProfileReadOnly& p) { opened.push_back(p.userId()); },
              [&](EffectType type, EffectVersion version, int32_t id) { previewed.emplace_back(type, version, id); });
  Step(2);
  // Three prize rows, the threshold row, then places 4 (a prize row too, so also listed), 5 and 57.
  ASSERT_EQ(panel->entries().size(), 7u);
  ASSERT_EQ(panel->list()->count(), 7);
  // RowAt gives a common base type and the cast checks the kind of row. A wrong kind gives null
  // and stops at the assertion below.
  auto* first = dynamic_cast<EventContestTopPrizePlace*>(panel->RowAt(0));
  auto* second = dynamic_cast<EventContestTopPrizePlace*>(panel->RowAt(1));
  auto* fourth = dynamic_cast<EventContestTopPrizePlace*>(panel->RowAt(2));
  ASSERT_TRUE(first && second && fourth);
  EXPECT_FALSE(first->emptyStubShown());
  EXPECT_EQ(first->user()->nameText()->text(), "Zoe <b>1</b>") << "a name shows as typed";
  EXPECT_EQ(first->reward()->coinsAmount()->text(), "300");
  auto* effectCell = first->reward()->prizePlaceholder()->FindComponentInChildren<PrizeHelixEffect>(true);
  ASSERT_NE(effectCell, nullptr);
  // Presses the small effect cell directly. The type, version and id then have to arrive at the
  // callback given to Init unchanged, which shows that the call is passed on from the cell up to
  // the panel.
  effectCell->OnPreviewPressed();
  EXPECT_EQ(previewed, (std::vector<std::tuple<EffectType, EffectVersion, int32_t>>{{EffectType::RoomEnter, EffectVersion::Rich, 9}}))
      << "the prize's effect previews through the panel's owner";
  EXPECT_TRUE(second->emptyStubShown()) << "a rewarded place nobody holds";
  EXPECT_FALSE(fourth->emptyStubShown());
  auto* threshold = dynamic_cast<EventContestTopTextPlace*>(panel->RowAt(3));
  ASSERT_TRUE(threshold);
  // Only the number is looked for, so the wording around the threshold can change without breaking
  // this.
  EXPECT_NE(threshold->text()->renderedText().find("10"), std::string::npos) << threshold->text()->renderedText();
  // The daily text and the threshold row take turns: one is for a player in the top, the other for
  // a player outside it.
  EXPECT_FALSE(panel->dailyText()->isActive());
  const char* common[] = {"Fourth", "Fifth", "Me"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(common[i]);
    // The rows below the view are made as the list comes to them.
    panel->list()->list()->ScrollToIndex(static_cast<int>(4 + i), 0, 0);
    Step(2);
    auto* row = dynamic_cast<EventContestTopCommonPlace*>(panel->RowAt(static_cast<int>(4 + i)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->user()->nameText()->text(), common[i]);
    EXPECT_EQ(row->meShown(), i == 2) << "the player's own row is marked";
    // Only the last row, the player at place 57, is outside the top and hides its place; the other
    // two show theirs.
    EXPECT_EQ(row->user()->placeText()->sceneObject()->isActive(), i != 2) << "below the threshold the place hides";
  }
  // The loop above ended at the last row, so the list is brought back to index 5 to make sure that
  // its view exists before it is pressed. That row is "Fifth", with id 7305.
  panel->list()->list()->ScrollToIndex(5, 0, 0);
  Step(2);
  ASSERT_TRUE(dynamic_cast<EventContestTopCommonPlace*>(panel->RowAt(5)));
  dynamic_cast<EventContestTopCommonPlace*>(panel->RowAt(5))->user()->Press();
  EXPECT_EQ(opened, std::vector<uint64_t>{7305});
  // A second Init changes nothing, even with another top.
  record->eventTop->users.clear();
  // The users are gone from the record and the callbacks are null, but the seven entries must
  // stay. To show another top, a new dialog has to be made, as is done below.
  panel->Init(nullptr, nullptr);
  EXPECT_EQ(panel->entries().size(), 7u);
  engine::SceneObject::Destroy(dialog);

  // The player in the top: no threshold row, the daily text instead.
  record->eventTop->users = {user(2, true, 500, 42, "Me")};
  dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestDlg", engine::Ui::canvas());
  dialog->FindChild("_topsPanel")->SetActive(true);
  panel = dialog->FindChild("_topsPanel")->FindComponent<EventContestTopChallengersPanel>();
  panel->Init(nullptr, nullptr);
  Step(2);
  // There are still three prize rows although only one place has a holder: their number follows
  // the rewards, not the users.
  ASSERT_EQ(panel->entries().size(), 3u) << "the prize rows only";
  EXPECT_TRUE(dynamic_cast<EventContestTopPrizePlace*>(panel->RowAt(1))->meShown());
  EXPECT_TRUE(panel->dailyText()->isActive());
  engine::SceneObject::Destroy(dialog);

  // Ten thousand listed players cost the rows in sight only.
  record->eventTop->users.clear();
  for (int32_t place = 1; place <= 10000; ++place)
    record->eventTop->users.push_back(user(place, true, 20000 - place, 10000 + static_cast<uint64_t>(place), "Player"));
  dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestDlg", engine::Ui::canvas());
  dialog->FindChild("_topsPanel")->SetActive(true);
  panel = dialog->FindChild("_topsPanel")->FindComponent<EventContestTopChallengersPanel>();
  panel->Init(nullptr, nullptr);
  Step(2);
  // Three prize rows, one threshold row and 10000 - 3 others. The ids run from 10001, so the
  // player with id 42 is not among them and the threshold row is there.
  EXPECT_EQ(panel->list()->count(), 3 + 1 + 9997);
  EXPECT_LT(panel->list()->list()->createdItemViews(), 40);
  engine::SceneObject::Destroy(dialog);
  engine::SceneObject::Destroy(holder);
}

// An event text takes the event's text and outline colours, with or without the "#"; with only one
// of them, or none, the defaults stay.
TEST_F(EventContestHelixTopPanelTest, AnEventTextTakesTheEventsColoursOnlyWhenBothAreSet) {
  engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/EventContestGeoScreen", engine::Ui::canvas());
  ASSERT_NE(screen, nullptr);
  auto* painter = screen->FindChild("_title")->FindComponent<EventContestTextPainter>();
  ASSERT_NE(painter, nullptr);
  auto* text = painter->sceneObject()->FindComponent<engine::Text>();
  struct Case {
    const char* name;
    const char* colorText;
    const char* colorOutline;
    engine::Color text;
    engine::Color outline;
  };
  const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), white(1, 1, 1, 1), black(0, 0, 0, 1);
  // All cases paint the same text, one after another. The last two follow coloured ones, so they
  // also show that Paint puts the defaults back, white text with a black outline, and does not
  // just leave the last colours in place. A text colour alone is not used, not even for the text.
  const Case cases[] = {{"both", "ff0000", "00ff00", red, green},
                        {"written with the #", "#ff0000", "#00ff00", red, green},
                        {"no outline", "ff0000", "", white, black},
                        {"neither", "", "", white, black}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record->colorText = c.colorText;
    record->colorOutline = c.colorOutline;
    painter->Paint();
    const engine::Color shown = text->color();
    // Red and green are enough here: the pairs (1, 0), (0, 1), (1, 1) and (0, 0) tell red, green,
    // white and black apart without the blue part.
    EXPECT_NEAR(shown.r, c.text.r, 0.01f);
    EXPECT_NEAR(shown.g, c.text.g, 0.01f);
    const std::optional<engine::Color> outline = engine::TextOutlineColor(text);
    // The outline is optional, so its presence is asserted before it is read.
    ASSERT_TRUE(outline.has_value());
    EXPECT_NEAR(outline->r, c.outline.r, 0.01f);
    EXPECT_NEAR(outline->g, c.outline.g, 0.01f);
  }
  engine::SceneObject::Destroy(screen);
}

// The track's top rewards: a card a reward in the top look, faded once received; a permanent
// effect shows the infinity sign, a timed one its days, a good that never ends no time.
TEST_F(EventContestHelixTopPanelTest, TheTopRewardsShowTheirPrizesInTheTopLookAndFadeOnceReceived) {
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestRewardProgressDlg", engine::Ui::canvas());
  ASSERT_NE(dialog, nullptr);
  auto* panel = dialog->FindChild("_topRewardPanel")->FindComponent<EventContestProgressTopRewardPanel>();
  ASSERT_NE(panel, nullptr);
  Config::ProgressTopReward lasting;
  lasting.prizes = std::make_shared<PrizesBasic>();
  EffectItem forever;
  // No duration is set, so this relies on a new EffectItem counting as permanent.
  forever.effectId = 7;
  lasting.prizes->effects.roomEnterEffects = {forever};
  ExpiredGood endless;
  endless.type = Artifact::Type::Hats;
  // A finish time of -1 means that the good never ends; its title is then hidden, with no infinity
  // sign expected as for effects.
  endless.finishTime = -1;
  lasting.prizes->goods = {endless};
  Config::ProgressTopReward received;
  received.isReceived = true;
  received.prizes = std::make_shared<PrizesBasic>();
  EffectItem threeDays = forever;
  threeDays.duration = 3 * 86400;
  // Put among the exit effects, while the first reward uses the enter effects, so both lists are
  // shown to reach the cards.
  received.prizes->effects.roomExitEffects = {threeDays};
  // The panel is filled twice with the same two rewards; if the old cards were kept, there would
  // be four.
  for (int fill = 0; fill < 2; ++fill) panel->Initialize({lasting, received});
  ASSERT_EQ(panel->itemViews().size(), 2u) << "a second fill replaces the first";
  EXPECT_FLOAT_EQ(panel->itemViews()[0]->alpha(), EventContestProgressTopRewardItemView::DefaultAlpha);
  EXPECT_FLOAT_EQ(panel->itemViews()[1]->alpha(), EventContestProgressTopRewardItemView::ReceivedAlpha);
  std::vector<PrizeTopViewEffect*> effects;
  std::vector<PrizeTopViewGood*> goods;
  // The prizes are looked up under each card's own placeholder, so a prize placed on the wrong
  // card is noticed.
  panel->itemViews()[0]->itemPlaceholder()->FindComponentsInChildren(effects, true);
  panel->itemViews()[0]->itemPlaceholder()->FindComponentsInChildren(goods, true);
  ASSERT_EQ(effects.size(), 1u);
  ASSERT_EQ(goods.size(), 1u);
  EXPECT_TRUE(effects[0]->infinityShown());
  EXPECT_FALSE(effects[0]->titleText()->sceneObject()->isActive());
  EXPECT_FALSE(goods[0]->titleText()->sceneObject()->isActive()) << "a good that never ends shows no time";
  // Emptied before it is used again, so that the count below is that of the second card alone.
  effects.clear();
  panel->itemViews()[1]->itemPlaceholder()->FindComponentsInChildren(effects, true);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FALSE(effects[0]->infinityShown());
  // The number of days comes from the shared helper, so what is checked is the choice of helper
  // and the "d" after it.
  EXPECT_EQ(effects[0]->titleText()->text(), Utils::Extensions::IntToApproxDaysString(3 * 86400) + "d");
  engine::SceneObject::Destroy(dialog);
}

}  // namespace
}  // namespace event_contest_helix_top_test

namespace event_contest_box_odds_test {
namespace {

using namespace Vorl;

// A box's information button shows only for a box with odds; its bubble lists the groups as the
// server wrote them (markup shown as typed), and a second show replaces the rows.
class EventBoxOddsTest : public vorltest::EngineTest {};

// The box does not open the bubble itself. It hands its odds and a rectangle to the callback given
// to Initialize, and the callback shows the hint, which is the same path for both boxes.
TEST_F(EventBoxOddsTest, ABoxShowsItsOddsAsTheServerWroteThemAndASecondShowReplacesThem) {
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestDlg", engine::Ui::canvas());
  ASSERT_NE(dialog, nullptr);
  auto* box = dialog->FindChild("_box1")->FindComponent<EventBoxItemView>();
  auto* plain = dialog->FindChild("_box2")->FindComponent<EventBoxItemView>();
  auto* hint = dialog->FindChild("_eventBoxProbabilityHint")->FindComponent<EventBoxProbabilityHint>();
  ASSERT_TRUE(box && plain && hint);
  Config::EventBox odds;
  odds.type = EventBoxType::First;
  // The three texts of a group are its name, its rewards and its chance, in this order. The chance
  // is a finished text, not a number, and the second group has angle brackets in two of its texts
  // to show that they are not read as markup.
  odds.probability = {{"Coins", "25 coins", "80%"}, {"<b>Pieces</b>", "a piece <of> the star", "20%"}};
  Config::EventBox none;
  none.type = EventBoxType::Second;
  std::vector<EventBoxType> asked;
  // The box type is noted before the hint is shown, so the test can tell which box asked and how
  // often. The hint and the list are held by reference and must live until the last click.
  const auto onInfo = [&](const Config::EventBox& shown, engine::Rect rect) {
    asked.push_back(shown.type);
    hint->Show(rect, shown.probability);
  };
  box->Initialize(odds, true, nullptr, onInfo);
  plain->Initialize(none, true, nullptr, onInfo);
  Step(2);
  ASSERT_NE(box->infoButton(), nullptr);
  EXPECT_TRUE(box->infoButton()->sceneObject()->isActive());
  EXPECT_FALSE(plain->infoButton()->sceneObject()->isActive()) << "a box without odds has nothing to show";
  // Two clicks with no step between them: the second show has to replace rows that were made in
  // the same frame, and two rows rather than four must be left.
  box->infoButton()->Click();
  box->infoButton()->Click();
  Step(2);
  EXPECT_EQ(asked, (std::vector<EventBoxType>{EventBoxType::First, EventBoxType::First}));
  EXPECT_TRUE(hint->isVisible());
  ASSERT_EQ(hint->rows(), 2u) << "the second show replaced the first's rows";
  // The second row is the one with angle brackets. The count asserted above makes sure that this
  // index exists.
  engine::SceneObject* second = dialog->FindChild("_eventBoxProbabilityHint")->FindChild("_content")->children()[1];
  EXPECT_EQ(second->FindChild("_groupName")->FindComponent<engine::Text>()->text(), "<b>Pieces</b>");
  EXPECT_EQ(second->FindChild("_rewardsText")->FindComponent<engine::Text>()->text(), "a piece <of> the star");
  EXPECT_EQ(second->FindChild("_chanceText")->FindComponent<engine::Text>()->text(), "20%");
  engine::SceneObject::Destroy(dialog);
}

// A box shows its price in the price text, and the collector its pieces: the count while pieces are
// missing, the collected text once taken; only a new collector fades its effect.
TEST_F(EventBoxOddsTest, ABoxShowsItsPriceAndTheCollectorItsPiecesAndItsEffect) {
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestDlg", engine::Ui::canvas());
  ASSERT_NE(dialog, nullptr);
  auto* box = dialog->FindChild("_box2")->FindComponent<EventBoxItemView>();
  auto* collector = dialog->FindChild("_pieceCollector")->FindComponent<PieceCollectorItemView>();
  ASSERT_TRUE(box && collector);
  Config::EventBox second;
  second.type = EventBoxType::Second;
  // The amount of this product becomes the number in the price text, "Open for 150".
  second.cost = std::make_shared<ProductBasic>(ProductBasic{150, ProductType::EventCurrency});
  int pressed = 0;
  // The last argument is left out here: a box can be filled without a callback for its odds.
  box->Initialize(second, true, [&](EventBoxItemView&) { ++pressed; });
  EXPECT_EQ(dialog->FindChild("_box2")->FindChild("_priceText")->FindComponent<engine::Text>()->text(), "Open for 150");
  box->priceButton()->Click();
  EXPECT_EQ(pressed, 1);

  Config::PieceCollector pieces;
  pieces.type = EventBoxType::First;
  pieces.amount = 3;
  pieces.maxAmount = 10;
  collector->Initialize(pieces);
  // The fill is the part of the pieces held, 3 of 10, which is 0.3, and the text shows the same
  // two numbers.
  EXPECT_FLOAT_EQ(collector->fill(), 0.3f);
  EXPECT_EQ(collector->progressText(), "3/10");
  EXPECT_EQ(collector->effectRewardPreview(), nullptr) << "a collector without effects previews nothing";
  // Without effects there is nothing to fade, so the picture stays at full strength after this
  // first Initialize.
  EXPECT_FLOAT_EQ(collector->effectAlpha(), 1.0f);
  pieces.amount = 10;
  pieces.isCollected = true;
  // This is the path for pieces that arrive while the dialog is open. The fill becomes 10 / 10 = 1
  // and, because the pieces are marked as collected, the text says so in place of "10/10".
  collector->UpdatePiece(pieces);
  EXPECT_FLOAT_EQ(collector->fill(), 1.0f);
  EXPECT_EQ(collector->progressText(), "The reward is collected");
  EXPECT_FLOAT_EQ(collector->effectAlpha(), 1.0f) << "a piece arriving leaves the picture";
  EffectItem star;
  star.effectId = 7;
  pieces.effects = std::make_shared<EffectsList>();
  pieces.effects->roomEnterEffects = {star};
  // Initialize is called again on the same view, now with an effect. Unlike UpdatePiece it sets
  // the preview up and fades the picture to the locked value, even though the pieces are still
  // marked as collected.
  collector->Initialize(pieces);
  ASSERT_NE(collector->effectRewardPreview(), nullptr);
  EXPECT_EQ(collector->effectRewardPreview()->effect().effectId, 7);
  EXPECT_FLOAT_EQ(collector->effectAlpha(), PieceCollectorItemView::LockedAlphaValue);
  engine::SceneObject::Destroy(dialog);
}

}  // namespace
}  // namespace event_contest_box_odds_test
