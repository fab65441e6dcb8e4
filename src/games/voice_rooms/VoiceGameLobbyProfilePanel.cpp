#include "games/voice_rooms/VoiceGameLobbyProfilePanel.h"

#include <algorithm>
#include <cstdint>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/Profile.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/ProductType.h"
#include "net/records/SeasonPassRecords.h"
#include "core/utils/common/Extensions.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/timers/Counters.h"

namespace Vorl {

namespace {
bool VoiceProfileSwitchOn(const std::function<bool()>& on) { return on && on(); }
}  // namespace

// Each button's press reaches the action stored at that time; a button is listened to once.
void VoiceGameLobbyProfilePanel::BindParts() {
  if (_bound) return;
  _bound = true;
  using Action = std::function<void()> InitParameters::*;
  const std::pair<const char*, Action> buttons[] = {
      {"_profileButton", &InitParameters::onProfilePressed},
      {"_settingsButton", &InitParameters::onSettingsPressed},
      {"_guestButton", &InitParameters::onGuestButtonPressed},
      {"_vorlPassWidget", &InitParameters::onVorlPassPressed},
      {"_vipSystemWidget", &InitParameters::onVipSystemPressed},
      {"_petButton", &InitParameters::onPetsButtonPressed},
      {"_inventoryButton", &InitParameters::onInventoryButtonPressed},
      {"_superVipButton", &InitParameters::onSuperVipButtonPressed},
      {"_clubButton", &InitParameters::onClubButtonPressed},
      {"_albumButton", &InitParameters::onAlbumButtonPressed},
      {"_wheelOfFortuneButton", &InitParameters::onWheelButtonPressed},
  };
  for (const auto& [name, action] : buttons) {
    engine::SceneObject* part = nullptr;
    Widgets::BindPart(part, sceneObject(), name);
    auto* button = part ? part->FindComponent<engine::Button>() : nullptr;
    if (!button) continue;
    button->onClick.AddListener([self = weak<VoiceGameLobbyProfilePanel>(), action = action] {
      auto* panel = self.get();
      if (!panel) return;
      // A copy: the action may rebuild the panel.
      const std::function<void()> call = panel->_parameters.*action;
      if (call) call();
    });
  }
}

engine::Text* VoiceGameLobbyProfilePanel::TextPart(const char* name) {
  engine::Text* text = nullptr;
  Widgets::BindPart(text, sceneObject(), name);
  return text;
}

void VoiceGameLobbyProfilePanel::SetTextPart(const char* name, const std::string& text) {
  if (auto* part = TextPart(name)) part->SetText(text);
}

void VoiceGameLobbyProfilePanel::ShowPart(const char* name, bool shown) {
  engine::SceneObject* part = nullptr;
  Widgets::BindPart(part, sceneObject(), name);
  if (part) part->SetActive(shown);
}

void VoiceGameLobbyProfilePanel::SetCounterPart(const char* name, int count) {
  engine::SceneObject* part = nullptr;
  Widgets::BindPart(part, sceneObject(), name);
  if (auto* counter = part ? part->FindComponent<Widgets::Counter>() : nullptr) counter->SetCount(count);
}

void VoiceGameLobbyProfilePanel::Initialize(InitParameters parameters) {
  BindParts();
  _parameters = std::move(parameters);
  if (auto player = UI::PlayerView()) {
    auto self = weak<VoiceGameLobbyProfilePanel>();
    _guestHook.Set(player->onGuestCountChanged(), [self](const uint64_t&) {
      if (auto* panel = self.get()) panel->Refresh();
    });
    _vipHook.Set(player->onVipTimeChanged(), [self] {
      if (auto* panel = self.get()) panel->Refresh();
    });
    _productHook.Set(player->onProductChanged(), [self](const ProductType&, const uint64_t&) {
      if (auto* panel = self.get()) panel->Refresh();
    });
  }
  Refresh();
}

void VoiceGameLobbyProfilePanel::Clear() {
  _parameters = {};
  _guestHook.Drop();
  _vipHook.Drop();
  _productHook.Drop();
}

void VoiceGameLobbyProfilePanel::SetActive(bool value) { sceneObject()->SetActive(value); }

void VoiceGameLobbyProfilePanel::Refresh() {
  auto player = UI::PlayerView();
  const ProfileReadOnly* own = player ? player->profile() : nullptr;
  const Profile* profile = own && own->isValid() ? own->full() : nullptr;
  auto amount = [profile](ProductType type) -> int64_t {
    return profile ? static_cast<int64_t>(profile->GetProductsAmount(type)) : 0;
  };
  // Names are the player's own text: plain.
  SetTextPart("_nameText", profile ? profile->PlainShortName(0) : std::string());
  const auto follows = _parameters.ownSubscriptionInfo ? _parameters.ownSubscriptionInfo() : nullptr;
  _followersShown = follows != nullptr;
  ShowPart("_subscriptionInfo", _followersShown);
  if (follows) {
    auto shortCount = [](uint64_t n) { return Utils::Extensions::ToStringShort(static_cast<int64_t>(std::min<uint64_t>(n, INT64_MAX)), 0); };
    SetTextPart("_visitorsCount", shortCount(follows->visitors));
    SetTextPart("_subscribesCount", shortCount(follows->subscribes));
    SetTextPart("_followersCount", shortCount(follows->followers));
  }
  SetTextPart("_guestCount", "+" + std::to_string(player ? player->guestCount() : 0));
  ShowPass();
  SetTextPart("_vipTitle", "VIP");

  ShowPart("_petButton", VoiceProfileSwitchOn(_parameters.arePetsEnabled));
  SetTextPart("_kickAmount", Utils::Extensions::ToStringShort(amount(ProductType::Kick), 0));
  SetTextPart("_chanceAmount", Utils::Extensions::ToStringShort(amount(ProductType::Chance), 0));
  // Without an inventory the badge keeps what it showed.
  if (InventoryReadOnly* inventory = player ? player->inventory() : nullptr) {
    _newItemsShown = std::max(0, inventory->newItemCount());
    SetCounterPart("_newCounter", _newItemsShown);
  }

  const uint64_t now = Network::ServerTime::time();
  _superVipLook = VoiceLobbySuperVipLookFor(player && player->isSuperVip(), player ? player->superVipFinishTime() : 0, now,
                                            VoiceProfileSwitchOn(_parameters.isSuperVipSaleActive));
  ShowPart("_timer", _superVipLook.countdown);
  ShowPart("_saleSticker", _superVipLook.saleSticker);
  ShowPart("_getVipDescription", _superVipLook.description);

  const bool inClan = own && own->isInClan() && GameConfig::hasInstance() && GameConfig::instance()->clans;
  ShowPart("_searchClubIcon", !inClan);
  SetTextPart("_clanText", inClan ? own->clanName() : LocalizationData::instance().GetString("clan_search", "Clan search"));

  const bool albumsOn = VoiceProfileSwitchOn(_parameters.areAlbumsEnabled);
  ShowPart("_albumButton", albumsOn);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const bool albumsChanged = config && config->albums &&
                             config->albums->controlSum() != engine::Preferences::GetString(Albums::AlbumsConfig::kControlSumKey, "");
  ShowPart("_newSticker", albumsOn && albumsChanged);

  SetTextPart("_spinsAndAmountText",
              VoiceLobbyWheelText(amount(ProductType::WheelOfFortune), LocalizationData::instance().GetString("spins", "spins")));
}

void VoiceGameLobbyProfilePanel::ShowPass() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto pass = config ? config->vorlPassConfig() : nullptr;
  _passShown = pass && pass->seasonInfo && pass->finishInfo;
  ShowPart("_vorlPassWidget", _passShown);
  if (!_passShown) {
    Logg::LogError("[vorlPassConfig] seasonInfo or finishInfo is null");
    return;
  }
  SetTextPart("_passTitle", LocalizationData::instance().GetString("ostrel_vorlpass_name", "Vorl Pass"));
  _passState = VoiceLobbyPassStateFor(*pass->seasonInfo, *pass->finishInfo, Network::ServerTime::time());
  const bool statusShown = _passState == VpWidgetState::reward || _passState == VpWidgetState::buyPremium;
  ShowPart("_statusImage", statusShown);
  ShowPart("_passCountdown", !statusShown);
  if (_passState == VpWidgetState::reward)
    SetTextPart("_statusText", LocalizationData::instance().GetString("ostrel_receive", "Get Rewards"));
  if (_passState == VpWidgetState::buyPremium)
    SetTextPart("_statusText", LocalizationData::instance().GetString("ostrel_vorlpass_lobby_widget_buy_premium", "Buy Premium"));
  const bool sale = pass->saleInfo && (pass->saleInfo->isPremiumSaleEnabled || pass->saleInfo->isLevelsSaleEnabled);
  ShowPart("_passSaleSticker", sale);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kVoiceGameLobbyProfilePanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyProfilePanel>("VoiceGameLobbyProfilePanel");
  return true;
}();
}  // namespace
