/*
 * Connects the room, presence, tutorial and player-state code to the UI and to the controllers
 * held by Game, so that those parts work through callbacks or an interface. The hook builders
 * return structs of lambdas that look up the UI facade, the UI manager or a controller when they
 * are called, not when they are built. The player-state bridge does the same behind
 * PlayerConfigSource, answering with a neutral value or doing nothing when a config section or
 * controller is absent. The lambdas and the bridge refer to Game without owning it, so it must
 * outlive them. The lobby installation differs: it copies controller pointers once, so it has to
 * run after the controllers exist.
 */
#include "app/startup/GameInitializerHooks.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "core/utils/log/Logg.h"
#include "app/Game.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/PushNotifications.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/Collections.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "room/game/RoomState.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "room/game/EntertainersController.h"
#include "games/minigames/MiniGamesController.h"
#include "games/story/SaveTheGirlController.h"
#include "progress/events/EventContestController.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pets/PetsController.h"
#include "room/extras/MessageStickersController.h"
#include "data/player/ModerationController.h"
#include "net/records/MessengerConfigRecords.h"

namespace Vorl::Composition {

namespace {

// Asks hasInstance before instance and is called afresh in each hook, so a hook built before the
// facade exists starts working once it does. Callers must test the result for null.
UI::VorlUI* Facade() { return UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr; }

// Returns an empty string when there is no UI manager or no current screen, so a comparison with a
// screen name is then simply false.
std::string CurrentScreenName(const Game& game) {
  auto* current = game.uiManager ? game.uiManager->currentScreen() : nullptr;
  return current ? current->name() : std::string();
}

// A dialog of an area that may not be in this build, by its type name; nothing when it is not.
void ShowDialogNamed(const Game& game, const char* name, std::any parameter = {}) {
  const UI::UiTypePtr type = UI::UiTypes::FindByName(name);
  // A missing UI manager ends here too, with the same log line as an unregistered type.
  if (!type || !game.uiManager) {
    Logg::LogWarning(std::string("[Game] The dialog ") + name + " is not available in this build");
    return;
  }
  game.uiManager->ShowDialogOnce(type, std::move(parameter));
}

}  // namespace

// Cuts a URL down to its scheme, host and port, or returns an empty string when there is no "://",
// nothing before it or nothing after it. With a five-letter scheme and a four-letter host, the
// search starts at index 8, finds the slash at 12 and keeps the first 12 characters.
std::string OriginOf(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos || scheme == 0) return {};
  // Starting three characters on steps over "://", whose own slashes would otherwise match. When
  // nothing is found the result is npos, and substr then keeps the whole string.
  const auto pathStart = url.find_first_of("/?#", scheme + 3);
  const std::string origin = url.substr(0, pathStart);
  // An origin that ends right after "://" has no host, so it counts as no origin.
  return origin.size() > scheme + 3 ? origin : std::string();
}

// The lambdas that need Game capture it by reference and read its members at call time, so
// controllers may be created or replaced after this returns.
RoomUiHooks RoomHooks(Game& game) {
  RoomUiHooks hooks;
  hooks.localize = [](const std::string& key, const std::string& defaultText) {
    return Shell::LocalizationData::instance().GetString(key, defaultText);
  };
  hooks.showToast = [](const std::string& text) {
    if (auto* ui = Facade()) ui->ShowToastDialog(text);
  };
  hooks.showErrorNotice = [](const std::string& text) {
    if (auto* ui = Facade()) ui->ShowErrorNotification(text);
  };
  hooks.openLobby = [] {
    if (auto* ui = Facade()) ui->OpenLobbyScreen();
  };
  hooks.openLobbyWithCantFindRoomDialog = [&game] {
    // The lobby is requested first so that the dialog is asked for after the screen change. The
    // dialog goes through game.uiManager, so it doesn't depend on the facade being there.
    if (auto* ui = Facade()) ui->OpenLobbyScreen();
    ShowDialogNamed(game, "CantFindRoomDialog");
  };
  hooks.isRoomScreenCurrent = [&game] { return CurrentScreenName(game) == "RoomScreen"; };
  hooks.openRoomScreen = [](bool isVoiceRoom, RoomPlayTypeEnum roomPlayType, const std::string& place) {
    auto* ui = Facade();
    if (!ui) return;
    Room::RoomShowParameter parameter;
    parameter.isVoiceRoom = isVoiceRoom;
    parameter.roomPlayType = roomPlayType;
    // Only spyRoom has its own screen call; every other play type takes the general one, with the
    // same parameter and place.
    if (roomPlayType == RoomPlayTypeEnum::spyRoom) ui->OpenSpyRoomScreen(parameter, place, "");
    else ui->OpenRoomScreen(parameter, place, "");
  };
  hooks.showVipVorlLimitReachedDialog = [] {
    if (auto* ui = Facade()) ui->ShowVipVorlLimitReachedDialog();
  };
  // UpdateModules takes a collection, so the single module is wrapped in a one-element list.
  hooks.applyModuleUpdate = [](const Config::Module& module) { Config::ModulesConfig::instance().UpdateModules({module}); };
  // The line's emoji join the recent ones; the interval advert keeps no chat counter yet.
  hooks.onChatMessageSent = [&game](const std::string&, const std::string&, const std::string& text) {
    if (game.messageStickersController) game.messageStickersController->CheckRecentEmojis(text);
  };
  hooks.checkStartupDialogs = [](bool fromTutorial) {
    if (auto* ui = Facade()) ui->CheckStartupDialogs(fromTutorial);
  };
  return hooks;
}

