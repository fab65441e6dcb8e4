// The location loader over the app's own layouts and the stepped clock: one layout per location,
// picked by the location's id and made once however often the location is shown; another
// location replaces it and its places stand for the new characters; an id no layout is made for
// leaves the loaded one. The bow's animation asks for its interstitial, no other does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/config/DatingRoutesConfigRecords.h"
#include "data/player/IAdverts.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "games/dating/DatingRoutesLocationLoader.h"
#include "support/TestSupport.h"

namespace {

using Vorl::DatingRoutesAnimationType;
using Vorl::DatingRoutesLocationLoader;
using Vorl::DatingRoutesLocationPanel;
using Vorl::DatingRoutesLocationType;
namespace Config = Vorl::Config;

// The characters keep the order of the given names, so the test can expect the first name at place
// 0 and the second at place 1. The name repeats the id because no test here tells the two apart.
Config::DatingRoutesLocation DatingLoaderLocation(const std::string& id, std::vector<std::string> girls) {
  Config::DatingRoutesLocation location;
  location.id = id;
  location.currentSceneId = "main";
  for (const auto& girl : girls) {
    Config::DatingRoutesGirl g;
    g.id = girl;
    g.name = girl;
    location.girls.push_back(g);
  }
  return location;
}

// What the facade was asked to show.
class DatingLoaderAdverts final : public Vorl::IAdverts {
 public:
  // Every ad point counts as active, so an interstitial that is not asked for cannot be put down
  // to a point being switched off.
  bool IsAdPointActive(const std::string&) const override { return true; }
  bool IsRewardedLoaded() const override { return false; }
  void ShowRewarded(const std::string&) override {}
  // The point's name is recorded in call order instead of an advert being shown, which lets a test
  // compare the whole list and catch an extra request as well as a missing one.
  void ShowInterstitial(const std::string& point) override { interstitials.push_back(point); }
  // The weak pointer expires together with this object, since _life is its one owner.
  std::weak_ptr<char> advertsLifetime() const override { return _life; }
  std::vector<std::string> interstitials;

 private:
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

class DatingRoutesLocationLoaderTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before the canvas is asked for as the container's parent.
    vorltest::EngineTest::SetUp();
    container = engine::SceneObject::Create("_locationContainer", engine::Ui::canvas());
    // The loader is handed the panel's address. The panel is declared before the loader, so it is
    // constructed earlier and destroyed later, and the address stays good for the loader's whole
    // life.
    loader.Bind(container, DatingRoutesLocationLoader::AppLocations(), {}, &panel);
    loader.onLayoutLoaded = [this](engine::SceneObject* layout) { layouts.push_back(layout); };
  }
  // Undone in reverse of SetUp: the panel lets go of its places while the layout's objects still
  // exist, then the scene is emptied, and the base fixture goes last.
  void TearDown() override {
    panel.Clear();
    engine::Scene::Clear();
    vorltest::EngineTest::TearDown();
  }
  // A replaced layout can still be listed by the container after it is marked destroyed, so those
  // children are left out of the count. The tests step the engine once before they ask.
  size_t LiveChildren() const {
    size_t n = 0;
    for (engine::SceneObject* child : container->children())
      if (!child->isDestroyed()) ++n;
    return n;
  }
  engine::SceneObject* container = nullptr;
  DatingRoutesLocationPanel panel;
  DatingRoutesLocationLoader loader;
  // Pointers to replaced layouts stay in this list and may no longer be valid. Use it for its size
  // and do not follow its entries.
  std::vector<engine::SceneObject*> layouts;
};

