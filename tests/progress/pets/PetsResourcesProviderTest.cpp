// Where the pets' pictures come from: a kind's picture shared by all its levels, the food's and the
// tutorial's in the configured pets' art, and nothing without what each needs; the texts and the
// tutorial pictures of the configured variant, fetched only from the content hosts.
#include <gtest/gtest.h>

#include <string>

#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PetRecords.h"
#include "net/records/GoodsRecords.h"
#include "engine/loop/Scene.h"
#include "core/utils/images/ImageTestSupport.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "sandbox/Sandbox.h"
#include "ui/widgets/RemoteRawImage.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::PetsResourcesProvider;

// Checks the picture addresses PetsResourcesProvider builds, and the text and picture loaders that
// follow the configured variant. Tests put a small JSON record into the shared ModulesConfig and a
// host into EffectsList, then compare the address, the text or the loaded state that results. Both
// of those outlive a single test, so the two fixtures here reset them on the way out. The first
// fixture only compares strings and texts, while the second fetches from a local sandbox server
// and counts its requests.
class PetsResourcesProviderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    // The first test relies on starting without a pets record, since it expects empty food and
    // tutorial addresses before it adds one.
    modules.Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    Vorl::EffectsList::SetContentHost("https://content.example/");
  }
  void TearDown() override {
    Vorl::EffectsList::SetContentHost("");
    modules.Reset();
    EngineTest::TearDown();
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
};

TEST_F(PetsResourcesProviderTest, PicturesFollowTheKindAndThePetsArtAndNeedWhatTheyName) {
  const std::string res = Vorl::Utils::Resolution::currentName();
  // Type 4 becomes the folder and subtype 2 the file name, while the level appears nowhere in the
  // address, so levels 1 and 7 must give the same string.
  Vorl::Config::Pet owl;
  owl.type = 4;
  owl.subtype = 2;
  owl.level = 1;
  Vorl::Config::Pet olderOwl = owl;
  olderOwl.level = 7;
  EXPECT_EQ(PetsResourcesProvider::GetPetGalleryIconUrl(&owl, Vorl::PetGalleryIconSize::small),
            "https://content.example/pets/pet_icons/small/4/" + res + "/2.png");
  EXPECT_EQ(PetsResourcesProvider::GetPetGalleryIconUrl(&olderOwl, Vorl::PetGalleryIconSize::small),
            PetsResourcesProvider::GetPetGalleryIconUrl(&owl, Vorl::PetGalleryIconSize::small))
      << "every level shares one picture";
  EXPECT_EQ(PetsResourcesProvider::GetPetGalleryIconUrl(nullptr, Vorl::PetGalleryIconSize::tiny), "");
  // Without the pets record there is no art to choose.
  EXPECT_EQ(PetsResourcesProvider::GetPetFoodIconUrl(Vorl::PetFoodIconSize::big), "");
  EXPECT_EQ(PetsResourcesProvider::GetPetTutorialInterfaceImageUrl("slide_1"), "");
  // The record's type 3 is the file name for food, but a folder for the tutorial and box pictures,
  // where the slide name or the box type 2 names the file.
  modules.UpdateModules({Vorl::Config::Module{"pets", true, {R"({"type":3})"}}});
  EXPECT_EQ(PetsResourcesProvider::GetPetFoodIconUrl(Vorl::PetFoodIconSize::big),
            "https://content.example/pets/food_icons/big/" + res + "/3.png");
  EXPECT_EQ(PetsResourcesProvider::GetPetTutorialInterfaceImageUrl("slide_1"),
            "https://content.example/pets/tutorial_interface/3/" + res + "/slide_1.png");
  EXPECT_EQ(PetsResourcesProvider::GetPetBoxIconUrl(2, Vorl::PetBoxIconSize::small),
            "https://content.example/pets/petbox_icons_new/small/3/" + res + "/2.png");
}