UserPresenceController::Ui PresenceHooks(Game& game) {
  UserPresenceController::Ui hooks;
  hooks.currentScreenName = [&game] { return CurrentScreenName(game); };
  // Copies the request field by field into the dialog's own parameter type. A field added to the
  // request has to be copied here as well, or the dialog won't receive it.
  hooks.showUserInactivityDialog = [&game](const UserInactivityDialogShowParameters& p) {
    if (!game.uiManager) return;
    UI::Dialogs::UserInactivityDialog::ShowParameters parameters;
    parameters.onPressed = p.onPressed;
    parameters.showDuration = p.showDuration;
    parameters.isButtonsReversed = p.isButtonsReversed;
    game.uiManager->ShowDialogOnce<UI::Dialogs::UserInactivityDialog>(parameters);
  };
  // The parameters travel as a std::any holding a copy of RoomInfoParameters, and std::any_cast
  // succeeds only for that exact type.
  hooks.showWhyLeaveRoomInfoDialog = [&game](const RoomInfoParameters& p) { ShowDialogNamed(game, "WhyLeaveRoomInfoDialog", p); };
  // Gives 0 while there is no room state.
  hooks.roomId = [&game] { return game.roomState ? game.roomState->roomId : 0; };
  return hooks;
}

// The canShow hooks ask only whether the dialog type is registered. Showing also needs the UI
// manager, so a positive answer can still end in ShowDialogNamed's log warning.
TutorialUi TutorialHooks(Game& game) {
  TutorialUi hooks;
  // The name and age dialogs belong to the profile area; until it is built the tutorial skips them.
  hooks.canShowChangeNameDialog = [] { return UI::UiTypes::FindByName("ChangeNameDialog") != nullptr; };
  hooks.showChangeNameDialog = [&game](const ChangeNameDialogParameters& p) { ShowDialogNamed(game, "ChangeNameDialog", p); };
  hooks.canShowChangeAgeDialog = [] { return UI::UiTypes::FindByName("ChangeAgeDialog") != nullptr; };
  hooks.showChangeAgeDialog = [&game](const ChangeAgeDialogParameters& p) { ShowDialogNamed(game, "ChangeAgeDialog", p); };
  hooks.checkStartupDialogs = [](bool fromTutorial) {
    if (auto* ui = Facade()) ui->CheckStartupDialogs(fromTutorial);
  };
  hooks.openProfileSettings = [] {
    if (auto* ui = Facade()) ui->ShowScreenNamedWithProgress("ProfileSettingsScreen", {});
  };
  return hooks;
}

// ---- The player state's bridge

namespace {

// Nothing is cached here: each call reads Game again, so config loaded later or a controller
// created later is picked up at the next question.
class GamePlayerConfigSource : public PlayerConfigSource {
 public:
  explicit GamePlayerConfigSource(Game& game) : _game(game) {}

