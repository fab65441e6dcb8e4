#pragma once
// The sandbox's offers, sales, adverts and games of chance, as strict as a server: the ping echo
// starts a sale only when the client's status says it knows none of that kind (a 1), and each sale
// once; the wheel spends a spin the player has and lands where the server picks; paid spins and
// roulette bets take coins the player has; an advert's reward is granted once, by the check that
// follows a watched video.
//
// Routes: "api/offers/not_enough_money_trigger", "api/offers/finish_forcing_offers",
// "api/datingRoutes/getTripleOfferContent", "api/wheel/wheelOfFortune", "api/wheel/getFreeWheelSpin",
// "api/payment/buyProductForCoins" (wheel spins), "api/fruitRoulette/bet", "api/fruitRoulette/getTop",
// "api/fruitRoulette/getLastBets", "api/advertisement/check_reward", "api/advertisement/setAdPointView",
// "api/restriction/start", "api/restriction/deleteMessages", "api/offers/free_products_novice",
// "api/offers/set_free_coins_popup_closed", "api/svip/give_rewards".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

// The pay wall: each start request answers whether a restriction is now in force and the photos of
// the held messages; deleting them empties the list.
struct RestrictionWorld {
  bool startResult = true;
  std::vector<std::string> heldPhotos;
  int starts = 0;
  int deletes = 0;
};

// The lobby's sale slides the server chooses, and how often they were asked for.
struct SaleSlidesWorld {
  // The slides' picture address; empty: this sandbox's own content server, so the lobby's slides
  // show real pictures in a run.
  std::string urlTemplate;
  nlohmann::json slides = nlohmann::json::array({{{"type", "coins"}, {"data", "30"}, {"title", "Coin sale"}},
                                                 {{"type", "league"}, {"data", ""}, {"title", "League sale"}}});
  int loads = 0;
  // Answers with a server error while set.
  bool failing = false;
};

// The value offer's pack the run's store sells, and the coins its verified purchase credits.
inline constexpr const char* kValueOfferSku = "value_offer_1";
inline constexpr long long kValueOfferCoins = 500;
// The nice offers' pack (gold rush and room master alike) and the coins its purchase credits.
inline constexpr const char* kNiceOfferSku = "nice_offer_1";
inline constexpr long long kNiceOfferCoins = 300;

struct OffersWorld {
  // The player's last roulette bets as "api/fruitRoulette/getLastBets" answers them.
  nlohmann::json lastBets = nlohmann::json::array();
  // Today's top winners as "api/fruitRoulette/getTop" answers them ({"profile", "points"} each).
  nlohmann::json topWinners = nlohmann::json::array();
  // The signed-in player, whom a jackpot of their own names; the coins of such a jackpot.
  uint64_t playerId = 0;
  long long ownJackpotCoins = 25000;
  // The winners every round of the server's own rounds names ({"profile", "points"} each).
  nlohmann::json roundWinners = nlohmann::json::array();
  // Sales the ping echo starts, each once, while the client's flag for it is 1.
  int x2LeagueSeconds = 3600;
  // The options' coins sale of 30 % for a day.
  bool coinsSale = true;
  // The shop's promotions the start-up meets: the double stickers, the voice rooms' league points
  // bonus and the double action's coin packs (each bringing its coins twice).
  bool shopSales = false;
  // The server's list of start-up popups: the fourfold points, the VIP points sale, the items
  // bought on the landing page and the free novice coins (a list in force takes the place of the
  // start-up's own checks).
  bool startPopups = false;
  // The popups module opens the bottle room's introduction the first time the player enters a room.
  bool bottleRoomIntro = false;
  // The pay walls in force: the rooms are locked for ten minutes (the lobby's Play meets the wall)
  // and three messages are held from the start, each wall worth coins and league points.
  bool payWalls = false;
  int x2ClanSeconds = 0;
  int x2ContestSeconds = 0;
  bool x2LeagueSent = false;
  bool x2ClanSent = false;
  bool x2ContestSent = false;
  // Magic boxes the ping echo puts on sale, once (its "magicbox" list).
  nlohmann::json magicBoxes = nlohmann::json::array();
  bool magicBoxesSent = false;
  // The bank shows the value offer as a widget of its own; without it, backing out of the bank
  // offers the magic boxes.
  bool bankWidget = true;
  // Pings seen with a status and echoes that carried a sale.
  int statusPings = 0;
  int salesSent = 0;

