#pragma once
// The helix event's top: the players on the recycling list in the server's order, the signed-in
// player's own row pinned under it, and a chest on each row whose press shows the prizes of the
// place range the row's place falls in. A player's row opens the profile only where the event
// lets the top be tapped.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/PrizesPanel.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/lists/TopPlayerRow.h"
#include "ui/widgets/popups/PopupWithArrow.h"

namespace engine {
class Text;
}

namespace Vorl {

namespace Widgets {
class PlayerAvatar;
}

// Blocked either way: listed by the player, or the entry's card says it blocked the player. The
// event's tops show no photo of such an entry.
bool IsEventTopEntryBlocked(const ShortProfile& profile);

// An entry of the top and what its chest does (the place and the chest's screen rectangle).
struct HelixTopUserData {
  Config::EventContestTopUser user;
  std::function<void(int32_t place, engine::Rect rect)> onPrizePressed;
};

// The arrow bubble of a bundle's prizes, one row a product under `_itemPlaceholder` (a prize
// panel). A second show replaces the rows.
class EventContestHintPrizePopup : public Widgets::PopupWithArrow, public virtual UI::DeclaredParts {
 public:
  void Show(engine::Rect rect, const PrizesBasic* prize);
  using PopupWithArrow::Show;
  engine::SceneObject* itemPlaceholder() const { return _itemPlaceholder; }

 private:
  VORL_PART(engine::SceneObject, _itemPlaceholder);
};

class HelixTopPlayerSlot : public Widgets::TopPlayerRow, public Widgets::IItemView<HelixTopUserData> {
 public:
  void Initialize(const HelixTopUserData& data, std::function<void(const HelixTopUserData&)> itemPressed) override;
  void Press();
  void PressPrize();
  const HelixTopUserData& data() const { return _data; }
  // The chest's picture address asked for (empty without an event or a content host).
  const std::string& chestAddress() const { return _chestAddress; }

 private:
  VORL_OPTIONAL_BUTTON(_button, Press());
  VORL_OPTIONAL_BUTTON(_prizeButton, PressPrize());
  HelixTopUserData _data;
  std::function<void(const HelixTopUserData&)> _pressed;
  std::string _chestAddress;
};

class HelixTopOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<HelixTopUserData> {};

class EventContestHelixTopPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using ShowProfile = std::function<void(const ShortProfile& profile, int32_t place)>;
  using PrizePressed = std::function<void(int32_t place)>;

  // The top replaces the list's rows; the own row is built anew.
  void Init(const std::vector<Config::EventContestTopUser>& top, ShowProfile onShowProfile, PrizePressed onPrizePressed);
  // After a finished game: the own row again, the list as it was loaded.
  void UpdateCurrentPlace() { InitFooter(); }
  void OnUserPressed(const HelixTopUserData& entry);
  void OnUserPrizePressed(int32_t place, engine::Rect rect);

  // The parts, once an Init has found them (a prefab makes its children's components after this
  // one's, so they are looked up at first use).
  HelixTopOsaListAdapter* list() const { return _helixTopOsa; }
  HelixTopPlayerSlot* footer() const { return _footer; }
  EventContestHintPrizePopup* hintPrize() const { return _hintPrize; }

 private:
  void InitFooter();
  HelixTopUserData Wrap(const Config::EventContestTopUser& user);
  VORL_PART(HelixTopOsaListAdapter, _helixTopOsa);
  VORL_PART(HelixTopPlayerSlot, _footer);
  VORL_OPTIONAL_PART(EventContestHintPrizePopup, _hintPrize);
  ShowProfile _onShowProfile;
  PrizePressed _onPrizePressed;
};

}  // namespace Vorl
