#pragma once
// What the lobby asks of the feature controllers. The controllers are held by the composition
// root, which sits above this layer, so the root hands these in (tests set them too). An unset
// question answers "no" (false, zero, none), an unset action does nothing and an unset event is
// never raised, so a feature that is off or not built yet hides its part of the lobby.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorl::UI {

struct LobbyLinks {
  template <class... A>
  using Action = std::function<void(A...)>;
  template <class... A>
  using Query = std::function<bool(A...)>;
  using Count = std::function<int()>;
  // Registers a handler and returns what removes exactly that registration.
  using Unsubscribe = std::function<void()>;
  using Watch = std::function<Unsubscribe(std::function<void(int64_t)>)>;

  // ---- Opening screens and dialogs by name (the facade by default).
  Action<const std::string&, std::any> openScreen;
  Action<const std::string&, std::any> openDialog;

  // ---- Checks run when the lobby shows
  Action<> freeMentorsInviteCheck;
  Action<> userPresenceCheck;
  // Place and completion action of the user-info tutorial run by the truth-or-dare or spy controller.
  Action<const std::string&, std::function<void()>> todTutorialCheck;
  Action<const std::string&, std::function<void()>> spyTutorialCheck;
  Query<> popupsControllerEnabled;
  Action<> vorlPassPromoCheck;
  Action<const std::string&> valueOffersCheckAndShow;

  // ---- Counts and states the view shows
  std::function<std::optional<int>()> mastersTaskCount;  // none without the masters' daily-task list
  Count collectedCollections;
  std::function<std::optional<bool>()> albumsTimerEnabled;  // none without the albums record
  std::function<int64_t()> albumsRemainingSeconds;
  Count unwatchedMatchingCount;
  Query<> albumsControllerEnabled;
  std::function<std::optional<std::string>()> albumsControlSum;  // none without the albums record
  Query<> mastersControllerEnabled;
  Query<> freeMentorsButtonAllowed;     // enabled and not refused by the player
  Count mentorsInitialNewWards;
  Query<> relationsServiceAvailable;    // its configuration exists
  Query<> relationsLobbyButtonShown;    // configuration with the lobby-button flag
  Query<> relationsButtonDisabledFlag;  // the configuration marks the button disabled
  Count relationsVorlesToUnlock;
  Query<> magicBoxesAvailable;
  Query<> magicBoxesCanAutoShow;
  Query<> payWallShowsRoomRestriction;  // shows its popup and answers true while a restriction runs
  Query<> purchasesInitialized;
  Query<> landingPageEnabled;
  std::function<std::optional<int>()> vipSystemLevel;  // none while the VIP system is off
  Query<> vipSystemShowHint;
  Query<> vipSystemNewLevelHint;
  std::function<std::vector<std::string>()> saleSlideTypes;  // empty: no slides configured
  Query<const std::string&> hasAdPoint;  // by point name

  // ---- Actions of the feature controllers
  Action<const std::string&, bool> showMagicBoxDialog;  // place, needUpdateTime
  Action<int> sendToDTutorialCompleted;
  Action<const std::string&> eventContestDialog;
  Action<const std::string&> winStreakTryShow;
  Action<const std::string&> leaguePassDialog;
  Action<const std::string&> tripleOfferCheckAndShow;
  Action<const std::string&> showRewardedVideo;  // by ad point
  Action<> showRelationsSummary;
  Query<> magicVorlSaleActive;

  // ---- Events the lobby follows while it is shown
  Watch onAlbumsCollectionsUpdated;
  Watch onAlbumsDisabled;
  Watch onAlbumsInitialized;
  Watch onVipSystemLevelUpdated;
  Watch onClanUserLeft;    // the user id
  Watch onClanUserJoined;  // the user id
  Watch onVorlPassPointsChanged;
  Watch onVorlPassLevelChanged;
  Watch onMedalsSlotsUpdated;
  Watch onWeddingStateChanged;  // the state
  Watch onMastersQuestsCountChanged;
  // Observable values: the handler is called at once with the current value, then on changes.
  Watch newRelationsCount;
  Watch vorlesToUnlockAmount;
  Watch newWardsAmount;

  static LobbyLinks& Get();
  // Back to the unset state (tests).
  static void Reset();

  template <class F, class... A>
  static auto Ask(const F& f, A&&... a) {
    using R = decltype(f(std::forward<A>(a)...));
    if (!f) return R{};
    return f(std::forward<A>(a)...);
  }
  template <class F, class... A>
  static void Do(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
  }
};

}  // namespace Vorl::UI