  // The nice offer the first not-enough-money trigger grants (by push), and the counts.
  std::string triggeredNiceOffer = "roomMaster";
  int niceTriggers = 0;
  int forcingFinishes = 0;
  // The value offer: what refusing it does ("confirmation_popup", "minimize_to_offers_block"),
  // the packs left it tells, the frame and hat it gives beside its products, and its showings.
  std::string valueOfferCloseAction;
  // The value offer's type (1 the first main box, 6 the additional one) and what follows its
  // purchase ("vorl_pass_screen": the season pass).
  int valueOfferId = 1;
  std::string valueOfferPurchaseAction;
  std::string valueOfferLabelN;
  bool valueOfferGivesSet = false;
  // The content's special bonuses ("increased_contests_reward", "contests_points_well",
  // "vorl_pass_access"); the module always sends their parameters.
  std::vector<std::string> valueOfferSpecialProducts;
  int valueOfferShown = 0;
  // The special offer pushed last ("offers.waste_coins"): its price; each request asked to buy it,
  // and those that spent the coins.
  long long specialOfferCoins = 0;
  // Super VIP's reward ("api/svip/give_rewards"): credited once, to a super-VIP player; asked
  // again, or by a player without super VIP, the server refuses.
  long long vipRewardCoins = 100;
  bool vipRewardGiven = false;
  int vipRewardRequests = 0;
  int specialOfferRequests = 0;
  int specialOfferBuys = 0;

  // Triple offer items by photo piece: free and not yet received ones may be claimed once.
  std::map<std::string, bool> tripleFreePieces;
  std::set<std::string> tripleReceived;
  // Locked free items by photo piece and the product whose purchase unlocks them. The claim route
  // refuses a locked item until `tripleBought` says its product was bought; a world that links no
  // store (no `tripleBought`) leaves the lock to the client.
  std::map<std::string, std::string> tripleLockedUntil;
  std::function<bool(const std::string& sku)> tripleBought;
  // The paid step also gives a frame and a hat (one cosmetic set).
  bool tripleGivesSet = false;

  // The wheel: the player's spins, the sectors (1..sectorCount), the server's next picks (a queue;
  // empty: random), the free spin (available now, else after the period).
  long long wheelSpins = 3;
  int sectorCount = 12;
  std::vector<int> nextSectors;
  // The sectors that pay coins and how many (the options' wheel: every fifth sector holds coins,
  // ten per sector id); the server credits them to the balance its status reports.
  std::map<int, long long> coinSectors{{5, 50}, {10, 100}};
  bool freeSpinAvailable = true;
  uint64_t freeSpinPeriodSeconds = 24 * 3600;
  // Packs of spins for coins: count -> cost.
  std::map<long long, long long> spinPacks{{1, 100}, {5, 450}};
  int spins = 0;

  // The roulette: bets taken (slot, value) and the slots that exist, each showing the fruit of
  // its own id and paying its multiplier (as the world's options say).
  std::set<uint32_t> rouletteSlots{1, 2, 3, 4};
  std::map<uint32_t, unsigned long long> rouletteMultiply{{1, 2}, {2, 3}, {3, 5}, {4, 10}};
  // Bets are taken while this holds: the rounds close it outside their bet phase.
  bool rouletteBetsOpen = true;
  std::vector<std::pair<uint32_t, unsigned long long>> bets;

  // Adverts: a watched video leaves this reward pending until the next check takes it.
  nlohmann::json pendingAdReward;  // {"product": 1, "count": 5} or null
  // The rewards the ad network confirms for a video shown at a point: the client's report of the
  // view ("setAdPointView") leaves the point's reward pending, as the network's word would.
  std::map<std::string, nlohmann::json> adRewards;  // point -> {"product": 1, "count": 10}
  int rewardChecks = 0;
  int adPointViews = 0;
  std::vector<std::string> viewedPoints;

  // The free novice bonus: the coins of each day (today is `freeNoviceDay`), given once a day by
  // the pick-up; the closes of its popup.
  std::vector<long long> freeNoviceCoins{50, 100, 150, 200, 250, 300, 500};
  int freeNoviceDay = 0;
  bool freeNoviceClaimed = false;
  int freeNoviceCloses = 0;

