// Gallery samples of the small player widgets: buttons and aids, the clan member row, names in
// narrow rows, the fading avatar and the gallery photo.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "progress/leagues/SimplePlayersListView.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/player/AvatarImages.h"
#include "ui/widgets/player/LayoutAids.h"
#include "ui/widgets/player/NameFaders.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerDataView.h"
#include "ui/widgets/player/PlayerIconVariants.h"
#include "ui/widgets/player/SmallButtons.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

// Fills small player widgets with fixed people, flat coloured photos and medals. A shared lookup
// finds a named child and its component and gives null if either is absent, so callers need a
// single test. Widgets that depend on a module are filled while that module is switched on, and it
// is switched off again before the callback ends. For medals a scope guard does this; the border
// sample does the same steps by hand. Photos are set after a widget's own set-up, straight on its
// raw image.
template <class T>
T* WidgetSamplesPlayerRowsPart(engine::SceneObject* root, const std::string& name) {
  engine::SceneObject* o = root->FindChild(name);
  return o ? o->FindComponent<T>() : nullptr;
}

// Medals show only while their module is on: on for the set-up of a sample, off again after.
struct MedalsOn {
  // Whether a configuration already exists is recorded before one is created; asked afterwards,
  // the answer would be yes in both cases and the destructor would leave the new one behind.
  MedalsOn() : own(!Vorl::GameConfig::hasInstance()) {
    if (own) config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    auto& modules = Vorl::Config::ModulesConfig::instance();
    modules.Setup();
    modules.UpdateModules({{"achievement_medals", true, {"{}"}}});
  }
  ~MedalsOn() {
    // Runs on every way out of the callback, including the early return in MemberList. The module
    // goes off first, then the configuration goes, but only if this object made it.
    Vorl::Config::ModulesConfig::instance().DisableModules({"achievement_medals"});
    if (own && config) engine::SceneObject::Destroy(config->sceneObject());
  }
  bool own;
  // Stays null when a configuration already existed; that one is neither kept here nor destroyed.
  Vorl::GameConfig* config = nullptr;
};

std::shared_ptr<engine::Texture> Photo(uint8_t r, uint8_t g, uint8_t b) {
  // Each call makes a new opaque texture, so two widgets given the same colour still do not share
  // one.
  auto photo = engine::Texture::Create(32, 32);
  photo->Fill({r, g, b, 255});
  return photo;
}

std::vector<Vorl::AchievementMedalShort> Medals(int count) {
  // Zero gives an empty list, as for Zoe and Tom below. The count must not be negative, because
  // the cast would turn it into a huge size.
  std::vector<Vorl::AchievementMedalShort> medals(static_cast<size_t>(count));
  for (auto& m : medals) m.currentStage = 2;
  return medals;
}

WidgetSample WidgetSamplesPlayerRowsButtons() {
  return {"Small buttons", {"Widgets/hdpi/SmallButtons"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::SceneObject* root = made[0];
            if (auto* loading = WidgetSamplesPlayerRowsPart<ButtonWithSpinner>(root, "_spinnerButton1")) {
              // As a press that waits for its answer shows it.
              loading->SetToLoadingState();
              if (loading->button()) loading->button()->SetInteractable(false);
            }
            if (auto* done = WidgetSamplesPlayerRowsPart<ButtonWithSpinner>(root, "_spinnerButton2")) {
              // Taken through loading to complete, so this button shows the state after an answer
              // while the first one stays waiting.
              done->SetToLoadingState();
              done->SetToCompleteState();
            }
            if (auto* clan = WidgetSamplesPlayerRowsPart<ButtonWithEventChangeableImageAndText>(root, "_clanButton")) clan->Initialize();
            if (auto* hand = WidgetSamplesPlayerRowsPart<HandAnimView>(root, "_hand")) hand->SetActive(true);
            const char* pictures[] = {"emoji:🌹", "emoji:🍫", "emoji:🧸", "emoji:💍"};
            // Each picture is 6 units larger than the one before: 40, 46, 52 and 58 on both sides.
            // The bound must match the pictures array and the children "_picture0" to "_picture3".
            for (int i = 0; i < 4; ++i)
              if (auto* picture = WidgetSamplesPlayerRowsPart<ImageExLayoutElement>(root, "_picture" + std::to_string(i)))
                picture->Initialize(pictures[i], {40.0f + 6 * i, 40.0f + 6 * i});
            // Hidden after the loop has filled it, so the third picture, of size 52, has its
            // content and size set but is not shown.
            if (auto* hidden = WidgetSamplesPlayerRowsPart<LayoutCanvasGroup>(root, "_picture2")) hidden->Hide();
          }};
}