  const Config::Gift* FindGift(uint32_t giftId) const override {
    auto* c = Config();
    return c && c->gifts ? c->gifts->Find(giftId) : nullptr;
  }
  // No sales config yields nullopt instead of zero coefficients, so the caller can tell the two
  // apart. The four values are filled by position, league pair first and contest pair second, so
  // their order must match the struct.
  std::optional<GiftPointsCoefficients> giftPointsCoefficients() const override {
    auto* c = Config();
    if (!c || !c->sales) return std::nullopt;
    const Config::SalesConfig& s = *c->sales;
    // Without a pets controller the sale counts as inactive. The flag affects only the two league
    // coefficients.
    const bool petStorageSaleNx = _game.petsController && _game.petsController->petsSaleNxService().isSalesNxActive;
    return GiftPointsCoefficients{s.giftsLeaguePointsCoefficient(petStorageSaleNx), s.selfGiftsLeaguePointsCoefficient(petStorageSaleNx),
                                  s.giftsContestPointsCoefficient(), s.selfGiftsContestPointsCoefficient()};
  }
  bool hasCollections() const override {
    auto* c = Config();
    return c && c->collections;
  }
  const Config::Collection* FindCollectionByGiftId(uint32_t giftId, Gender gender) const override {
    auto* c = Config();
    return c && c->collections ? c->collections->FindCollectionByGiftId(giftId, gender) : nullptr;
  }
  const Config::InventoryGroup* hatsGroup() const override {
    auto* c = Config();
    return c && c->inventory ? c->inventory->hatsGroup : nullptr;
  }
  const Config::InventoryGroup* iconsGroup() const override {
    auto* c = Config();
    return c && c->inventory ? c->inventory->iconsGroup : nullptr;
  }
  std::optional<std::string> GetClanEmblemUrl(int32_t clanIconId) const override {
    auto* c = Config();
    if (!c || !c->clans) return std::nullopt;
    return c->clans->GetClanEmblemUrl(clanIconId);
  }
  bool effectsEnabled() const override {
    auto* c = Config();
    return c && c->effectsEnabled;
  }
  bool dailyTaskEnabled() const override {
    auto* c = Config();
    return c && c->dailyTaskEnabled();
  }
  bool voiceGameEnabled() const override { return _game.voiceGameController && _game.voiceGameController->isEnabled(); }
  uint64_t minVorlesForLeagues() const override {
    auto* c = Config();
    // The qualified call reaches the base class default directly; an unqualified one would
    // dispatch back to this override and recurse without end.
    return c ? c->minVorlesForLeagues : PlayerConfigSource::minVorlesForLeagues();
  }
  int32_t interactionsCooldownRequest() const override {
    auto* c = Config();
    return c && c->interactionsTopConfig ? c->interactionsTopConfig->cooldownRequest : 0;
  }
  int32_t maxNameLength() const override {
    auto* c = Config();
    return c ? c->maxNameLength : 0;
  }
  // The league update shows the pending league rewards, automatically and without a callback.
  void CheckLeaguesReward() override {
    if (auto* ui = Facade()) ui->CheckLeaguesReward(true, nullptr);
  }
  bool isMeRoomOwner() const override { return _game.entertainersController && _game.entertainersController->IsMeRoomOwner(); }
  bool isRoomEntertainer() const override {
    return _game.entertainersController && _game.entertainersController->IsMeEntertainer();
  }
  bool isRoomScreenCurrent() const override { return CurrentScreenName(_game) == "RoomScreen"; }

