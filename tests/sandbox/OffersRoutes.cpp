#include "sandbox/OffersRoutes.h"

#include <QElapsedTimer>
#include <QTimer>
#include <ctime>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

namespace {

// A flag of the ping's status: 1 means the client knows no such sale.
bool Knows(const nlohmann::json& status, const char* key) {
  return !(status.is_object() && status.contains(key) && status[key].is_number_integer() && status[key].get<int>() == 1);
}

nlohmann::json PingSales(OffersWorld& world, const nlohmann::json& status) {
  nlohmann::json result = nlohmann::json::object();
  // Pings without the status carry zeros everywhere: the client told nothing, nothing starts.
  if (!status.is_object() || !status.contains("x2_league")) return result;
  ++world.statusPings;
  bool sent = false;
  auto offer = [&](const char* key, int seconds, bool& done) {
    if (seconds <= 0 || done || Knows(status, key)) return;
    result[key] = seconds;
    done = sent = true;
  };
  offer("x2_league", world.x2LeagueSeconds, world.x2LeagueSent);
  offer("x2_clan", world.x2ClanSeconds, world.x2ClanSent);
  offer("x2_contest", world.x2ContestSeconds, world.x2ContestSent);
  if (!world.magicBoxes.empty() && !world.magicBoxesSent) {
    result["magicbox"] = world.magicBoxes;
    world.magicBoxesSent = sent = true;
  }
  if (sent) ++world.salesSent;
  return result;
}

// Each sale for a few hours, on the clock the client counts it on (the double action on the
// device's, the stickers on the server's); the packs of the double action are the store's coin
// packs.
void AddShopSales(nlohmann::ordered_json& snapshot, long long now) {
  const long long serverNow = snapshot.value("server_time", 0LL);
  auto& sales = snapshot["sales"];
  sales["stickers_sale"] = {{"finish_time", serverNow + 5 * 3600}, {"coefficient", 2}};
  sales["league_points_bonus"] = {{"remain_time", 3 * 3600}, {"percent", 30}};
  nlohmann::ordered_json packs = nlohmann::ordered_json::array();
  if (snapshot.contains("products") && snapshot["products"].contains("coins"))
    for (const auto& pack : snapshot["products"]["coins"]["packs"]) {
      if (packs.size() == 3) break;
      packs.push_back({{"sku", pack.value("sku", "")}, {"count", pack.value("count", 0)}, {"packId", packs.size() + 1},
                       {"freeCoins", pack.value("count", 0)}});
    }
  sales["magic_vorl_sale"] = {{"time_disable", now + 4 * 3600},
                              {"title", "Double coins"},
                              {"body_text", "Every pack brings twice the coins.\\nOnly today!"},
                              {"image", ""},
                              {"packs", packs}};
}

// The server's start-up popups; the VIP points sale runs six hours on the server's clock, the
// landing page's items were credited when they were bought.
void AddStartPopups(nlohmann::ordered_json& snapshot) {
  if (!snapshot.contains("modules")) return;
  const long long serverNow = snapshot.value("server_time", 0LL);
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", "");
    if (type == "vip_system") module["parameters"]["saleFinishTimestamp"] = serverNow + 6 * 3600;
    // What the player bought on the web's landing page, which the server has credited already.
    if (type == "bank")
      module["parameters"]["purchasedItems"] = {
          {"prizes", {{"products", nlohmann::ordered_json::array({{{"id", 1}, {"count", 500}}, {{"id", 3}, {"count", 2}}})}}}};
    if (type == "popups")
      module["parameters"]["startConfig"] = {
          {"enabled", true},
          {"start", nlohmann::ordered_json::array({{{"popupName", "X4PromoDialog"}},
                                                   {{"popupName", "LandingPageReceiveItemsDialog"}},
                                                   {{"popupName", "FreeNoviceCoinsDialog"}},
                                                   {{"popupName", "VipSystemSaleDialog"}}})},
          {"round", nlohmann::ordered_json::array()},
          {"screen", nlohmann::ordered_json::array()}};
  }
}

