/*
 * Holds fixed strings in four groups, so that the side that raises or publishes a name and the
 * side that looks it up can spell it the same way. The constants are compile-time pointers to
 * literals: there is no state here, nothing is registered, and no order of calls matters. The one
 * piece of logic is a check that sorts screen names, telling the definition's own screens from the
 * app's screens and dialogs by comparing text. Adding a screen constant does not change that
 * check, because it works from its own list.
 */
#pragma once
// The names the procedural screens and the features share: the events call lines raise, the
// procedural and app screens "gotoScreen" opens, the data sources features publish, and the mini
// games "startMinigame" starts.

#include <initializer_list>

namespace Vorl::Procedural {

// The text is what identifies an event, so a changed value must also change wherever the same text
// is written out by hand, such as in call lines; the compiler cannot notice a mismatch. Compare
// these constants by content, since == on two const char* values compares addresses, and equal
// literals need not share one.
struct ProceduralEvents {
  static constexpr const char* E_GOTO_SCREEN = "gotoScreen";
  static constexpr const char* E_GOTO_PREV_SCREEN = "gotoPrevScreen";
  static constexpr const char* E_OPEN_PROFILE = "openProfile";
  static constexpr const char* E_OPEN_CLAN_SCREEN = "openClanScreen";
  static constexpr const char* E_START_MINIGAME = "startMinigame";
  static constexpr const char* E_SHOW_LEAGUE_HELP = "showLeagueHelp";
  static constexpr const char* E_SHOW_POPUP = "showPopup";
  static constexpr const char* E_HIDE_POPUP = "hidePopup";
  static constexpr const char* E_LAZY_NOTIFICATIONS_SEEN = "lazyNotificationsSeen";
  static constexpr const char* E_ACTIVATE_LAZY_NOTIFICATION = "activateLazyNotification";
  static constexpr const char* E_DISMISS_LAZY_NOTIFICATION = "dismissLazyNotification";
  static constexpr const char* E_UPDATE_FRIENDS_ONLINE = "updateFriendsOnline";
  static constexpr const char* E_PLAY_WITH_FRIEND = "playWithFriend";
  static constexpr const char* E_STOP_JOINING_FRIEND = "stopJoiningFriend";
  static constexpr const char* E_PLAY_WITH_FRIEND_NEXT_MESSAGE = "playWithFriendNextMessage";
  static constexpr const char* E_PLAY_WITH_FRIEND_CLEAR_MESSAGES = "playWithFriendClearMessages";
};

// The seven procedural screens of the definition and the app screens and dialogs.
struct ProceduralScreenName {
  static constexpr const char* CARROM_LOBBY = "CarromLobby";
  static constexpr const char* LEAGUE = "League";
  // A separate name from "League", and neither is in the list of IsProcedural(), so both get false
  // there.
  static constexpr const char* CLAN_LEAGUE = "ClanLeague";
  static constexpr const char* COMPETITION = "Competition";
  static constexpr const char* CONTACTS = "Contacts";
  static constexpr const char* DIALOGS_LIST = "DialogsList";
  static constexpr const char* INVENTORY = "Inventory";
  static constexpr const char* WHEEL_OF_FORTUNE = "WheelOfFortune";
  static constexpr const char* VORL_PASS = "VorlPass";
  static constexpr const char* EVENTS = "Events";
  static constexpr const char* SHOP = "Shop";
  static constexpr const char* RATING = "Rating";
  static constexpr const char* BOTTLE_LOBBY = "BottleLobby";
  static constexpr const char* CHAT_LOBBY = "ChatLobby";
  static constexpr const char* CARROM_BETS_LOBBY = "CarromBetsLobby";
  static constexpr const char* VOICE_LOBBY = "VoiceLobby";
  static constexpr const char* PROFILE_INFO = "ProfileInfo";
  static constexpr const char* SUPER_VIP = "SuperVip";
  static constexpr const char* VIP_SUBSCRIPTION = "VipSubscription";
  static constexpr const char* VIP_SYSTEM = "VipSystem";
  static constexpr const char* TASKS = "Tasks";
  static constexpr const char* LOVE_HOUSE = "LoveHouse";
  static constexpr const char* ALBUMS = "Albums";
  static constexpr const char* GUESTS = "Guests";
  static constexpr const char* SUPPORT = "Support";
  static constexpr const char* SETTINGS = "Settings";
  static constexpr const char* MENTORS = "Mentors";
  static constexpr const char* PETS = "Pets";
  static constexpr const char* HALL_OF_FAME = "HallOfFame";
  // Although it stands among app screens, this one is in the list of IsProcedural() and gets true.
  // The position of a constant in this struct says nothing about its kind.
  static constexpr const char* BOTTLE_WITH_FRIEND = "BottleWithFriend";
  static constexpr const char* CARROM_RATING = "CarromRating";
  static constexpr const char* CARROM_FREE_REWARDS = "CarromFreeRewards";
  static constexpr const char* CARROM_TOKEN_SHOP = "CarromTokenShop";
  static constexpr const char* CARROM_DAILY_TASKS = "CarromDailyTasks";