  // The feature counters a product change feeds; each feature ignores what arrives while off.
  void AddPetFood(uint64_t amount) override {
    if (_game.petsController) _game.petsController->AddFood(ProductBasic{amount, ProductType::Food});
  }
  void AddEventCurrency(uint64_t amount) override {
    if (_game.eventContestController)
      _game.eventContestController->AddCurrency(ProductBasic{amount, ProductType::EventCurrency});
  }
  void AddHelixTries(uint64_t amount) override {
    if (_game.eventContestController)
      _game.eventContestController->helixService().AddHelixTry(ProductBasic{amount, ProductType::HelixTry});
  }
  // An amount of 2^63 or more is cut to 2^63 - 1 before the cast, which would otherwise turn it
  // negative. Nothing is added while the story is disabled or has no energy object.
  void AddStoryEnergy(uint64_t amount) override {
    // The product count saturates at the energy's 32-bit range instead of wrapping.
    if (SaveTheGirlController* story = _game.saveTheGirlController.get(); story && story->isEnabled() && story->energy())
      story->energy()->AddEnergy(static_cast<int64_t>(std::min<uint64_t>(amount, std::numeric_limits<int64_t>::max())));
  }
  std::optional<uint64_t> AddCarromTokens(uint64_t amount) override {
    return _game.miniGamesController ? _game.miniGamesController->AddCarromTokens(amount) : std::nullopt;
  }
  // Only CarromToken can return a value. The other types give nullopt even when their counter was
  // reduced, so nullopt must not be read as a failure.
  std::optional<uint64_t> TakeBackCounter(ProductType type, uint64_t amount) override {
    // Unsigned and saturating: an amount past the signed range takes the whole counter instead
    // of wrapping into an addition.
    const auto lessBy = [amount](auto& value) {
      // A negative counter is treated as 0, since converting it straight to unsigned would give a
      // huge amount.
      const uint64_t held = value > 0 ? static_cast<uint64_t>(value) : 0;
      // Comparing before subtracting keeps the unsigned result from wrapping: 8 less 5 leaves 3,
      // while 5 less 8 leaves 0. The result is at most the held value, so it fits back into the
      // counter's own type.
      value = static_cast<std::remove_reference_t<decltype(value)>>(held > amount ? held - amount : 0);
    };
    switch (type) {
      case ProductType::Food:
        if (_game.petsController) _game.petsController->TakeBackFood(amount);
        break;
      case ProductType::EventCurrency:
        if (EventContestController* contest = _game.eventContestController.get()) {
          // The counter is reduced in a local copy because lessBy changes its argument in place;
          // the setter then stores the result.
          uint64_t count = contest->currentCurrency();
          lessBy(count);
          contest->SetCurrency(count);
        }
        break;
      case ProductType::HelixTry:
        if (EventContestController* contest = _game.eventContestController.get()) {
          uint64_t count = contest->helixService().tries();
          lessBy(count);
          contest->helixService().SetTries(count);
        }
        break;
      case ProductType::EnergyStg:
        // Unlike the addition, this doesn't ask whether the story is enabled, so energy can still
        // be taken back after it is switched off.
        if (_game.saveTheGirlController && _game.saveTheGirlController->energy())
          _game.saveTheGirlController->energy()->TakeBackEnergy(amount);
        break;
      case ProductType::CarromToken:
        if (!_game.miniGamesController) break;
        return _game.miniGamesController->TakeBackCarromTokens(amount);
      default:
        break;
    }
    return std::nullopt;
  }
  // Each undo takes back exactly what its addition added, so what the player already had stays.
  // Each undo takes back exactly what its addition unlocked, so what the player already owned stays.
  Utils::RevertAction AddMessageStickers(const std::vector<int32_t>& stickers) override {
    MessageStickersController* controller = _game.messageStickersController.get();
    if (!controller || !controller->messageStickersEnabled()) return {};
    // Must be filled before AddStickers runs, while isAvailable still shows the earlier state. For
    // stickers 3, 4 and 5 with 4 already available, the undo list is 3 and 5. Ids the controller
    // doesn't know are left out of it.
    std::vector<int32_t> unlocked;
    for (int32_t id : stickers)
      if (const auto* sticker = controller->GetStickerByStickerId(id); sticker && !sticker->isAvailable) unlocked.push_back(id);
    controller->AddStickers(stickers);
    if (unlocked.empty()) return {};
    // The list is copied into the action, but the controller is held as a raw pointer, so the
    // action must not run after the controller is destroyed.
    return Utils::RevertAction(std::function<void()>([controller, unlocked] { controller->RevokeStickers(unlocked); }));
  }
  Utils::RevertAction AddEventPiece(const PieceItem& piece) override {
    EventContestController* controller = _game.eventContestController.get();
    if (!controller) return {};
    // The undo relies on the count the controller reports, not on the piece's own data; a count of
    // 0 leaves nothing to undo.
    const uint32_t added = controller->AddPiece(piece);
    if (added == 0) return {};
    // Copied out because the action may run after the referenced piece is gone.
    const EventBoxType type = piece.type;
    return Utils::RevertAction(std::function<void()>([controller, type, added] { controller->TakeBackPiece(type, added); }));
  }
  int32_t dailyTasksCount() const override { return _game.dailyTaskController ? _game.dailyTaskController->dailyTasksCount() : 0; }
  void SetDailyTasksCount(int32_t count) override {
    if (_game.dailyTaskController) _game.dailyTaskController->DailyTaskCountUpdate(count);
  }
  int32_t voiceGameDailyTasksCount() const override {
    return _game.voiceGameController ? _game.voiceGameController->dailyTasksCount() : 0;
  }
  void OpenGiftCollectionShop(const std::string& uiTarget) override {
    if (_game.dailyTaskController) _game.dailyTaskController->OpenGiftCollectionShop(uiTarget);
  }
  int32_t currentRoomId() const override { return _game.roomState ? _game.roomState->roomId : 0; }

 private:
  // May be null, so callers test it first. The name is also used as a qualifier, as in
  // Config::Gift; that still resolves because lookup before "::" ignores functions.
  GameConfig* Config() const { return _game.gameConfig; }
  Game& _game;
};

}  // namespace

// The concrete class stays private to this source file, so callers depend only on the interface.
// The shared pointer owns the bridge but not the Game behind it.
std::shared_ptr<PlayerConfigSource> MakePlayerConfigSource(Game& game) {
  return std::make_shared<GamePlayerConfigSource>(game);
}

// ---- The lobby's controllers

void InstallLobbyControllers(Game& game) {
  // The lobby's header and cards read these controllers; the teardown forgets them.
  UI::LobbyControllers::Get().sales = game.salesController.get();
  // These are non-owning copies of the pointers. A controller that doesn't exist yet is stored as
  // null, and one replaced later needs another call here.
  UI::LobbyControllers::Get().eventContest = game.eventContestController.get();
  UI::LobbyControllers::Get().salesSlider = game.salesSliderController.get();
}

}  // namespace Vorl::Composition
