/*
 * Feeds and draws the profile screen's menu rows. The provider registers info lists and flags in
 * the data source storage under fixed names and rewrites the list properties whenever the player's
 * products or guest count change. A menu button subscribes to the source named in its data and, on
 * each new list, destroys the infos it made before and builds one component per entry. The static
 * data acts as a template for those infos: its samples give the look, and the entries give the
 * text, picture and colour.
 */
#include "ui/procedural/ProceduralProfileMenu.h"

#include <utility>

#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/RectTransform.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/PetRecords.h"
#include "net/records/Profile.h"
#include "net/records/ProductType.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralNames.h"

namespace Vorl::Procedural {

namespace {

// Null for a null root or an unknown name; callers need no separate check of the root.
engine::SceneObject* ProfileMenuPartOf(const engine::SceneObject* root, const char* name) {
  return root ? root->FindChild(name, true) : nullptr;
}


}  // namespace

// ---- The menu button

PText* PProfileMenuButton::titleText() const { return ProceduralPartComponent<PText>(sceneObject(), "_titleText"); }

PImage* PProfileMenuButton::titleIcon() const { return ProceduralPartComponent<PImage>(sceneObject(), "_titleIcon"); }

// A title part without data is reset rather than skipped, so a button object used before does not
// go on showing its former text or icon.
void PProfileMenuButton::CreateWith(const PProfileMenuButtonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary*) {
  // The title's text and icon are made with the button's own parent as theirs.
  if (data.titleText) InitializeChild(titleText(), data.titleText.get());
  else if (PText* text = titleText()) text->Reset();
  if (data.titleIcon) InitializeChild(titleIcon(), data.titleIcon.get());
  else if (PImage* icon = titleIcon()) icon->Reset();
  (void)parent;
}

void PProfileMenuButton::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  // The press is bound even without static data; OnButtonPressed checks for the data itself before
  // raising the call line.
  BindPress(ProceduralButtonOf(this, "_button"), [this] { OnButtonPressed(); });
  if (_staticData) SubscribeToData<InfoList>(_staticData->infoDataSource, [this](const InfoList& list) { ConfigureInfo(list); });
}

void PProfileMenuButton::OnButtonPressed() {
  if (_staticData) Raise(_staticData->buttonCallLine);
}

// Rebuilds everything instead of comparing with the previous list. The infos are created in the
// list's order, and an empty list leaves the button with none. Without static data the old infos
// are still removed, but there are no samples to build from.
void PProfileMenuButton::ConfigureInfo(const InfoList& list) {
  // The pointers are moved out and the member cleared before anything is destroyed, so
  // _infoInstances does not hold a destroyed component at any point in the loop.
  const std::vector<AProceduralComponent*> made = std::move(_infoInstances);
  _infoInstances.clear();
  for (AProceduralComponent* info : made) DestroyComponent(info);
  if (!_staticData) return;
  engine::RectTransform* container = engine::RectTransform::Of(ProfileMenuPartOf(sceneObject(), "_infoContainer"));
  // Takes the sample's look and replaces its key and text with the entry's. The work is done on a
  // copy, since the sample serves every entry of its type and later lists too.
  auto textLike = [](const PNested<PTextData>& sample, const ButtonInfoParams& entry) {
    PTextData copy = sample ? *sample : PTextData();
    // Data made from scratch, when there is no sample, may have no type name, so the one matching
    // the data is filled in; a type the sample does name is kept.
    if (copy.componentType.empty()) copy.componentType = "PText";
    copy.localizeKey = entry.textKey;
    copy.defaultText = entry.textValue;
    return copy;
  };
  for (const ButtonInfoParams& entry : list) {
    AProceduralComponent* info = nullptr;
    switch (entry.type) {
      case ButtonInfoParams::InfoType::text: {
        const PTextData copy = textLike(_staticData->textInfo, entry);
        info = CreateComponent(&copy, untypedRuntimeData(), container);
        break;
      }
      case ButtonInfoParams::InfoType::status: {
        const PTextData copy = textLike(_staticData->statusInfo, entry);
        info = CreateComponent(&copy, untypedRuntimeData(), container);
        break;
      }
      case ButtonInfoParams::InfoType::counter: {
        PTextWithBackData copy = _staticData->counterInfo ? *_staticData->counterInfo : PTextWithBackData();
        if (copy.componentType.empty()) copy.componentType = "PTextWithBack";
        // A sample may leave out its nested text or background; they are created here because the
        // lines after them write through both.
        if (!copy.text) copy.text.reset(std::make_unique<PTextData>());
        copy.text->localizeKey = entry.textKey;
        copy.text->defaultText = entry.textValue;
        if (!copy.background) copy.background.reset(std::make_unique<PBackgroundData>());
        // A background drawn as a picture takes the entry's address and tint. One without a
        // picture has only a colour, so there the entry's imageColor is used as the colour name.
        if (copy.background->imageData) {
          copy.background->imageData->imageUrl = entry.imageUrl;
          copy.background->imageData->imageColor = entry.imageColor;
        } else {
          copy.background->colorName = entry.imageColor;
        }
        info = CreateComponent(&copy, untypedRuntimeData(), container);
        break;
      }
      case ButtonInfoParams::InfoType::icon: {
        PImageData copy = _staticData->iconInfo ? *_staticData->iconInfo : PImageData();
        if (copy.componentType.empty()) copy.componentType = "PImage";
        copy.imageUrl = entry.imageUrl;
        copy.imageColor = entry.imageColor;
        info = CreateComponent(&copy, untypedRuntimeData(), container);
        break;
      }
      default: break;
    }
    // Only components that were really created are remembered, so the next rebuild passes no null
    // to DestroyComponent.
    if (info) _infoInstances.push_back(info);
  }
}