TEST(DatingRoutesLocationTypesTest, EachKindIsNamedByTheLocationIdItIsMadeFor) {
  struct Row {
    const char* id;
    std::optional<DatingRoutesLocationType> type;
  };
  // The match is exact: a capital letter, an empty id or a path in front of a known name gives no
  // type. The id also ends the layout's path, so a loose match here would ask for a layout that
  // does not exist.
  const Row rows[] = {{"restaurant", DatingRoutesLocationType::restaurant},
                      {"restaurant_vorl", DatingRoutesLocationType::restaurant_vorl},
                      {"restaurant_anime", DatingRoutesLocationType::restaurant_anime},
                      {"restaurant_for_woman", DatingRoutesLocationType::restaurant_for_woman},
                      {"beach", DatingRoutesLocationType::beach},
                      {"club_for_woman", DatingRoutesLocationType::club_for_woman},
                      {"terrace_for_woman", DatingRoutesLocationType::terrace_for_woman},
                      {"park", std::nullopt},
                      {"Beach", std::nullopt},
                      {"", std::nullopt},
                      {"../beach", std::nullopt}};
  for (const Row& row : rows) {
    EXPECT_EQ(Vorl::DatingRoutesLocationTypeOf(row.id), row.type) << row.id;
    // The name must lead back to the same id, checked just for the rows with a type, because
    // reading an empty optional is undefined.
    if (row.type) {
      EXPECT_STREQ(Vorl::DatingRoutesLocationTypeName(*row.type), row.id);
    }
  }
  // The numeric values are pinned as well as the names: restaurant_vorl is 1 and
  // terrace_for_woman, the last of the seven, is 6. Inserting or reordering a kind before them
  // breaks these lines.
  EXPECT_EQ(static_cast<int>(DatingRoutesLocationType::restaurant_vorl), 1);
  EXPECT_EQ(static_cast<int>(DatingRoutesLocationType::terrace_for_woman), 6);
  EXPECT_STREQ(Vorl::DatingRoutesAnimationTypeName(DatingRoutesAnimationType::BottleSpin), "BottleSpin");
  EXPECT_STREQ(Vorl::DatingRoutesAnimationTypeName(DatingRoutesAnimationType::MiraBowVorl), "MiraBowVorl");
}

// Every kind has its layout: three places and both animated parts.
TEST_F(DatingRoutesLocationLoaderTest, EveryKindsLayoutHasThreePlacesAndBothAnimations) {
  const auto locations = DatingRoutesLocationLoader::AppLocations();
  // Seven is the number of typed rows in the table above. Without this check an empty list would
  // skip the loop and the test would pass having looked at nothing.
  ASSERT_EQ(locations.size(), 7u);
  for (const auto& entry : locations) {
    // One character is enough: the parts of the places without one, such as _girl2 and
    // _girlButton2, must be in the layout all the same.
    const Config::DatingRoutesLocation location = DatingLoaderLocation(Vorl::DatingRoutesLocationTypeName(entry.type), {"a"});
    // Initialize gives true here because the id differs from the one loaded in the round before; a
    // repeated id would give false.
    ASSERT_TRUE(loader.Initialize(&location, nullptr, nullptr)) << entry.location;
    const engine::TemplateParts parts(loader.currentLayout());
    for (const char* name : {"_girl0", "_girl1", "_girl2", "_girlLine0", "_girlButton2", "_girlName1", "_anim_BottleSpin", "_anim_MiraBowVorl"})
      EXPECT_NE(parts.FindObject(name), nullptr) << entry.location << " " << name;
    Step();
    EXPECT_EQ(LiveChildren(), 1u) << "one layout at a time";
  }
}

