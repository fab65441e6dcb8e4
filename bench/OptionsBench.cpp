// Reading an options snapshot of about 1.8 MB into its records: simdjson's parse alone, the parse
// with the record mapping, and the same data as MessagePack through the same declaration.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "net/records/OptionsRecords.h"
#include "core/mapping/RecordReader.h"

namespace {

using Json = nlohmann::ordered_json;

// An options-like answer: the shapes of the real snapshot, with catalogues of realistic length.
Json MakeOptions() {
  Json o;
  o["giftUrlTemplate"] = "https://content.example/gifts/{resolution}/{giftId}.png";
  o["bottleUrlPaths"] = {{"2x", "b2"}, {"3x", "b3"}, {"mdpi", "bm"}, {"hdpi", "bh"}, {"xhdpi", "bx"}};
  o["bottleId"] = 3;
  o["isPaymentEnabled"] = true;
  o["incrementChancesData"] = {10, 20, 40, 80, 160};
  o["change_room_countdown"] = 5;
  o["leagueCupUrlTemplates"] = {{"hdpi", "cup-{leagueId}"}};
  for (int i = 1; i <= 20; ++i)
    o["leagueConfig"].push_back({{"leagueId", i}, {"name", "League " + std::to_string(i)}, {"name_gCase", "in league"},
                                 {"min_points", i * 100}, {"win_points", i * 300}, {"isWinPointsProgress", true},
                                 {"prizes", {{"place", 1}, {"products", {{{"productId", 1}, {"count", 500}}}}}}});
  for (int i = 1; i <= 12; ++i)
    o["wheelConfig"][std::to_string(i)] = {{"id", i}, {"type", i % 5 + 1}, {"count", i * 10}, {"showInRoomChat", i % 3 == 0}};
  o["wheelProduct"] = {{"code", "wheel"}, {"packs", {{{"count", 1}, {"cost", 100}}, {{"count", 5}, {"cost", 450}}}}};
  for (int i = 0; i < 10; ++i) o["ticketSubjects"].push_back({{"subjectId", i}, {"title", "Subject"}, {"isNeedSendLogFile", i % 2 == 0}});
  Json packs = Json::array();
  for (int i = 0; i < 12; ++i)
    packs.push_back({{"price", 0.99 + i}, {"count", 100 * (i + 1)}, {"points", i}, {"value", i}, {"stickers", {1, 2, 3}},
                     {"sku", "coins_" + std::to_string(i)},
                     {"sale_bonus", {{"percent", 10}, {"products", {{{"count", 2}, {"productId", 16}}}}}}});
  o["products"] = {{"coins", {{"type", 1}, {"code", "coins"}, {"packs", packs}}},
                   {"vips", {{{"sku", "vip_7"}, {"price", 4.99}, {"count", 7}}, {{"sku", "vip_30"}, {"price", 9.99}, {"count", 30}}}},
                   {"vorl_pass_level_count", {{"packs", {{{"tier", 1}, {"sku", "vp1"}, {"count", 1}, {"isHit", true}}}}}}};
  o["sku"] = {"coins_0", "coins_1", "coins_2", "vip_7", "vip_30"};
  for (int i = 0; i < 20; ++i) {
    o["ad_points"].push_back({{"point", "point_" + std::to_string(i)}, {"product", 1}, {"count", 5}});
    o["ad_points_probability"].push_back({{"point", "point_" + std::to_string(i)}, {"probability", 25}});
  }
  o["clan"] = {{"cost", 500}, {"max_capacity", 50}, {"icons", {1, 2, 3, 4, 5, 6, 7, 8}}, {"icon_template", "emblem-{id}"}};
  o["commissions"] = {{"google_play", 30}, {"app_store", 30}, {"regions", {{{"id", "DE"}, {"percent", 19}}}}};

  for (int i = 0; i < 4000; ++i)
    o["giftsList"].push_back({{"giftId", i}, {"cost", 5 + i % 50}, {"rating", 1}, {"points", 3}, {"isContestGift", i % 7 == 0},
                              {"isClanGift", false}, {"group", i % 10 == 0 ? "hats" : "common"}, {"self_points", 1},
                              {"clan_points", 2}, {"self_clan_points", 1}, {"lovePoints", 4}, {"group_id", i % 20},
                              {"freeCount", 0}});
  for (int sex = 0; sex < 2; ++sex) {
    Json groups = Json::array();
    for (int g = 0; g < 20; ++g) {
      Json ids = Json::array();
      for (int i = 0; i < 60; ++i) ids.push_back(g * 60 + i);
      groups.push_back({{"group", "group_" + std::to_string(g)}, {"name", "Group"}, {"giftIds", ids}});
    }
    o["giftConfigByGroupAndSex"].push_back({{"sex", sex}, {"groups", groups}});
  }
  for (int sex = 0; sex < 2; ++sex) {
    Json groups = Json::array();
    for (int g = 0; g < 6; ++g) {
      Json collections = Json::array();
      for (int c = 0; c < 15; ++c) {
        Json gifts = Json::array();
        for (int k = 0; k < 6; ++k) gifts.push_back({{"gift_id", c * 6 + k}, {"count", 3}, {"cost", 10}, {"points", 10}});
        collections.push_back({{"collection_id", g * 100 + c}, {"name", "Collection"}, {"enable", true}, {"require_ids", {1}},
                               {"max_level", 15}, {"reward", {{"id", "r"}, {"type", "frames"}, {"estimate", 86400}}},
                               {"gifts", gifts}});
      }
      groups.push_back({{"group_id", g}, {"name", "Group"}, {"collections", collections}});
    }
    o["giftCollections"].push_back(groups);
  }
  o["newbieGifts"] = {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
  Json effects = Json::array();
  for (int i = 0; i < 60; ++i) effects.push_back({{"effectId", i}, {"effectName", "Effect"}, {"countUsages", 10}, {"duration", 3600}, {"rarity", 2}, {"version", 1}});
  o["effects"] = {{"room_enter_effect", effects}, {"room_exit_effect", effects}, {"template", "fx-{id}"}};
  o["effectsEnabled"] = true;
  o["super_vip_config"] = {{"experiment_type", "svip"}, {"rewards", {{"products", {{{"id", 1}, {"count", 100}}}}}}};

  for (int g = 0; g < 14; ++g) {
    Json items = Json::array();
    for (int i = 0; i < 320; ++i)
      items.push_back({{"id", std::to_string(g * 1000 + i)}, {"type", "frames"}, {"rarity", i % 5}, {"split_sex", i % 2 == 0},
                       {"still_count", 50}, {"active_count", 40}, {"inverse", false}, {"languages", {"en", "ru"}}});
    o["inventory"].push_back({{"type", "frames"}, {"template", "frame-{id}-{resolution}"}, {"items", items}});
  }
  o["contest_config"] = {{"contests", {{{"id", "c1"}, {"name", "Spring"}}}}, {"contest_image_url_template", "c-{id}"}};
  o["rarity"] = {{{"id", 1}, {"rarity", "common"}}, {{"id", 2}, {"rarity", "rare"}}};
  o["translator_lang"] = "en";

  o["sales"] = {{"self_gift_sending_coefficient", 0.5}, {"coin_sale", {{"finish_time", 1700000000}, {"percent", 30}}},
                {"magic_vorl_sale", {{"time_disable", 1700000000}, {"packs", {{{"sku", "mv"}, {"count", 1}}}}}}};
  for (int i = 0; i < 80; ++i)
    o["userTasks"].push_back({{"taskId", i}, {"title", "Task"}, {"inProgress", true},
                              {"subtasks", {{{"paramId", "p"}, {"count", 1}, {"total", 3}, {"giftIds", {1, 2}}}}},
                              {"prizes", {{{"type", 1}, {"count", 20}}}}});
  for (int i = 0; i < 150; ++i)
    o["magicBoxPacks"].push_back({{"id", i}, {"name", "Box"}, {"description", "A box"}, {"value", 30}, {"end_date", 1700000000},
                                  {"price_level", 2}, {"sku", "box_" + std::to_string(i)}, {"type", "p_nvc_m"},
                                  {"image", "box-{resolution}"}, {"timeout", 3600},
                                  {"products", {{{"count", 3}, {"productId", 1}}}},
                                  {"set", {{{"id", "f1"}, {"type", "frames"}, {"level", 2}, {"finish_time", -1}}}}});
  o["albums"] = {{"name", "Summer"}, {"collections", Json::array()}};
  o["stickerBooster"] = {{"coins", 50}, {"timeout", 1700000000}};
  for (int i = 0; i < 60; ++i)
    o["experiments"]["exp_" + std::to_string(i)] = {{"in_experiment", i % 2 == 0}, {"is_target", true}, {"exp_data", {{"variant", "b"}}}};
  o["nice_offers_config"] = {{"nice_offers_active", {{{"type", "goldRush"}, {"finish_time", 1700000000}}}}};

  o["leagueData"] = {{"leagueId", 4}, {"expire", 3600.5}, {"lastPlace", 12}, {"status", 1}};
  o["server_time"] = 1700000000;
  o["sit_down_to_friends"] = {{"enabled", true}};
  o["user"] = {{"created", 1600000000}};
  for (int i = 0; i < 70; ++i) {
    Json params = {{"enabled", true}, {"limits", {1, 2, 3, 4}}, {"texts", {{"title", "Module"}, {"body", std::string(400, 'x')}}}};
    o["modules"].push_back({{"type", "module_" + std::to_string(i)}, {"enabled", true}, {"parameters", params}});
  }
  return o;
}

const std::string& Text() {
  static const std::string text = MakeOptions().dump();
  return text;
}

const std::vector<uint8_t>& Packed() {
  static const std::vector<uint8_t> packed = Json::to_msgpack(Json::parse(Text()));
  return packed;
}

void BM_SimdjsonParseOnly(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (parser.parse(padded).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_SimdjsonParseOnly)->Unit(benchmark::kMillisecond);

void BM_JsonIntoRecords(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    Vorl::Network::OptionsGetResponse options;
    std::string error;
    if (!Vorl::Records::ReadJson(text, options, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(options);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonIntoRecords)->Unit(benchmark::kMillisecond);

void BM_MsgPackIntoRecords(benchmark::State& state) {
  const std::vector<uint8_t>& packed = Packed();
  for (auto _ : state) {
    Vorl::Network::OptionsGetResponse options;
    std::string error;
    if (!Vorl::Records::ReadMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), options, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(options);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(packed.size()));
  state.counters["bytes"] = double(packed.size());
}
BENCHMARK(BM_MsgPackIntoRecords)->Unit(benchmark::kMillisecond);

// For reference: unpacking the MessagePack form alone.
void BM_MsgPackUnpackOnly(benchmark::State& state) {
  const std::vector<uint8_t>& packed = Packed();
  for (auto _ : state) {
    msgpack::object_handle handle;
    std::string error;
    if (!Vorl::Records::UnpackMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), handle, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(handle);
  }
}
BENCHMARK(BM_MsgPackUnpackOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