void PProfileMenuButton::Reset() {
  // The infos are this button's own creations: the base reset gives them back to the pool.
  _infoInstances.clear();
  ATypedProceduralComponent::Reset();
  if (PImage* icon = titleIcon()) icon->Reset();
  if (PText* text = titleText()) text->Reset();
}

// ---- The profile screen's rows

ProfileInfoScreenDataProvider::ProfileInfoScreenDataProvider(ProceduralDataSourceStorage* storage, PlayerStats* player)
    : AProceduralDataProvider(storage),
      _player(player ? engine::Weak<PlayerStats>(player, player->lifeToken()) : engine::Weak<PlayerStats>()) {}

// The player may be gone first, hence the weak handle. If it is still there, both handlers have to
// be removed, because they capture this and would otherwise be called on a destroyed provider.
ProfileInfoScreenDataProvider::~ProfileInfoScreenDataProvider() {
  if (PlayerStats* player = _player.get()) {
    if (_productsRegistration) player->onProductChanged.RemoveRegistration(_productsRegistration);
    if (_guestsRegistration) player->onGuestCountChanged.RemoveRegistration(_guestsRegistration);
  }
  Dispose();
}

// Without a storage nothing is registered, but the properties are still filled and the player's
// events still followed.
void ProfileInfoScreenDataProvider::FillData() {
  if (ProceduralDataSourceStorage* storage = _storage) {
    const std::pair<const char*, RX::ReactiveProperty<PProfileMenuButton::InfoList>*> lists[] = {
        {"DSpinsInfo", &_spinsInfoProperty},
        {"DAlbumInfo", &_albumsInfoProperty},
        {"DGuestInfo", &_guestsInfoProperty},
        {"DInventoryInfo", &_inventoryInfoProperty}};
    for (const auto& [name, property] : lists) {
      // The storage is given the address of a member, so later changes go through SetValue on that
      // same property and the name need not be provided again.
      storage->ProvideData(name, property);
      Remember(name);
    }
    storage->ProvideData("DProfileInfoHasNewChanges", &_screenHasNewChangesProperty);
    Remember("DProfileInfoHasNewChanges");
    // The pets row shows while the pets module is on and its record is in.
    storage->ProvideFunction<bool>(ProceduralDataSources::PETS_ENABLED, [] {
      const Config::ModulesConfig& modules = Config::ModulesConfig::instance();
      return modules.GetModuleEnabled<Config::PetsConfig>() && modules.GetModuleConfig<Config::PetsConfig>() != nullptr;
    });
    Remember(ProceduralDataSources::PETS_ENABLED);
    storage->ProvideFunction<bool>(ProceduralDataSources::MENTORS_ENABLED,
                                   [this] { return ProceduralFeatureFlags::Ask(_flags.isMentorButtonAllowed); });
    Remember(ProceduralDataSources::MENTORS_ENABLED);
    storage->ProvideFunction<bool>(ProceduralDataSources::LOVE_HOUSE_ENABLED,
                                   [this] { return ProceduralFeatureFlags::Ask(_flags.isLoveHouseEnabled); });
    Remember(ProceduralDataSources::LOVE_HOUSE_ENABLED);
    storage->ProvideFunction<PProfileMenuButton::InfoList>(ProceduralDataSources::CLAN_LEAGUE_INFO, [this] { return ClanRow(); });
    Remember(ProceduralDataSources::CLAN_LEAGUE_INFO);
  }
  // Comes before the player check so that the rows hold values even without a player, with amounts
  // of zero.
  Refresh();
  PlayerStats* player = _player.get();
  if (!player) return;
  // One handler each, however often this runs.
  if (_productsRegistration) player->onProductChanged.RemoveRegistration(_productsRegistration);
  _productsRegistration = player->onProductChanged.Add([this](const ProductType&, const uint64_t&) { Refresh(); });
  if (_guestsRegistration) player->onGuestCountChanged.RemoveRegistration(_guestsRegistration);
  _guestsRegistration = player->onGuestCountChanged.Add([this](const uint64_t&) { Refresh(); });
}

