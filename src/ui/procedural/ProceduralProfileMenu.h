#pragma once
// The procedural profile screen's menu: a button with its title and icon and a row of small
// infos (texts, statuses, counters, icons) from a list source, made again at every value; and
// the provider of those lists from the player's own values.
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "engine/loop/Scene.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataProviders.h"

namespace Vorl {
class PlayerStats;
}

namespace Vorl::Procedural {

class PProfileMenuButton : public ATypedProceduralComponent<PProfileMenuButtonData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PProfileMenuButton)
  // One entry of the info row.
  struct ButtonInfoParams {
    enum class InfoType { text = 0, status = 1, counter = 2, icon = 3 };
    InfoType type = InfoType::text;
    std::string textKey;
    std::string textValue;
    std::string imageUrl;
    std::string imageColor;
    bool operator==(const ButtonInfoParams&) const = default;
  };
  using InfoList = std::vector<ButtonInfoParams>;

  void Reset() override;
  void OnButtonPressed();
  const std::vector<AProceduralComponent*>& infos() const { return _infoInstances; }
  PText* titleText() const;
  PImage* titleIcon() const;

 protected:
  void CreateWith(const PProfileMenuButtonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  void ConfigureInfo(const InfoList& list);
  std::vector<AProceduralComponent*> _infoInstances;
};

// The profile screen's rows: the wheel's spins under "DSpinsInfo", the albums' status under
// "DAlbumInfo", the new guests under "DGuestInfo", the chances and kicks under "DInventoryInfo",
// and whether any row has news under "DProfileInfoHasNewChanges". Each list is built anew at
// every change of what it shows.
class ProfileInfoScreenDataProvider : public AProceduralDataProvider {
 public:
  static constexpr const char* KICKS_URL = "static://Icons/BootIcon.png";
  static constexpr const char* CHANCES_URL = "static://Icons/ArrowIcon.png";
  static constexpr const char* PRODUCT_KICK_COLOR = "ProductKick";
  static constexpr const char* PRODUCT_CHANCE_COLOR = "ProductChance";
  static constexpr const char* MENU_COUNTER_BG_COLOR = "ProfileInfoCounterMenuBg";
  // The clan row: the clan's name and emblem, or the club search's icon in the menu's colour.
  static constexpr const char* FIND_CLUB_ICON_URL = "static://Icons/FindClubIcon.png";
  static constexpr const char* DEFAULT_INFO_ITEMS_COLOR = "ProfileInfoMenuElements";
  static constexpr const char* WHITE_COLOR = "whiteOpaque";

  ProfileInfoScreenDataProvider(ProceduralDataSourceStorage* storage, PlayerStats* player);
  ~ProfileInfoScreenDataProvider() override;
  void FillData() override;

 private:
  void Refresh();
  // Built each time it is asked ("DClanLeagueInfo").
  PProfileMenuButton::InfoList ClanRow() const;
  engine::Weak<PlayerStats> _player;
  RX::ReactiveProperty<PProfileMenuButton::InfoList> _spinsInfoProperty{PProfileMenuButton::InfoList{}};
  RX::ReactiveProperty<PProfileMenuButton::InfoList> _albumsInfoProperty{PProfileMenuButton::InfoList{}};
  RX::ReactiveProperty<PProfileMenuButton::InfoList> _guestsInfoProperty{PProfileMenuButton::InfoList{}};
  RX::ReactiveProperty<PProfileMenuButton::InfoList> _inventoryInfoProperty{PProfileMenuButton::InfoList{}};
  RX::ReactiveProperty<bool> _screenHasNewChangesProperty{false};
  uint64_t _productsRegistration = 0;
  uint64_t _guestsRegistration = 0;
};

}  // namespace Vorl::Procedural