// The bottle room's introduction, on the first entry to a room (beside any start-up popups).
void AddBottleRoomIntro(nlohmann::ordered_json& snapshot) {
  if (!snapshot.contains("modules")) return;
  for (auto& module : snapshot["modules"]) {
    if (module.value("type", "") != "popups") continue;
    auto& config = module["parameters"]["startConfig"];
    if (!config.is_object())
      config = {{"enabled", true}, {"start", nlohmann::ordered_json::array()}, {"round", nlohmann::ordered_json::array()},
                {"screen", nlohmann::ordered_json::array()}};
    config["enabled"] = true;
    config["screen"].push_back({{"popupName", "BottleRoomIntroDialog"}, {"trigger", 0}, {"screenName", "RoomScreen"}, {"cooldown", 0}});
  }
}

// The walls in force from the start, each worth 50 coins and 20 % more league points.
void AddPayWalls(nlohmann::ordered_json& snapshot) {
  if (!snapshot.contains("modules")) return;
  const nlohmann::ordered_json worth = {{"worth", 150},
                                        {"leaguePercent", 20},
                                        {"products", nlohmann::ordered_json::array({{{"productId", 1}, {"count", 50}}})}};
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", "");
    if (type == "restriction")
      module["parameters"] = {{"room", {{"isEnabled", true}, {"secondsLeftToShowPopup", 0}, {"secondLeftToHideRestriction", 600}}},
                              {"message", {{"isEnabled", true}, {"secondsLeftToShowPopup", 0}}}};
    if (type == "popups") {
      module["parameters"]["restriction_room"] = worth;
      module["parameters"]["restriction_room"]["restrictionPeriod"] = 600;
      module["parameters"]["restriction_message"] = worth;
    }
  }
}

Answer Refusal(const std::string& message) { return Answer::Envelope(nlohmann::json{{"result", false}, {"error", message}}); }

}  // namespace

