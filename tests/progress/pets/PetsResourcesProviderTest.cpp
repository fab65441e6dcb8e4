// Where the pets' pictures come from: a kind's picture shared by all its levels, the food's and the
// tutorial's in the configured pets' art, and nothing without what each needs.
#include <gtest/gtest.h>

#include <string>

#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PetRecords.h"
#include "net/records/GoodsRecords.h"
#include "engine/loop/Scene.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::PetsResourcesProvider;

class PetsResourcesProviderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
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
  modules.UpdateModules({Vorl::Config::Module{"pets", true, {R"({"type":3})"}}});
  EXPECT_EQ(PetsResourcesProvider::GetPetFoodIconUrl(Vorl::PetFoodIconSize::big),
            "https://content.example/pets/food_icons/big/" + res + "/3.png");
  EXPECT_EQ(PetsResourcesProvider::GetPetTutorialInterfaceImageUrl("slide_1"),
            "https://content.example/pets/tutorial_interface/3/" + res + "/slide_1.png");
  EXPECT_EQ(PetsResourcesProvider::GetPetBoxIconUrl(2, Vorl::PetBoxIconSize::small),
            "https://content.example/pets/petbox_icons_new/small/3/" + res + "/2.png");
}

}  // namespace
}  // namespace vorltest