WidgetSample MemberRow() {
  return {"Clan member", {"Widgets/hdpi/PlayerDataView", "Widgets/hdpi/PlayerDataView"},
          [](const std::vector<engine::SceneObject*>& made) {
            // The guard needs a name: an unnamed temporary would be destroyed at the end of this
            // statement and the medals would be off before the first row is filled.
            MedalsOn medalsOn;
            struct Member {
              const char* name;
              float points;
              bool owner;
              int medals;
            } members[] = {{"Robin", 12840, true, 3}, {"Mia <3", 950, false, 1}};
            // The index picks the prefab copy and the member alike, and gives the ids 100 and 101.
            // The place passed to the row is i + 1, so the rows count from 1.
            for (int i = 0; i < 2; ++i) {
              auto* row = made[static_cast<size_t>(i)]->FindComponent<PlayerDataView>();
              if (!row) continue;
              auto user = std::make_shared<Vorl::Profile>();
              user->userId = 100 + static_cast<uint64_t>(i);
              user->firstName = members[i].name;
              user->clanPoints = members[i].points;
              user->achievementMedals = Medals(members[i].medals);
              row->Initialize(i + 1, user, members[i].owner, true);
              // Zero counts as false here, so the first row gets the blue photo and the second the
              // orange one.
              if (row->_avatar && row->_avatar->rawImage()) row->_avatar->rawImage()->SetTexture(i ? Photo(255, 190, 120) : Photo(150, 200, 255));
            }
          }};
}

WidgetSample NameLines() {
  return {"Names in rows", {"Widgets/hdpi/NameLines"}, [](const std::vector<engine::SceneObject*>& made) {
            MedalsOn medalsOn;
            engine::SceneObject* root = made[0];
            // A short name and then a long one in the same kind of fader, so both the fitting and
            // the overflowing case can be compared.
            if (auto* a = WidgetSamplesPlayerRowsPart<NameFader>(root, "_fader0")) a->SetNameWithFader("Leo", nullptr, Vorl::IconSize::Small);
            if (auto* b = WidgetSamplesPlayerRowsPart<NameFader>(root, "_fader1"))
              b->SetNameWithFader("Alexandra-Konstantina the Great", nullptr, Vorl::IconSize::Small);
            if (auto* c = WidgetSamplesPlayerRowsPart<NameFaderTMP>(root, "_fader2")) c->SetNameWithFader("Noor", nullptr, nullptr, Vorl::IconSize::Small);
            if (auto* d = WidgetSamplesPlayerRowsPart<NameWithAdditionInfo>(root, "_nameWithMedals")) {
              // Kept in a variable because the call below takes its address.
              const auto medals = Medals(4);
              // This module is on for the one call only, while the medals stay on until the guard
              // leaves the scope. Both must be on when the name line is filled.
              Vorl::Config::ModulesConfig::instance().UpdateModules({{"vip_system", true, {R"({"isExtendedUi":true})"}}});
              d->SetNameWithAdditionInfo(Vorl::NameWithIconsData("Ivy", nullptr, 5), &medals);
              Vorl::Config::ModulesConfig::instance().DisableModules({"vip_system"});
            }
          }};
}

WidgetSample Avatars() {
  return {"Avatars", {"Widgets/hdpi/AvatarImages"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::SceneObject* root = made[0];
            if (auto* fading = WidgetSamplesPlayerRowsPart<PlayerAvatarWithCanvasGroup>(root, "_fadingAvatar")) {
              // The wrapper's own avatar comes first; when it is not set, the first one found
              // anywhere under the root is used.
              auto* avatar = fading->_playerAvatar ? fading->_playerAvatar : root->FindComponentInChildren<PlayerAvatar>(true);
              if (avatar && avatar->rawImage()) avatar->rawImage()->SetTexture(Photo(255, 160, 190));
            }
            // No content server here: the photo is drawn on the gallery item's picture.
            if (engine::SceneObject* item = root->FindChild("_galleryItem"))
              if (engine::SceneObject* picture = item->FindChild("_rawImage"))
                if (auto* raw = picture->FindComponent<engine::RawPicture>()) raw->SetTexture(Photo(170, 140, 230));
          }};
}

