/*
 * Fills the contest's top list and the pinned row with the same entry type and routes their
 * presses back to the panel. Init wraps each user with a chest callback, hands the batch to the
 * list adapter, then builds the footer from the player's own data. A chest press runs from the
 * slot's PressPrize through that callback to OnUserPrizePressed, which finds the place range and
 * opens the hint popup, while a row press ends in OnUserPressed. Both paths hold the panel weakly,
 * so a press after the panel is gone does nothing. The event record is fetched again for each
 * press.
 */
#include "progress/events/EventContestHelixTopPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "progress/events/PrizeFactory.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PlayerAvatar);

namespace {

// Null stands for no config, a disabled module, a missing record or a record without a helix part,
// so callers test one pointer. The shared pointer keeps the record alive while a caller reads it.
std::shared_ptr<Config::HelixConfig> HelixTopRecord() {
  if (!GameConfig::hasInstance() || !GameConfig::ModuleEnabled<Config::EventContestConfig>()) return nullptr;
  auto record = GameConfig::ModuleConfig<Config::EventContestConfig>();
  return record ? record->helix : nullptr;
}

}  // namespace

bool IsEventTopEntryBlocked(const ShortProfile& profile) {
  PlayerStats* stats = PlayerStats::Current();
  // Without current player stats, only the profile's own flag decides.
  return profile.youBlocked || (stats && stats->blackList().IsPlayerInBlackList(profile.userId));
}

// ---- EventContestHintPrizePopup

void EventContestHintPrizePopup::Show(engine::Rect rect, const PrizesBasic* prize) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The last bundle's rows go before the new ones are made.
  if (_itemPlaceholder) {
    // The children are copied first, because destroying a row may change the list being walked.
    const std::vector<engine::SceneObject*> old = _itemPlaceholder->children();
    for (engine::SceneObject* row : old) engine::SceneObject::Destroy(row);
    if (prize) PrizeFactory::CreatePrizeViews(*prize, _itemPlaceholder, PrizePrefabType::PrizesHintPrefabs);
  }
  // Opened last, so the bubble appears with its new rows in place; a null prize opens it with
  // none.
  PopupWithArrow::Show(rect, false);
}

// ---- HelixTopPlayerSlot

void HelixTopPlayerSlot::Initialize(const HelixTopUserData& data, std::function<void(const HelixTopUserData&)> itemPressed) {
  // Kept as a copy, since Press and PressPrize read it long after this call has returned.
  _data = data;
  _pressed = std::move(itemPressed);
  const Config::EventContestTopUser& user = data.user;
  // An entry without a profile passes null and counts as not blocked.
  ShowTopRow(user.place, user.points, user.profile.get(), user.profile && IsEventTopEntryBlocked(*user.profile));
  // Place 3 passes true and place 4 passes false, so the first three places share one icon choice.
  _chestAddress = EventContestResourcesProvider::GetHelixTopUserPrizeIcon(user.place < 4);
  if (_prizeButton)
    if (auto* chest = _prizeButton->sceneObject()->FindComponentInChildren<::RemoteRawImage>(true)) {
      // A recycled row often keeps the same chest, so the picture is loaded again only when its
      // address changes.
      if (chest->url() != _chestAddress) chest->Load(_chestAddress, 0.3f);
    }
}

void HelixTopPlayerSlot::Press() {
  if (_pressed) _pressed(_data);
}

void HelixTopPlayerSlot::PressPrize() {
  if (!_data.onPrizePressed) return;
  const engine::RectTransform* rt = _prizeButton ? engine::RectTransform::Of(_prizeButton->sceneObject()) : nullptr;
  // The rectangle is measured at the press, because the row may have scrolled since it was filled.
  // Without a button or a rect transform, the place still goes out with an empty rectangle.
  _data.onPrizePressed(_data.user.place, rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{});
}

// ---- EventContestHelixTopPanel

