#pragma once
// What the voice rooms' screens use of what the composition root holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/text/DateTime.h"

namespace Vorl {

namespace Config {
class ModulesController;
struct FlirtationConfig;
struct LoveHouseConfig;
}  // namespace Config
class IAdverts;
class IDailyTaskController;
class IRatingTopWinners;
class DatingRoutesController;
class PetsController;
class Profile;
class SpeakersRoomController;
class VoiceGameController;
struct UserSubscriptionInfo;
struct ProfileTarget;
namespace UI {
class IRoomButtonPanelFeed;
class ITableFruitRoulette;
class ITableRichEffects;
class IMessageTranslation;
}  // namespace UI

struct VoiceRoomsCollaborators {
  SpeakersRoomController* speakersController = nullptr;
  VoiceGameController* voiceGameController = nullptr;
  Config::ModulesController* modulesController = nullptr;
  // The switches of features the voice game's profile dot asks about (unset reads as off).
  std::function<bool()> isPassSaleActive;
  std::function<bool()> isAlbumsEnabled;
  // The offers block runs (an offer of its set is on sale).
  std::function<bool()> isOffersBlockActive;
  // The local time at which the first of the running offers ends.
  std::function<Utils::DateTime()> offersNearestEndTime;
  // The profile tab's buttons: pets on, a super-VIP sale running.
  std::function<bool()> arePetsEnabled;
  std::function<bool()> isSuperVipSaleActive;
  // The player's own follower counts: none while the followers are off or nothing is known yet.
  std::function<std::shared_ptr<UserSubscriptionInfo>()> ownSubscriptionInfo;
  // The profile tab's album counter: the completed albums, and a watch on the albums' changes
  // (collected, loaded, ended); the club button's watch on members leaving or kicked (the user id).
  // A watch holds while its token lives; the token outliving the app removes nothing.
  std::function<int()> collectedAlbums;
  std::function<std::shared_ptr<void>(std::function<void()>)> watchAlbums;
  std::function<std::shared_ptr<void>(std::function<void(uint64_t)>)> watchClanLeaves;
  // A watch on the flirtation changes the server tells of (whose, the love house, the flirtation).
  using FlirtationChanged = std::function<void(uint64_t, std::shared_ptr<Config::LoveHouseConfig>, std::shared_ptr<Config::FlirtationConfig>)>;
  std::function<std::shared_ptr<void>(FlirtationChanged)> watchFlirtation;
  // The VIP system: on, the current level and the end of its period (Unix seconds).
  std::function<bool()> isVipSystemEnabled;
  std::function<int()> vipSystemLevel;
  std::function<uint64_t()> vipSystemEndDate;
  // The double-points sales of the league and the clan league, and the event contest (on and
  // running, its seconds left, the player's currency, its own x2, its dialog from a place).
  std::function<bool()> isX2LeagueActive;
  std::function<bool()> isX2ClanLeagueActive;
  std::function<bool()> isEventContestActive;
  std::function<int64_t()> eventContestLeftSeconds;
  std::function<int64_t()> eventContestCurrency;
  std::function<bool()> isEventContestX2;
  std::function<void(const std::string&)> showEventContestDialog;
  // The event's picture of that name.
  std::function<std::string(const std::string&)> eventContestImageUrl;
  // The rating tops' winners for the Explore tab's rating card.
  const IRatingTopWinners* ratings = nullptr;
  // The task screen's daily and event lists: their owner, its switches and the day's end (local
  // Unix seconds); the adverts for the novice rewards' interstitial.
  IDailyTaskController* dailyTasks = nullptr;
  std::function<bool()> areDailyTasksEnabled;
  std::function<bool()> isRegularQuestEnabled;
  std::function<bool()> isEventContestQuestEnabled;
  std::function<int64_t()> dailyTasksFinishTime;
  IAdverts* adverts = nullptr;
  // The speakers room's gift shop for every speaker: the seated players with where their gifts
  // fly, and the room's free gifts.
  std::function<void(std::vector<ProfileTarget>, std::vector<uint32_t>)> showSpeakersGiftShop;
  // The free gifts a beginner of that profile's sex may be given; none when gifts are off.
  std::function<std::vector<uint32_t>(const Profile&)> freeGiftsFor;
  // The room's banners: the dating routes' quest (with its progress event) and the pets' tile.
  DatingRoutesController* datingRoutesController = nullptr;
  PetsController* petsController = nullptr;
  // The players' rich entrance effects over the room's effects layer.
  UI::ITableRichEffects* richEffects = nullptr;
  // A new feed for the room's side panel of feature buttons; the fruit roulette over the room.
  std::function<std::shared_ptr<UI::IRoomButtonPanelFeed>()> makeButtonPanelFeed;
  std::shared_ptr<UI::ITableFruitRoulette> fruitRoulette;
  // The speakers chat's translation of a line.
  UI::IMessageTranslation* translationService = nullptr;
};

}  // namespace Vorl