void AddOffersToOptions(nlohmann::ordered_json& snapshot, OffersWorld& world) {
  const long long now = static_cast<long long>(std::time(nullptr));
  const long long serverTime = snapshot.value("server_time", 0LL);
  snapshot["offers_block_enabled"] = true;
  if (world.coinsSale) snapshot["sales"]["coin_sale"] = {{"finish_time", now + 86400}, {"percent", 30}};
  if (world.shopSales) AddShopSales(snapshot, now);
  if (world.startPopups) AddStartPopups(snapshot);
  if (world.bottleRoomIntro) AddBottleRoomIntro(snapshot);
  if (world.payWalls) AddPayWalls(snapshot);
  snapshot["nice_offers_config"]["nice_offers_active"] = {{{"type", "goldRush"}, {"finish_time", now + 3600}}};
  nlohmann::ordered_json niceOffers = nlohmann::ordered_json::array();
  for (const char* type : {"goldRush", "roomMaster"})
    niceOffers.push_back({{"type", type},
                          {"description", std::string(type) == "goldRush" ? "Gold rush: more coins for the same price!" : "Be the master of the room"},
                          {"items", {{{"sku", kNiceOfferSku}, {"price_coef", 0.5}, {"price", 2.99},
                                      {"products", {{{"icon", ""}, {"prev_count", 100}, {"count", kNiceOfferCoins}, {"product_id", 1}},
                                                    {{"icon", ""}, {"prev_count", 2}, {"count", 6}, {"product_id", 3}}}}}}}});
  snapshot["nice_offers_config"]["nice_offers"] = niceOffers;
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  for (size_t day = 0; day < world.freeNoviceCoins.size(); ++day)
    days.push_back({{"view_type", "DayCard"},
                    {"day", day},
                    {"rewards", {{{"product_type", 1}, {"quantity", world.freeNoviceCoins[day]}}}}});
  snapshot["free_novice_products_enabled"] = true;
  snapshot["free_novice_products_config"] = {
      {"need_to_show", !world.freeNoviceClaimed},
      {"push_time", now + 86400},
      {"offer_data", {{"title_key", "free_novice_title"}, {"description_key", "free_novice_description"},
                      {"current_day", world.freeNoviceDay}, {"prizes", days}}}};
  if (!snapshot.contains("modules")) return;
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", "");
    if (type == "value_offer") {
      module["parameters"]["active_offer"] = {
          {"id", world.valueOfferId},
          {"finishTime", serverTime + 7200},
          {"title", "Value pack"},
          {"close_action", world.valueOfferCloseAction},
          {"purchase_action", world.valueOfferPurchaseAction},
          {"content", {{{"sku", kValueOfferSku}, {"value", "x3"}, {"label", "Best value"}, {"label_n", world.valueOfferLabelN},
                        {"products", {{{"id", 1}, {"count", kValueOfferCoins}}, {{"id", 3}, {"count", 3}}}}}}}};
      if (world.valueOfferGivesSet)
        module["parameters"]["active_offer"]["content"][0]["set"] = {
            {{"id", "frame_offer_1"}, {"type", "frames"}, {"title", "Golden frame"}, {"rarity", 2}},
            {{"id", "hat_offer_1"}, {"type", "hats"}, {"title", "Crown"}, {"rarity", 3}}};
      if (!world.valueOfferSpecialProducts.empty())
        module["parameters"]["active_offer"]["content"][0]["special_products"] = world.valueOfferSpecialProducts;
      module["parameters"]["special_products_params"] = {
          {"reward_increase", {{"league_percent", 20}, {"clan_percent", 10}, {"event_percent", 10}, {"tours_count", 3}}},
          {"points_well", {{"league_points", 50}, {"days", 7}}}};
    }
    if (type == "bank" && world.bankWidget) module["parameters"]["widget"] = {{"type", 1}, {"isShowMagicBox", false}};
    if (type == "dating_sim_triple_offer") {
      // A free step, a paid one (the smallest coin pack the store sells, with three kicks) and a
      // free one that the purchase unlocks.
      std::string paidSku = "coins.small";
      long long paidCoins = 100;
      if (snapshot.contains("products") && snapshot["products"].contains("coins") && !snapshot["products"]["coins"]["packs"].empty()) {
        paidSku = snapshot["products"]["coins"]["packs"][0].value("sku", paidSku);
        paidCoins = snapshot["products"]["coins"]["packs"][0].value("count", paidCoins);
      }
      module["parameters"]["offers"] = {
          {{"sku", ""}, {"isFree", true}, {"photoPieceId", "piece_1"}, {"products", {{{"id", 3}, {"count", 2}, {"title", "Chances"}}}}},
          {{"sku", paidSku}, {"isFree", false}, {"photoPieceId", "piece_2"}, {"products", {{{"id", 1}, {"count", paidCoins}, {"title", "Coins"}}, {{"id", 4}, {"count", 3}, {"title", "Kicks"}}}}},
          {{"sku", ""}, {"isFree", true}, {"isLocked", true}, {"photoPieceId", "piece_3"}, {"products", {{{"id", 3}, {"count", 5}, {"title", "Chances"}}}}}};
      if (world.tripleGivesSet)
        module["parameters"]["offers"][1]["set"] = {
            {{"id", "frame_triple_1"}, {"type", "frames"}, {"title", "Rose frame"}, {"rarity", 2}},
            {{"id", "hat_triple_1"}, {"type", "hats"}, {"title", "Rose hat"}, {"rarity", 1}}};
      world.tripleFreePieces["piece_1"] = true;
      world.tripleFreePieces["piece_3"] = true;
      world.tripleLockedUntil["piece_3"] = paidSku;
    }
  }
}

nlohmann::json ForcingOffersModule(long long endTime, const nlohmann::json& coinPacks) {
  nlohmann::json offers = nlohmann::json::array();
  const int discounts[] = {20, 35, 50};
  for (size_t i = 0; i < 3 && i < coinPacks.size(); ++i)
    offers.push_back({{"sku", coinPacks[i].value("sku", "")},
                      {"product", {{"id", 1}, {"count", coinPacks[i].value("count", 0LL)}}},
                      {"discount", discounts[i]}});
  return {{"type", "forcing_offers"},
          {"enabled", true},
          {"parameters", {{"end_time", endTime}, {"show_delay", 0}, {"last_show", false}, {"offers", offers}}}};
}