  std::shared_ptr<RestrictionWorld> restriction = std::make_shared<RestrictionWorld>();
  std::shared_ptr<SaleSlidesWorld> saleSlides = std::make_shared<SaleSlidesWorld>();

  std::mt19937 rng{46};
};

// Only the sale slides' route (InstallOffersRoutes installs it too).
void InstallSaleSlidesRoutes(Sandbox& server, std::shared_ptr<SaleSlidesWorld> world);

// Only the pay wall's routes (InstallOffersRoutes installs them over the offers world's).
void InstallRestrictionRoutes(Sandbox& server, std::shared_ptr<RestrictionWorld> world);

// The routes and the ping's sales of `world`, with pushes through `socket`.
void InstallOffersRoutes(Sandbox& server, SessionSocket& socket, std::shared_ptr<OffersWorld> world);

// Puts the world's running offers into an options snapshot: the offers block on, a coins sale and a
// nice offer ending a day and an hour from the device's now (the gold rush's and the room
// master's packs), a value offer two hours from the snapshot's server time and the triple offer's
// free item.
void AddOffersToOptions(nlohmann::ordered_json& snapshot, OffersWorld& world);

// The roulette's endless rounds as the server runs them: a bet phase (its round pushed, the
// channel's snapshot kept up to date), a spin phase that draws the fruit and pays the round's bets
// on it (the coins with the status, the win pushed), and a result phase; the phases last as the
// world's options say (10, 5 and 3 s).
class RouletteRounds {
 public:
  RouletteRounds(SessionSocket& socket, std::shared_ptr<OffersWorld> world);
  ~RouletteRounds();
  // Moves the rounds on by `seconds`.
  void Advance(double seconds);
  // Moves them on by the wall clock.
  void RunRealTime();
  uint64_t roundNumber() const { return _round; }

 private:
  void Enter(int phase);
  void KeepSnapshot();
  SessionSocket& _socket;
  std::shared_ptr<OffersWorld> _world;
  int _phase = 0;  // 1 bet, 2 spin, 3 result
  double _left = 0;
  uint64_t _round = 0;
  size_t _roundBetsFrom = 0;
  int _winner = 0;
  std::vector<int> _lastWins;
  struct Clock;
  std::unique_ptr<Clock> _clock;
};

// The wheel's sector for the next spin: the queued pick, else a random one in 1..sectorCount.
int PickWheelSector(OffersWorld& world);

// The forcing offers' module the server pushes ("forcing_offers.update"): the first three coin
// packs at 20, 35 and 50 % off, until `endTime` (seconds since the epoch).
nlohmann::json ForcingOffersModule(long long endTime, const nlohmann::json& coinPacks);

// The remarketing box an advertising link brought, in the options' adverts module: "box_1", 1,500
// coins and 3 kicks at 60 % bonus, until `endTime` (server seconds).
void AddRemarketingBox(nlohmann::ordered_json& snapshot, long long endTime);

// The options' nice offers, one room-master offer: "nice_room_1" at 2.99, 300 coins (100 before)
// and 6 chances (2 before).
void SetRoomMasterNiceOffer(nlohmann::ordered_json& snapshot);

// The pay walls' cheap packs: a room's restriction lifted ("type" 1) and the held messages freed
// ("type" 2). The server accepts them as the features' products and credits no coins.
struct RestrictionPackOnSale {
  const char* sku;
  int type;
  double price;
  const char* title;
};
inline constexpr RestrictionPackOnSale kRestrictionPacks[] = {{"unlock_room", 1, 0.49, "Room unlocked"},
                                                              {"unlock_messages", 2, 0.49, "Messages unlocked"}};
// Puts them in the options' in-app products.
void AddRestrictionPacks(nlohmann::ordered_json& snapshot);
// The double action's sale id, as the client names it in the purchases of its packs.
inline constexpr int kMagicVorlSaleId = 1;
// A verified pack of theirs: the messages held go, or the next start request finds the rooms open.
void CreditRestrictionPack(RestrictionWorld& world, const std::string& sku);

}  // namespace sandbox
