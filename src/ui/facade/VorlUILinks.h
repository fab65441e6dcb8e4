#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"

namespace Vorl::UI {

// What the facade asks of the player state, the configuration and the feature controllers. The
// controllers are held by the composition root, which sits above this layer, so the root hands
// these in when it wires the services (tests set them too). An unset question answers "no" (false,
// zero, none) and an unset action does nothing, so a missing feature never opens its dialog.
// The configuration's own answers are installed by InstallConfigDefaults (VorlUIConfig.cpp) for
// every slot still unset.
struct VorlUILinks {
  template <class... A>
  using Action = std::function<void(A...)>;
  template <class... A>
  using Query = std::function<bool(A...)>;

  // ---- Configuration (installed from the configuration by InstallConfigDefaults)
  Query<> isWebGame;
  Query<> interviewEnabled;
  Query<> superVipOfferable;            // enabled, configured, VIP purchases on (player checked apart)
  Query<> superVipConfigured;           // enabled with a configuration
  Query<> superVipShowTrial;
  Query<> vipSubscriptionEnabled;       // module enabled with a record
  Query<> vipSubscriptionRedesign;      // design type redesign (1)
  Query<> freeNoviceBonusNeedToShow;    // the bonus enabled with needToShow
  Query<> dailyTasksEnabled;
  std::function<std::optional<int32_t>()> vorlPassSeasonId;
  std::function<std::string()> storeUrl;
  std::function<std::vector<std::string>()> popupsToShow;  // empty: absent
  std::function<int64_t()> referenceTime;                   // Unix seconds, local
  Query<const std::string&> experimentAvailable;
  std::function<int32_t()> adultAge;
  std::function<int32_t()> minAge;
  // Home screen choice.
  Query<> miniGamesWithGames;          // mini-games module on with a game list
  std::function<std::optional<bool>()> redesignCarromMainScene;  // none: module off or no record

  // ---- Features
  // Account controller.
  Action<Merovint::Utils::WaitCallbackPtr> checkShowFbLoginWarning;
  Action<const std::string&> checkShowPhoneNumberDialog;
  Action<const std::string&> checkShowEmailDialog;
  Action<> showPasswordConfirmation;
  std::function<void(const std::string& oldPassword, const std::string& password,
                                   std::function<void()> onComplete, std::function<void(const std::string&)> onError)>
      changePassword;
  Action<const std::string&, const std::string&> setAuthDataPrefs;  // socialId, token
  std::function<std::string(uint32_t)> leagueCupUrl;
  Action<> quitApp;

  // The one set of slots.
  static VorlUILinks& Get();
  // Forgets every slot.
  static void Reset() { Get() = VorlUILinks{}; }
  // Fills the configuration's slots that are still unset from GameConfig and the module registry.
  static void InstallConfigDefaults();

  // Calls: an unset query is false, an unset action does nothing.
  template <class... A, class... B>
  static bool Ask(const Query<A...>& q, B&&... args) {
    return q ? q(std::forward<B>(args)...) : false;
  }
  template <class... A, class... B>
  static void Do(const Action<A...>& a, B&&... args) {
    if (a) a(std::forward<B>(args)...);
  }
};

}  // namespace Vorl::UI