void AddRemarketingBox(nlohmann::ordered_json& snapshot, long long endTime) {
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "ads")
      module["parameters"]["remarketing_magic_box"] = {
          {"id", 7}, {"name", "Welcome back box"}, {"sku", "box_1"}, {"value", 60}, {"end_date", endTime},
          {"products", {{{"productId", 1}, {"count", 1500}}, {{"productId", 4}, {"count", 3}}}}, {"set", nlohmann::json::array()}};
}

void SetRoomMasterNiceOffer(nlohmann::ordered_json& snapshot) {
  snapshot["nice_offers_config"]["nice_offers"] = {
      {{"type", "roomMaster"},
       {"description", "Be the master of the room"},
       {"items", {{{"sku", "nice_room_1"}, {"price_coef", 0.5}, {"price", 2.99},
                   {"products", {{{"icon", ""}, {"prev_count", 100}, {"count", 300}, {"product_id", 1}},
                                 {{"icon", ""}, {"prev_count", 2}, {"count", 6}, {"product_id", 3}}}}}}}}};
}

void AddRestrictionPacks(nlohmann::ordered_json& snapshot) {
  nlohmann::ordered_json packs = nlohmann::ordered_json::array();
  for (const auto& pack : kRestrictionPacks) packs.push_back({{"sku", pack.sku}, {"type", pack.type}});
  snapshot["products"]["restriction"] = {{"packs", packs}};
}

void CreditRestrictionPack(RestrictionWorld& world, const std::string& sku) {
  for (const auto& pack : kRestrictionPacks) {
    if (sku != pack.sku) continue;
    if (pack.type == 1) world.startResult = false;
    else world.heldPhotos.clear();
  }
}

int PickWheelSector(OffersWorld& world) {
  if (!world.nextSectors.empty()) {
    const int sector = world.nextSectors.front();
    world.nextSectors.erase(world.nextSectors.begin());
    return sector;
  }
  std::uniform_int_distribution<int> pick(1, std::max(1, world.sectorCount));
  return pick(world.rng);
}

void InstallRestrictionRoutes(Sandbox& server, std::shared_ptr<RestrictionWorld> world) {
  server.SetHandler("api/restriction/start", [world](const ReceivedRequest&) {
    ++world->starts;
    return Answer::Envelope(nlohmann::json{{"result", world->startResult}, {"photos", world->heldPhotos}});
  });
  server.SetHandler("api/restriction/deleteMessages", [world](const ReceivedRequest&) {
    ++world->deletes;
    world->heldPhotos.clear();
    return Answer::Envelope(nlohmann::json{{"result", true}});
  });
}

void InstallSaleSlidesRoutes(Sandbox& server, std::shared_ptr<SaleSlidesWorld> world) {
  // The address is taken when asked: the routes may be installed before the server has its port.
  Sandbox* host = &server;
  server.SetHandler("api/sale/get_sale_slides", [world, host](const ReceivedRequest&) {
    ++world->loads;
    if (world->failing) return Answer::Error(500, 500, "slides unavailable");
    const std::string address =
        world->urlTemplate.empty() ? host->baseUrl() + "content/image/sales_{resolution}_{type}.png" : world->urlTemplate;
    return Answer::Envelope(nlohmann::json{{"template", address}, {"sales", world->slides}});
  });
}