  // Whether the name is one of the definition's procedural screens.
  static constexpr bool IsProcedural(const char* name) {
    // Has to come before the loop, which reads through the pointer at once. A null name simply
    // counts as not procedural.
    if (!name) return false;
    // This list alone decides the answer, so a new procedural screen needs an entry here as well
    // as its constant. The order affects only how soon a match is found. The braced list is why
    // <initializer_list> is included.
    for (const char* procedural : {PROFILE_INFO, BOTTLE_WITH_FRIEND, CARROM_LOBBY, COMPETITION, BOTTLE_LOBBY, CHAT_LOBBY,
                                   CARROM_BETS_LOBBY}) {
      // Both pointers start afresh for each candidate, as the loop below moves them. The
      // comparison is written out because std::strcmp is not constexpr, and this function can be
      // evaluated at compile time.
      const char* a = name;
      const char* b = procedural;
      while (*a && *a == *b) ++a, ++b;
      // The characters are equal here only if both strings ended together, so a shared beginning
      // is not enough. "Carrom" against "CarromLobby" stops with the terminator against 'L' and
      // fails; "CarromLobby" against "CarromBetsLobby" stops at 'L' against 'B'. Case counts too.
      if (*a == *b) return true;
    }
    // Reached by app screens such as "Shop", by unknown names and by the empty string, which
    // differs from each candidate at its first character.
    return false;
  }
};

// The data-source names the code publishes or reads.
struct ProceduralDataSources {
  // The leading D is part of each string in this struct but not of the constant's name, so text
  // written by hand must include it.
  static constexpr const char* MONEY = "DMoney";
  static constexpr const char* PLAYER_SHORT_PROFILE = "DPlayerShortProfile";
  static constexpr const char* LEAGUES_STATS = "DLeaguesStats";
  static constexpr const char* GET_UNREAD_PRIVATE_MESSAGES_COUNT = "DGetUnreadPrivateMessagesCount";
  static constexpr const char* MESSAGES_COUNTER_ENABLED = "DMessagesCounterEnabled";
  static constexpr const char* GET_TASKS_COUNT = "DGetTasksCount";
  static constexpr const char* TASKS_COUNTER_ENABLED = "DTasksCounterEnabled";
  static constexpr const char* GET_SUPER_VIP_LEFT_TIME = "DGetSuperVipLeftTime";
  static constexpr const char* IS_SUPER_VIP_ACTIVE = "DIsSuperVipActive";
  static constexpr const char* IS_EVENT_CONTEST_ACTIVE = "DIsEventContestActive";
  static constexpr const char* IS_VOICE_GAME_ACTIVE = "DIsVoiceGameActive";
  static constexpr const char* CARROM_BET_TOKENS = "DCarromBetTokens";
  static constexpr const char* CARROM_LOBBY_TUTORIAL_ACTIVE = "DCarromLobbyTutorialActive";
  static constexpr const char* IS_CARROM_BETS_LOBBY_ACTIVE = "DIsCarromBetsLobbyActive";
  static constexpr const char* IS_MAIN_LOBBY_ACTIVE = "DIsMainLobbyActive";
  static constexpr const char* IS_CHAT_LOBBY_ACTIVE = "DIsChatLobbyActive";
  static constexpr const char* IS_CARROM_DAILY_TASKS_ACTIVE = "DIsCarromDailyTasksActive";
  static constexpr const char* IS_CARROM_FREE_BETS_ACTIVE = "DIsCarromFreeBetsActive";
  static constexpr const char* CARROM_BETS_LIST = "DCarronBetsList";
  static constexpr const char* GET_ACTUAL_BET_INDEX = "DGetActualBetIndex";
  static constexpr const char* SPINS_INFO = "DSpinsInfo";
  static constexpr const char* ALBUM_INFO = "DAlbumInfo";
  static constexpr const char* GUESTS_INFO = "DGuestInfo";
  static constexpr const char* INVENTORY_INFO = "DInventoryInfo";
  static constexpr const char* PROFILE_INFO_HAS_NEW_CHANGES = "DProfileInfoHasNewChanges";
  static constexpr const char* PETS_ENABLED = "DPetsEnabled";
  static constexpr const char* MENTORS_ENABLED = "DMentorsEnabled";
  static constexpr const char* CLAN_LEAGUE_INFO = "DClanLeagueInfo";
  static constexpr const char* LOVE_HOUSE_ENABLED = "DLoveHouseEnabled";
  static constexpr const char* ACTIVE_SCREEN = "DActiveScreen";
  static constexpr const char* ACTIVE_PROC_SCREEN = "DActiveProcScreen";
  static constexpr const char* LAZY_NOTIFICATIONS = "DLazyNotifications";
  static constexpr const char* LAZY_NOTIFICATIONS_NEW = "DLazyNotificationsNew";
  // The word order differs between constant and string here, so the text cannot be worked out from
  // the constant's name.
  static constexpr const char* LAZY_NOTIFICATIONS_NONE = "DNoLazyNotifications";
  static constexpr const char* ONLINE_FRIENDS_TO_PLAY = "DOnlineFriendsToPlay";
  static constexpr const char* ONLINE_FRIENDS_MESSAGE = "DOnlineFriendsMessage";
  static constexpr const char* LAST_FRIEND_TO_JOIN = "DLastFriendToJoin";
  static constexpr const char* ONE_LINE_OFFER_INFO = "DOneLineOfferInfo";
  static constexpr const char* CARROM_FREE_BETS_COUNT = "DCarromFreeBetsCount";
  static constexpr const char* CARROM_DAILY_TASKS_COUNT = "DCarromDailyTasksCount";
  static constexpr const char* CARROM_DAILY_TASKS_HINT_WIN_MATCH_ACTIVE = "DCarromDailyTasksHintWinMatchActive";
  // The string also contains "Lobby", which the constant's name leaves out; it is a different
  // source from "DCarromLobbyTutorialActive".
  static constexpr const char* CARROM_DAILY_TASKS_TUTORIAL_ACTIVE = "DCarromLobbyDailyTasksTutorialActive";
  static constexpr const char* BoolTest = "DBoolTest";
  static constexpr const char* IntTest = "DIntTest";
};

// These strings are not screen names: IsProcedural("Bottle") is false, because the text ends where
// "BottleLobby" goes on with 'L'.
struct MinigameNames {
  static constexpr const char* MG_BOTTLE = "Bottle";
  static constexpr const char* MG_CARROM = "Carrom";
};

}  // namespace Vorl::Procedural