TEST_F(PetsResourcesProviderTest, AVariantsTextFallsBackToTheTemplatesAndOnlyWithThePetsOn) {
  Vorl::LocalizationData::SetInstance(nullptr);
  // The key is the template plus the record's type: type 2 finds this string, while type 3 asks
  // for "ostrel_pet_title_3", which is not loaded, so "Pets" stays.
  Vorl::LocalizationData::instance().LoadStrings({{"ostrel_pet_title_2", "Puppies"}});
  struct Row {
    const char* name;
    const char* pets;  // the "pets" module's record; none: no module
    bool enabled;
    std::string shown;
  };
  const Row rows[] = {
      {"the variant's text", R"({"type":2})", true, "Puppies"},
      {"a variant without its text keeps the template's", R"({"type":3})", true, "Pets"},
      {"the pets off", R"({"type":2})", false, "Pets"},
      {"no pets record", nullptr, true, "Pets"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the last row, which adds no module, would still see the record of the row
    // before it.
    modules.Reset();
    if (row.pets) modules.UpdateModules({Vorl::Config::Module{"pets", row.enabled, {row.pets}}});
    auto* object = engine::SceneObject::Create("title", engine::Ui::canvas());
    // The object stays inactive until both the text and the key template are set, because the
    // loader acts on activation; the text is checked right after that, with no frame between.
    object->SetActive(false);
    auto* text = object->MakeComponent<engine::Text>();
    text->SetText("Pets");
    object->MakeComponent<Vorl::PetsLocalizeLoader>()->_locKeyTemplate = "ostrel_pet_title_";
    object->SetActive(true);
    EXPECT_EQ(text->text(), row.shown);
    engine::SceneObject::Destroy(object);
    Step();
  }
  Vorl::LocalizationData::SetInstance(nullptr);
}

class PetsRemotePictureTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    // A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_TRUE(server.Start());
    modules.Setup();
    modules.Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    modules.UpdateModules({Vorl::Config::Module{"pets", true, {R"({"type":1})"}}});
  }
  void TearDown() override {
    Vorl::EffectsList::SetContentHost("");
    modules.Reset();
    imagetest::ImageTest::TearDown();
  }
  // Cuts the scheme and the path from the server's address and keeps any port: after "http:" the
  // slashes are at 5, so the host starts at 7 and ends before the next slash, or at the end if
  // there is none.
  std::string Host() const {
    std::string host = server.baseUrl().substr(server.baseUrl().find("//") + 2);
    return host.substr(0, host.find('/'));
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  sandbox::Sandbox server;
};

TEST_F(PetsRemotePictureTest, ATutorialPictureComesOnlyFromTheContentHostsAndAMissingOrBrokenFileLeavesTheTemplatesOwn) {
  struct Row {
    const char* name;
    const char* base;  // after the sandbox's address
    bool onHosts;
    // Whether the loader requests an address at all; shown is whether a picture then loads, so a
    // broken or missing file is asked for but not shown.
    bool asked;
    bool shown;
  };
  const Row rows[] = {
      {"a picture on the content host", "content/image", true, true, true},
      {"a file that is no picture", "content/text", true, true, false},
      {"a missing file", "content/nothing", true, true, false},
      {"a host that is not the content's", "content/image", false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vorl::GameConfigDependencies dependencies;
    // In the last row the address still points at the running sandbox and at a valid picture, so
    // only this list can stop the request.
    dependencies.contentHosts = {row.onHosts ? Host() : std::string("content.example")};
    Vorl::GameConfig::instance()->SetupDependencies(std::move(dependencies));
    // This host has no closing slash, unlike the first fixture's, yet the counted path expects
    // exactly one slash before "pets".
    Vorl::EffectsList::SetContentHost(server.baseUrl() + row.base);
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/RemoteRawImage", engine::Ui::canvas());
    engine::SceneObject* picture = root->FindChild("_picture");
    picture->SetActive(false);
    auto* loader = picture->MakeComponent<Vorl::PetsRemoteRawLoader>();
    loader->_filename = "slide_1";
    // The server lives through all rows, and the first and last rows share this path, so only the
    // difference in the count tells what this row asked for.
    const int before = server.RequestCount(std::string(row.base) + "/pets/tutorial_interface/1/" + Vorl::Utils::Resolution::currentName() + "/slide_1.png");
    picture->SetActive(true);
    auto* image = picture->FindComponent<RemoteRawImage>();
    EXPECT_EQ(!loader->requested().empty(), row.asked);
    // A row that should load stops as soon as it does, within 3000 steps; the others run through
    // all 120, giving an unwanted picture time to appear. Waiting for the thread pool lets
    // background work finish before each check.
    engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return image->isLoaded();
    }, row.shown ? 3000 : 120, engine::Engine::kFrameTime, 5);
    EXPECT_EQ(image->isLoaded(), row.shown);
    const int after = server.RequestCount(std::string(row.base) + "/pets/tutorial_interface/1/" + Vorl::Utils::Resolution::currentName() + "/slide_1.png");
    // A broken or missing file must also cost exactly one request, so a repeated attempt during
    // the wait would fail here.
    EXPECT_EQ(after - before, row.asked ? 1 : 0);
    engine::SceneObject::Destroy(root);
    Step();
  }
}

}  // namespace
}  // namespace vorltest