void InstallOffersRoutes(Sandbox& server, SessionSocket& socket, std::shared_ptr<OffersWorld> world) {
  socket.SetPingSales([world](const nlohmann::json& status) { return PingSales(*world, status); });
  InstallRestrictionRoutes(server, world->restriction);
  InstallSaleSlidesRoutes(server, world->saleSlides);

  SessionSocket* pushes = &socket;
  // Another player's roulette luck, as the server tells every table: Lada wins the grand jackpot,
  // or a round big enough to be told.
  server.SetHandler("sandbox/roulette/jackpot-win", [pushes](const ReceivedRequest&) {
    pushes->Push("fruitRoulette.jackpotWin", nlohmann::json{{"user", {{"userId", 5190}, {"firstName", "Lada"}, {"sex", 0}}},
                                                            {"type", 2},
                                                            {"winAmount", 250000}}
                                                 .dump());
    return Answer::Envelope(nlohmann::json{{"pushed", true}});
  });
  // The player's own jackpot: the server credits its coins and tells the player.
  server.SetHandler("sandbox/roulette/jackpot-win-self", [pushes, world](const ReceivedRequest&) {
    if (world->playerId == 0) return Answer::Error(409, 409, "sandbox: no signed-in player");
    Answer::SetStatusMoney(Answer::StatusMoney() + world->ownJackpotCoins);
    pushes->Push("fruitRoulette.jackpotWin", nlohmann::json{{"user", {{"userId", world->playerId}, {"firstName", "Me"}, {"sex", 1}}},
                                                            {"type", 2},
                                                            {"winAmount", world->ownJackpotCoins}}
                                                 .dump());
    return Answer::Envelope(nlohmann::json{{"pushed", true}, {"coins", Answer::StatusMoney()}});
  });
  server.SetHandler("sandbox/roulette/big-win", [pushes](const ReceivedRequest&) {
    pushes->Push("fruitRoulette.winNotify",
                 nlohmann::json{{"user", {{"userId", 5190}, {"firstName", "Lada"}, {"sex", 0}}}, {"winAmount", 12500}}.dump());
    return Answer::Envelope(nlohmann::json{{"pushed", true}});
  });
  server.SetHandler("api/offers/not_enough_money_trigger", [world, pushes](const ReceivedRequest&) {
    if (++world->niceTriggers == 1 && !world->triggeredNiceOffer.empty()) {
      const long long finish = static_cast<long long>(std::time(nullptr)) + 3600;
      pushes->Push("nice_offers.added",
                   nlohmann::json{{"offers", {{{"type", world->triggeredNiceOffer}, {"finish_time", finish}}}}}.dump());
    }
    return Answer::Envelope(nlohmann::json{{"result", true}});
  });
  server.SetHandler("api/offers/waste_coins", [world](const ReceivedRequest&) {
    ++world->specialOfferRequests;
    if (world->specialOfferCoins <= 0 || Answer::StatusMoney() < world->specialOfferCoins)
      return Answer::Envelope(nlohmann::json{{"success", false}});
    Answer::SetStatusMoney(Answer::StatusMoney() - world->specialOfferCoins);
    world->specialOfferCoins = 0;
    ++world->specialOfferBuys;
    return Answer::Envelope(nlohmann::json{{"success", true}});
  });
  server.SetHandler("api/svip/give_rewards", [world](const ReceivedRequest&) {
    ++world->vipRewardRequests;
    if (world->vipRewardGiven || world->vipRewardCoins <= 0 || Answer::StatusSuperVipUntil() <= static_cast<long long>(std::time(nullptr)))
      return Answer::Error(400, 400, "no VIP reward due");
    world->vipRewardGiven = true;
    Answer::SetStatusMoney(Answer::StatusMoney() + world->vipRewardCoins);
    return Answer::Envelope(nlohmann::json::object());
  });
  server.SetHandler("api/offers/value_offer_shown", [world](const ReceivedRequest&) {
    ++world->valueOfferShown;
    return Answer::Envelope(nlohmann::json{{"result", true}});
  });
  server.SetHandler("api/offers/finish_forcing_offers", [world](const ReceivedRequest&) {
    ++world->forcingFinishes;
    return Answer::Envelope(nlohmann::json{{"result", true}});
  });
  server.SetHandler("api/offers/free_products_novice", [world](const ReceivedRequest&) {
    const bool day = world->freeNoviceDay >= 0 && static_cast<size_t>(world->freeNoviceDay) < world->freeNoviceCoins.size();
    if (world->freeNoviceClaimed || !day) return Answer::Envelope(nlohmann::json{{"success", false}});
    world->freeNoviceClaimed = true;
    Answer::SetStatusMoney(Answer::StatusMoney() + world->freeNoviceCoins[static_cast<size_t>(world->freeNoviceDay)]);
    return Answer::Envelope(nlohmann::json{{"success", true}});
  });
  server.SetHandler("api/offers/set_free_coins_popup_closed", [world](const ReceivedRequest&) {
    ++world->freeNoviceCloses;
    return Answer::Envelope(nlohmann::json{{"result", true}});
  });
  server.SetHandler("api/datingRoutes/getTripleOfferContent", [world](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    const std::string piece = body.is_object() ? body.value("pieceId", "") : "";
    auto free = world->tripleFreePieces.find(piece);
    if (free == world->tripleFreePieces.end() || !free->second || world->tripleReceived.count(piece))
      return Answer::Envelope(nlohmann::json{{"success", false}});
    if (auto lock = world->tripleLockedUntil.find(piece);
        lock != world->tripleLockedUntil.end() && world->tripleBought && !world->tripleBought(lock->second))
      return Answer::Envelope(nlohmann::json{{"success", false}});
    world->tripleReceived.insert(piece);
    return Answer::Envelope(nlohmann::json{{"success", true}});
  });

  server.SetHandler("api/wheel/wheelOfFortune", [world](const ReceivedRequest&) {
    if (world->wheelSpins < 1) return Answer::Envelope(nlohmann::json{{"result", false}, {"notEnoughProduct", 14}});
    --world->wheelSpins;
    ++world->spins;
    const int sector = PickWheelSector(*world);
    if (auto coins = world->coinSectors.find(sector); coins != world->coinSectors.end())
      Answer::SetStatusMoney(Answer::StatusMoney() + coins->second);
    return Answer::Envelope(nlohmann::json{{"result", true}, {"wheelGiftId", sector}});
  });
  server.SetHandler("api/wheel/getFreeWheelSpin", [world](const ReceivedRequest&) {
    if (!world->freeSpinAvailable) return Answer::Error(400, 400, "no free spin yet");
    world->freeSpinAvailable = false;
    ++world->wheelSpins;
    return Answer::Envelope(nlohmann::json{{"result", 1},
                                           {"resultCode", 0},
                                           {"spinCount", world->wheelSpins},
                                           {"leftTimeForFreeSpin", world->freeSpinPeriodSeconds}});
  });
  server.SetHandler("api/payment/buyProductForCoins", [world](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    if (!body.is_object() || body.value("type", 0) != 14) return Answer::Error(400, 400, "unknown product");
    const long long count = body.value("count", 0LL);
    auto pack = world->spinPacks.find(count);
    if (pack == world->spinPacks.end()) return Answer::Error(400, 400, "no such pack");
    if (Answer::StatusMoney() < pack->second) return Refusal("not enough coins");
    Answer::SetStatusMoney(Answer::StatusMoney() - pack->second);
    world->wheelSpins += count;
    return Answer::Envelope(nlohmann::json{{"result", true}});
  });

  server.SetHandler("api/fruitRoulette/bet", [world](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    if (!body.is_object()) return Answer::Error(400, 400, "malformed bet");
    const uint32_t slot = body.value("slotId", 0u);
    const unsigned long long value = body.value("betValue", 0ULL);
    if (!world->rouletteBetsOpen || !world->rouletteSlots.count(slot) || value == 0)
      return Answer::Envelope(nlohmann::json{{"success", false}});
    if (static_cast<unsigned long long>(std::max(0LL, Answer::StatusMoney())) < value)
      return Answer::Envelope(nlohmann::json{{"success", false}});
    Answer::SetStatusMoney(Answer::StatusMoney() - static_cast<long long>(value));
    world->bets.emplace_back(slot, value);
    return Answer::Envelope(nlohmann::json{{"success", true}});
  });
  server.SetHandler("api/fruitRoulette/getTop", [world](const ReceivedRequest&) {
    return Answer::Envelope(nlohmann::json{{"topList", world->topWinners}});
  });
  server.SetHandler("api/fruitRoulette/getLastBets", [world](const ReceivedRequest&) {
    return Answer::Envelope(nlohmann::json{{"lastBetList", world->lastBets}});
  });

  server.SetHandler("api/advertisement/check_reward", [world](const ReceivedRequest&) {
    ++world->rewardChecks;
    nlohmann::json reward = std::exchange(world->pendingAdReward, nlohmann::json());
    if (reward.is_object() && reward.value("product", 0) == 1)
      Answer::SetStatusMoney(Answer::StatusMoney() + reward.value("count", 0LL));
    return Answer::Envelope(nlohmann::json{{"result", reward}});
  });
  server.SetHandler("api/advertisement/setAdPointView", [world](const ReceivedRequest& request) {
    ++world->adPointViews;
    const nlohmann::json body = request.Json();
    if (body.is_object()) world->viewedPoints.push_back(body.value("pointName", ""));
    if (auto reward = world->adRewards.find(world->viewedPoints.empty() ? std::string() : world->viewedPoints.back());
        reward != world->adRewards.end())
      world->pendingAdReward = reward->second;
    return Answer::Envelope(nlohmann::json{{"result", true}});
  });
}