// Gives a text entry followed by an icon entry: the clan's name and emblem for a member, otherwise
// an invitation text with the find-club icon.
PProfileMenuButton::InfoList ProfileInfoScreenDataProvider::ClanRow() const {
  using Info = PProfileMenuButton::ButtonInfoParams;
  using Type = Info::InfoType;
  const PlayerStats* player = _player.get();
  const Config::ClansConfig* clans = GameConfig::hasInstance() ? GameConfig::instance()->clans.get() : nullptr;
  const Profile* profile = player ? &player->profile() : nullptr;
  // Being in a clan also requires the clans config, as the emblem's address comes from it. When
  // this is true, both profile and clans are non-null, which the two choices below rely on.
  const bool inClan = profile && profile->clanId != 0 && clans;
  // A clan's name is the players' own text; the row shows it plain.
  const std::string text = inClan ? profile->clanName
                                  : LocalizationData::instance().GetString("you_dont_consist_in_club", "You don't have club");
  const std::string icon = inClan ? clans->GetClanEmblemUrl(profile->clanIconId) : std::string(FIND_CLUB_ICON_URL);
  // Decided by the icon's address, not by membership: the find-club icon gets the default tint,
  // while an emblem gets white. An emblem address that contains the find-club one would get the
  // default tint as well.
  const char* color = icon.find(FIND_CLUB_ICON_URL) != std::string::npos ? DEFAULT_INFO_ITEMS_COLOR : WHITE_COLOR;
  return {Info{Type::text, "", text, "", ""}, Info{Type::icon, "", "", icon, color}};
}

// Recomputes all the rows at once, whichever event called it, so no row depends on what exactly
// changed.
void ProfileInfoScreenDataProvider::Refresh() {
  using Info = PProfileMenuButton::ButtonInfoParams;
  using Type = Info::InfoType;
  PlayerStats* player = _player.get();
  // A missing player reads as zero of every product, so the spins and inventory rows still get
  // complete entries.
  auto amount = [player](ProductType type) -> int64_t {
    return player ? static_cast<int64_t>(player->profile().GetProductsAmount(type)) : 0;
  };
  const std::string spinsWord = LocalizationData::instance().GetString("spins", "Spins");
  // With 3 spins and the fallback word the row reads "3 Spins". The text is already joined and
  // translated, so it goes in as a plain value with no key.
  _spinsInfoProperty.SetValue({Info{Type::text, "", std::to_string(amount(ProductType::WheelOfFortune)) + " " + spinsWord, "", ""}});
  // The albums' and the inventory's statuses belong to their own screens, which have none to give
  // here: their rows carry no status.
  _albumsInfoProperty.SetValue({});
  PProfileMenuButton::InfoList guests;
  const uint32_t newGuests = player ? player->guestCount() : 0;
  // With no new guests the list stays empty, which removes the counter from the button instead of
  // showing a zero.
  if (newGuests > 0) guests.push_back(Info{Type::counter, "", std::to_string(newGuests), "", MENU_COUNTER_BG_COLOR});
  _guestsInfoProperty.SetValue(std::move(guests));
  // The order here is the order in which the button creates the infos: icon and amount of chances,
  // a bar between them, then icon and amount of kicks.
  _inventoryInfoProperty.SetValue({Info{Type::icon, "", "", CHANCES_URL, PRODUCT_CHANCE_COLOR},
                                   Info{Type::text, "", Utils::Extensions::ToStringShort(amount(ProductType::Chance), 0), "", ""},
                                   Info{Type::text, "", "|", "", ""},
                                   Info{Type::icon, "", "", KICKS_URL, PRODUCT_KICK_COLOR},
                                   Info{Type::text, "", Utils::Extensions::ToStringShort(amount(ProductType::Kick), 0), "", ""}});
  // News is an album's or the guests' status text; neither has one here.
  _screenHasNewChangesProperty.SetValue(false);
}

}  // namespace Vorl::Procedural