TEST_F(DatingRoutesLocationLoaderTest, ALocationIsMadeOnceAndAnotherReplacesItWithItsOwnCharacters) {
  const Config::DatingRoutesLocation restaurant = DatingLoaderLocation("restaurant", {"mira", "lena"});
  ASSERT_TRUE(loader.Initialize(&restaurant, nullptr, nullptr));
  engine::SceneObject* first = loader.currentLayout();
  EXPECT_EQ(loader.currentLocationId(), "restaurant");
  // The loader hands back the very panel it was bound to; a new layout refills that panel rather
  // than bringing another.
  EXPECT_EQ(loader.currentLocation(), &panel);
  ASSERT_EQ(panel.characters().size(), 2u);
  EXPECT_EQ(panel.place(0).actorType(), "mira");
  EXPECT_EQ(panel.place(1).actorType(), "lena");
  EXPECT_FALSE(panel.place(2).active()) << "a place without a character stays empty";

  // The same location again: nothing is made.
  EXPECT_FALSE(loader.Initialize(&restaurant, nullptr, nullptr));
  // False is the answer to a repeated id, an unknown id and a null location alike, so the layout
  // pointer and the count are what show that nothing was made.
  EXPECT_EQ(loader.currentLayout(), first);
  EXPECT_EQ(loader.loadedCount(), 1);

  // An id no layout is made for: logged, the loaded layout stays.
  const Config::DatingRoutesLocation park = DatingLoaderLocation("park", {"x"});
  EXPECT_FALSE(loader.Initialize(&park, nullptr, nullptr));
  EXPECT_EQ(loader.currentLayout(), first);
  // The id still names the layout on show. Had it become "park", a later request for the
  // restaurant would no longer be recognised as a repeat.
  EXPECT_EQ(loader.currentLocationId(), "restaurant");
  EXPECT_EQ(loader.loadedCount(), 1);
  EXPECT_FALSE(loader.Initialize(nullptr, nullptr, nullptr));

  // Another location: its own layout, the last one gone, its places standing for its characters.
  const Config::DatingRoutesLocation beach = DatingLoaderLocation("beach", {"sara"});
  ASSERT_TRUE(loader.Initialize(&beach, nullptr, nullptr));
  // The old pointer is compared and never followed, as its layout has been replaced by now.
  EXPECT_NE(loader.currentLayout(), first);
  EXPECT_EQ(engine::Prefabs::PathOf(loader.currentLayout()), "Widgets/hdpi/DatingRoutesLocations/beach");
  // Two layouts in all, the restaurant and the beach: the repeat, the unknown id and the null
  // location did not reach onLayoutLoaded.
  EXPECT_EQ(layouts.size(), 2u);
  Step();
  EXPECT_EQ(LiveChildren(), 1u);
  ASSERT_EQ(panel.characters().size(), 1u);
  EXPECT_EQ(panel.place(0).actorType(), "sara");
  // Place 1 stood for lena in the restaurant. The beach has one character, so the place must be
  // emptied and not keep her.
  EXPECT_FALSE(panel.place(1).active());

  // Hidden and shown with the date tab.
  loader.SetActive(false);
  EXPECT_FALSE(container->isActive());
  loader.SetActive(true);
  EXPECT_TRUE(container->isActive());
}

TEST(DatingRoutesStaticAdsTest, OnlyTheBowsAnimationAsksForItsInterstitial) {
  DatingLoaderAdverts adverts;
  Config::DatingRoutesAnimation bow;
  bow.type = "MiraBowVorl";
  Config::DatingRoutesAnimation spin;
  spin.type = "BottleSpin";
  Config::DatingRoutesAnimation unknown;
  // It differs from the bow's type in case alone, so its refusal shows that the type is matched by
  // exact case.
  unknown.type = "mirabowvorl";
  EXPECT_TRUE(Vorl::DatingRoutesTryShowStaticAds(&adverts, bow));
  EXPECT_FALSE(Vorl::DatingRoutesTryShowStaticAds(&adverts, spin));
  EXPECT_FALSE(Vorl::DatingRoutesTryShowStaticAds(&adverts, unknown));
  // The bow is used with the null facade on purpose: it is the type that would otherwise give
  // true, so the false can come from nothing but the missing facade.
  EXPECT_FALSE(Vorl::DatingRoutesTryShowStaticAds(nullptr, bow));
  // One entry after four calls: the refused ones returned false and also asked for nothing.
  EXPECT_EQ(adverts.interstitials, (std::vector<std::string>{"interstitial_dating_routes_annie_bow_vorl"}));
}

}  // namespace