// ---- The roulette's rounds

namespace {
constexpr double kRouletteBet = 10, kRouletteSpin = 5, kRouletteResult = 3;
}

struct RouletteRounds::Clock {
  QTimer timer;
  QElapsedTimer elapsed;
};

RouletteRounds::RouletteRounds(SessionSocket& socket, std::shared_ptr<OffersWorld> world)
    : _socket(socket), _world(std::move(world)) {
  Enter(1);
}

RouletteRounds::~RouletteRounds() = default;

void RouletteRounds::Advance(double seconds) {
  _left -= seconds;
  while (_left <= 0) {
    const double over = -_left;
    Enter(_phase % 3 + 1);
    _left -= over;
  }
  KeepSnapshot();
}

void RouletteRounds::RunRealTime() {
  _clock = std::make_unique<Clock>();
  _clock->elapsed.start();
  QObject::connect(&_clock->timer, &QTimer::timeout, [this] { Advance(_clock->elapsed.restart() / 1000.0); });
  _clock->timer.start(250);
}

void RouletteRounds::Enter(int phase) {
  _phase = phase;
  _world->rouletteBetsOpen = phase == 1;
  if (phase == 1) {
    _left = kRouletteBet;
    ++_round;
    _roundBetsFrom = _world->bets.size();
    _socket.Push("fruitRoulette.roundBet", nlohmann::json{{"roundNumber", _round}, {"jackpots", nlohmann::json::array()}}.dump());
  } else if (phase == 2) {
    _left = kRouletteSpin;
    // The fruit of a slot is its id.
    std::vector<uint32_t> fruits(_world->rouletteSlots.begin(), _world->rouletteSlots.end());
    if (!fruits.empty()) {
      std::uniform_int_distribution<size_t> pick(0, fruits.size() - 1);
      _winner = static_cast<int>(fruits[pick(_world->rng)]);
    }
    _socket.Push("fruitRoulette.roundStart", nlohmann::json{{"winner", _winner}}.dump());
    unsigned long long win = 0;
    for (size_t i = _roundBetsFrom; i < _world->bets.size(); ++i)
      if (static_cast<int>(_world->bets[i].first) == _winner) win += _world->bets[i].second * _world->rouletteMultiply[_world->bets[i].first];
    if (win > 0) {
      Answer::SetStatusMoney(Answer::StatusMoney() + static_cast<long long>(win));
      _socket.Push("fruitRoulette.roundWin", nlohmann::json{{"winAmount", win}}.dump());
    }
    _socket.Push("fruitRoulette.roundResult", nlohmann::json{{"winners", _world->roundWinners}}.dump());
  } else {
    _left = kRouletteResult;
    _lastWins.push_back(_winner);
    if (_lastWins.size() > 8) _lastWins.erase(_lastWins.begin());
  }
  KeepSnapshot();
}

void RouletteRounds::KeepSnapshot() {
  const int state = _phase == 3 ? 3 : _phase;
  _socket.SetChannelSnapshot("fruitRoulette", nlohmann::json{{"state", state},
                                                             {"timeLeft", static_cast<int>(_left + 0.999)},
                                                             {"roundNumber", _round},
                                                             {"winner", _winner},
                                                             {"lastWins", _lastWins},
                                                             {"todayWining", 0}}
                                                  .dump());
}

}  // namespace sandbox