WidgetSample BorderedIcon() {
  return {"Hall of fame border", {"Widgets/hdpi/PlayerIconWithAvatarBorder"}, [](const std::vector<engine::SceneObject*>& made) {
            const bool own = !Vorl::GameConfig::hasInstance();
            // Null when a configuration already exists, so the test at the end also answers
            // whether this sample has to destroy it.
            Vorl::GameConfig* config = own ? engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>() : nullptr;
            auto& modules = Vorl::Config::ModulesConfig::instance();
            modules.Setup();
            // The module has to be on before the icon is initialized with its border id, and goes
            // off only after the photo is set.
            modules.UpdateModules({{"hall_of_fame", true, {"{}"}}});
            auto* icon = made[0]->FindComponent<PlayerIconWithAvatarBorder>();
            Vorl::ShortProfile profile;
            profile.avatarBorderId = 7;
            if (icon) icon->Initialize(profile);
            if (auto* avatar = made[0]->FindComponentInChildren<PlayerAvatar>(true); avatar && avatar->rawImage())
              avatar->rawImage()->SetTexture(Photo(150, 200, 255));
            modules.DisableModules({"hall_of_fame"});
            if (config) engine::SceneObject::Destroy(config->sceneObject());
          }};
}

WidgetSample MemberList() {
  return {"Clan members", {"Widgets/hdpi/SimplePlayersListView"}, [](const std::vector<engine::SceneObject*>& made) {
            MedalsOn medalsOn;
            auto* list = made[0]->FindComponent<Vorl::Clans::SimplePlayersListView>();
            if (!list) return;
            // Points are deliberately out of order, with the highest in second place, so the input
            // order and an order by points can be told apart.
            const struct {
              const char* name;
              float points;
              int medals;
              uint8_t r, g, b;
            } members[] = {{"Tom", 2300, 0, 255, 230, 150}, {"Robin", 12840, 2, 150, 200, 255}, {"Noor", 5100, 1, 200, 170, 255},
                           {"Zoe", 860, 0, 170, 230, 170}};
            Vorl::Clans::SimplePlayersListView::Members players;
            // The ids run from 10 to 13 in the order of the array, and the unsigned 64-bit index
            // lets them be added without a cast.
            for (uint64_t i = 0; i < 4; ++i) {
              auto p = std::make_shared<Vorl::Profile>();
              p->userId = 10 + i;
              p->firstName = members[i].name;
              p->clanPoints = members[i].points;
              p->achievementMedals = Medals(members[i].medals);
              players.push_back(p);
            }
            // The id 11 is 10 + 1, the second member, Robin; moving him in the array means
            // changing this number.
            list->Initialize(players, 11, true);
            // Rows are matched to members by name, not by index, so the photos land right whatever
            // order the list gives its rows. The names must stay distinct: with two alike, both
            // rows would end up with the colour of the later entry.
            for (auto& w : list->rows())
              if (auto* row = w.get(); row && row->_avatar && row->_avatar->rawImage())
                for (const auto& m : members)
                  if (row->user()->firstName == m.name) row->_avatar->rawImage()->SetTexture(Photo(m.r, m.g, m.b));
          }};
}

}  // namespace

// The keys repeat the last part of each prefab path, not the factory's name, so MemberList is
// found under its list view.
VORL_WIDGET_SAMPLE("SimplePlayersListView", MemberList())
VORL_WIDGET_SAMPLE("PlayerIconWithAvatarBorder", BorderedIcon())
VORL_WIDGET_SAMPLE("SmallButtons", WidgetSamplesPlayerRowsButtons())
VORL_WIDGET_SAMPLE("PlayerDataView", MemberRow())
VORL_WIDGET_SAMPLE("NameLines", NameLines())
VORL_WIDGET_SAMPLE("AvatarImages", Avatars())

}  // namespace Vorl::UI::GallerySamples