HelixTopUserData EventContestHelixTopPanel::Wrap(const Config::EventContestTopUser& user) {
  // Entries are copied into the list and the footer, so their callbacks must not rely on the panel
  // still existing.
  auto self = weak<EventContestHelixTopPanel>();
  return HelixTopUserData{user, [self](int32_t place, engine::Rect rect) {
                            if (auto* panel = self.get()) panel->OnUserPrizePressed(place, rect);
                          }};
}

void EventContestHelixTopPanel::Init(const std::vector<Config::EventContestTopUser>& top, ShowProfile onShowProfile,
                                     PrizePressed onPrizePressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _onShowProfile = std::move(onShowProfile);
  _onPrizePressed = std::move(onPrizePressed);
  std::vector<HelixTopUserData> entries;
  entries.reserve(top.size());
  for (const Config::EventContestTopUser& user : top) entries.push_back(Wrap(user));
  auto self = weak<EventContestHelixTopPanel>();
  if (_helixTopOsa) {
    // The press handler is given before the data, so rows made for that data can already receive
    // it.
    _helixTopOsa->Initialization([self](const HelixTopUserData& entry) {
      if (auto* panel = self.get()) panel->OnUserPressed(entry);
    });
    _helixTopOsa->SetData(entries);
  }
  InitFooter();
}

void EventContestHelixTopPanel::InitFooter() {
  if (!_footer) return;
  // Profile, place and points come from separate sources, and one that is missing leaves its field
  // at the record's default.
  Config::EventContestTopUser own;
  if (const PlayerStats* stats = PlayerStats::Current(); stats && stats->sharedProfile())
    own.profile = std::make_shared<ShortProfile>(static_cast<const ShortProfile&>(stats->profile()));
  if (auto helix = HelixTopRecord()) own.place = helix->currentPlace;
  // The currency count is wider than the row's points, so it is capped first: 3,000,000,000
  // becomes 2,147,483,647 instead of wrapping to a negative number.
  if (GameConfig::hasInstance())
    if (auto record = GameConfig::ModuleConfig<Config::EventContestConfig>(); record && record->currency)
      own.points = static_cast<int32_t>(std::min<uint64_t>(record->currency->count, INT32_MAX));
  auto self = weak<EventContestHelixTopPanel>();
  _footer->Initialize(Wrap(own), [self](const HelixTopUserData& entry) {
    if (auto* panel = self.get()) panel->OnUserPressed(entry);
  });
}

void EventContestHelixTopPanel::OnUserPressed(const HelixTopUserData& entry) {
  auto helix = HelixTopRecord();
  // The flag is read at the press, so a config change also applies to rows already built.
  if (!helix || !helix->isHelixTopUsersInteractable || !entry.user.profile || !_onShowProfile) return;
  _onShowProfile(*entry.user.profile, entry.user.place);
}

void EventContestHelixTopPanel::OnUserPrizePressed(int32_t place, engine::Rect rect) {
  auto helix = HelixTopRecord();
  if (!helix) return;
  // Both ends belong to the range: with ranges 1 to 3 and 4 to 10, place 4 takes the second. If
  // ranges overlap, the first in the list wins.
  const auto range = std::find_if(helix->rewards.begin(), helix->rewards.end(),
                                  [place](const Config::EventContestPlaceReward& r) { return r.from <= place && place <= r.to; });
  if (range == helix->rewards.end()) return;
  if (_onPrizePressed) _onPrizePressed(place);
  // The popup gets a bare pointer to the prizes; the local helix pointer keeps their record alive
  // during the call.
  if (_hintPrize) _hintPrize->Show(rect, range->prizes.get());
}

}  // namespace Vorl

namespace {
// The flag exists so that its initialiser registers the components by name during static
// initialisation.
[[maybe_unused]] const bool kHelixTopViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestHintPrizePopup>("EventContestHintPrizePopup");
  engine::ComponentRegistry::Register<Vorl::HelixTopPlayerSlot>("HelixTopPlayerSlot");
  engine::ComponentRegistry::Register<Vorl::HelixTopOsaListAdapter>("HelixTopOsaListAdapter");
  engine::ComponentRegistry::Register<Vorl::EventContestHelixTopPanel>("EventContestHelixTopPanel");
  return true;
}();
}  // namespace
