/*
 * Builds the options document a sandbox server hands its client and serves it over HTTP routes. A
 * static table holds one builder per feature module; MakeModule turns an entry into a wire record,
 * and MakeOptionsSnapshot joins the full list with fixed settings, then bends the result to the
 * given spec. The route handlers share one OptionsState, which makes the snapshot on the first
 * request, tags its four cache groups by hash and leaves out the groups whose tags the client
 * sends back. Finished answers are kept per combination of omitted groups and encoding. A feature
 * that answers "api/modules" itself has to be installed before the options, because an existing
 * handler for that route is left in place.
 */
#include <atomic>
#include "sandbox/OptionsWorld.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "sandbox/InventoryRoutes.h"
#include "sandbox/MastersRoutes.h"
#include "sandbox/MedalsRoutes.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

using Json = nlohmann::ordered_json;

namespace {

// The last levels' prizes: coins, a bottle and a hat.
Json PassEndingPrizes() {
  using J = Json;
  // Level 30 is also the season's "lastLevel" in the "vorl_pass" module, so these entries are the
  // tail of that track. A premium level carries "premiumReward" and a free one "freeReward", so
  // the flag and the reward key have to change together. J::array is spelled out because a bare
  // braced list of string-led pairs would turn into a JSON object.
  return J::array({{{"levelId", 28}, {"isPremium", true}, {"premiumReward", {{"status", 0}, {"prizes", {{"products", J::array({{{"id", 1}, {"count", 1500}}})}}}}}},
                   {{"levelId", 29}, {"isPremium", false}, {"freeReward", {{"status", 0}, {"prizes", {{"bottles", J::array({3})}}}}}},
                   {{"levelId", 30}, {"isPremium", true},
                    {"premiumReward", {{"status", 0}, {"prizes", {{"goods", J::array({{{"id", "7"}, {"type", "Hats"}}})}}}}}}});
}


// The prefix PointAtContentServer looks for. An address built through Cdn can be moved to the
// sandbox's own content server; one written out in full on another host, such as the VIP page,
// stays as it is.
const char* kCdn = "https://content.vorlroom.example/";

// Plain joining: the base ends in a slash, so `path` must not begin with one. Placeholders such as
// {resolution} pass through unfilled.
std::string Cdn(const std::string& path) { return std::string(kCdn) + path; }

// The double braces make an object with the single key "urlTemplate", the shape the
// "path_templates" entries share.
Json Template(const std::string& path) { return {{"urlTemplate", Cdn(path)}}; }

// Plausible parameters of each module the client registers, in its registration order.
const std::vector<std::pair<std::string, std::function<Json()>>>& ModuleTable() {
  // A vector of pairs rather than a map, because the order of entries is the order MakeModules
  // puts them on the wire. Each entry holds a function, not a value, so a caller gets a fresh Json
  // it may edit without touching what the next caller sees. The static is built once, on the first
  // call.
  static const std::vector<std::pair<std::string, std::function<Json()>>> table = {
      {"daily_quests", [] {
         // What each task counts follows its target (the season world's rule): "room" vorls the
         // player gets, "shop.gift..." gifts sent, a screen its visit.
         auto task = [](int id, int type, int total, const std::string& title, const std::string& target, int coins, bool enabled) {
           // A task begins with no completed stages and its reward uncollected, so task(1, 1, 3,
           // ..., 50, true) reads as 0 of 3 with 50 of product 1 as the prize. The title is sent
           // again as the description.
           return Json{{"id", id}, {"enabled", enabled}, {"reward_collected", false}, {"total_stages", total},
                       {"completed_stages", 0}, {"type", type}, {"title", title}, {"description", title},
                       {"target_ui", target}, {"prize", {{"products", {{{"id", 1}, {"count", coins}}}}}},
                       {"options", {{"button_text", "Go"}, {"gifts_id", Json::array()}}}};
         };
         // Ids 1 to 4 are of type 1 and ids 11 and 12 of type 2, which keeps them distinct in the
         // one shared list. Task 4's title mixes a tag, an {amount} placeholder and a :coin: code,
         // so whatever draws it meets all three. Task 12 is the one that arrives disabled.
         Json tasks = Json::array({task(1, 1, 3, "Get 3 vorls in a room", "room", 50, true),
                                   task(2, 1, 1, "Send a gift", "shop.gift.any", 30, true),
                                   task(3, 1, 1, "Visit the leagues", "leagues", 20, true),
                                   task(4, 1, 10, "<b>Win</b> 10 vorls {amount} :coin:", "room", 100, true),
                                   task(11, 2, 2, "Event: get 2 vorls", "room", 40, true),
                                   task(12, 2, 1, "Event: send a gift", "shop.gift.any", 40, false)});
         // The finish time is a constant and does not follow the spec's server time; a world that
         // moves its clock moves it relative to this end. The regular and the event quests each
         // have their own super prize and their own collected flag.
         return Json{{"tasks_data", tasks}, {"finish_time", 1'700'086'400}, {"reward_collected", false},
                     {"reward_event_collected", false}, {"available_daily_tasks", 2}, {"is_regular_quest_enabled", true},
                     {"is_event_contest_quest_enabled", true},
                     // The day's super prize: more prizes than its slider shows at once.
                     {"super_prize", {{"products", {{{"id", 1}, {"count", 200}}, {{"id", 3}, {"count", 3}},
                                                    {{"id", 4}, {"count", 2}}, {{"id", 14}, {"count", 1}}}}}},
                     {"event_super_prize", {{"products", {{{"id", 1}, {"count", 150}}}}}}};
       }},
      {"gift_custom_animation", [] { return Json::object(); }},
      {"pets", [] { return Json{{"type", 2}, {"tickDuration", 60}, {"maxPetCount", 6}, {"currentLocationId", "park"}, {"isPetsButtonInProfile", true}}; }},
      {"forcing_offers", [] { return Json{{"offers", Json::array()}}; }},
      {"ads", [] { return Json{{"novice_timeout", 600}, {"adPointSendingEnabled", true}, {"minRam", 2048}, {"minApiLevel", 24}}; }},
      {"product_robber", [] { return Json{{"price", 20}, {"add_points", 5}, {"stolen_points", 10}, {"min_league_level", 3}}; }},
      {"super_vip_sale", [] { return Json{{"startTime", 1'699'900'000}, {"finishTime", 1'700'172'800}}; }},
      {"gifts_newbie_to_player", [] { return Json{{"gifts", {101, 102, 103}}}; }},
      {"fake_positive_answer", [] { return Json::object(); }},
      {"free_mentor", [] { return Json{{"isFreeMentor", true}, {"showPromo", false}, {"languageList", {"en", "ru"}}, {"activeLanguageList", {"en"}}, {"dailyVisitCountMaxValue", 3}, {"dialogCountMaxValue", 5}, {"leagueLevelReachedMaxValue", 4}, {"wardRewardCoinsAmount", 50}}; }},
      {"mentors", [] { return Json{{"statisticsData", {{"newWardsAmount", 4}, {"maxConditions", 3}}}, {"languageList", {"en", "ru"}}, {"activeLanguageList", {"en"}}}; }},
      {"sticker", [] {
         // Packs 1 to 3 ask for league levels 1 to 3 in turn. The ids given here are the ones the
         // stickers below name in "packId".
         Json packs = Json::array();
         for (int i = 1; i <= 3; ++i) packs.push_back({{"id", i}, {"name", "Pack"}, {"minLeagueLevel", i}});
         // Four stickers a pack (1-4, 11-14, 21-24); only the first pack is owned.
         Json stickers = Json::array();
         // Two nested loops give 12 stickers, in pack order.
         for (int pack = 1; pack <= 3; ++pack)
           for (int n = 1; n <= 4; ++n) {
             // Stepping by ten per pack keeps the ids apart: pack 2, sticker 3 gives (2 - 1) * 10
             // + 3 = 13. The scheme holds for up to ten stickers a pack; with an eleventh, pack 1
             // would reach 11, which is pack 2's first.
             const int id = (pack - 1) * 10 + n;
             // Availability is decided by the pack alone, so stickers 1 to 4 can be used and 11
             // onwards are locked.
             stickers.push_back({{"id", id}, {"packId", pack}, {"isAvailable", pack == 1}});
           }
         // The recent stickers 1 and 2 both come from the owned pack. A recent id has to exist in
         // the list and be available, or the recent row would offer something the player does not
         // have.
         return Json{{"packs", packs}, {"recentStickers", {1, 2}}, {"stickers", stickers},
                     {"packUrl", Cdn("stickers/packs/{resolution}/{id}.png")},
                     {"baseUrl", Cdn("stickers/{resolution}/{id}.png")},
                     {"previewUrl", Cdn("stickers/preview/{resolution}/{id}.png")},
                     {"emoji", {{"enabled", true}, {"recentEmoji", {"😀", "❤️"}},
                                {"emojis", {"😀", "😂", "😍", "😎", "😭", "👍", "🙏", "🔥", "🎉", "❤️"}},
                                {"recentMin", 9}, {"recentMax", 27}}}};
       }},
      // The trouble notice waits for the server's push ("popup.showTrouble"), never for start-up.
      {"popups", [] {
         return Json{{"datingSim", {{"lockPopups", false}}},
                     // The settings' binding of an e-mail and a phone opens these dialogs.
                     {"emailDialog", {{"canClose", true}}},
                     {"phoneNumberDialog", {{"canClose", true}}},
                     {"trouble", {{"isNeedShow", false}, {"isCloseEnabled", true}, {"title", "Technical works"},
                                  {"text", "Some rooms may answer slowly for a while. Your coins and gifts are safe."},
                                  {"buttonText", "Learn more"}, {"uri", "https://vorlroom.example/status"}}}};
       }},
      {"vorl_pass", [] {
         // A season in progress: level 3 of 30, 40 points of 100, no premium. These are the
         // defaults MakeOptionsSnapshot overwrites by key for the spec's pass options (end time,
         // premium, level, score, bought before), so renaming a key here means renaming it there
         // too. The two popup periods run from the larger number down, 604800 to 86400 and then
         // 86400 to 0, and so meet without a gap.
         return Json{{"seasonInfo", {{"name", "Season 12"}, {"endTime", 1'702'592'000}, {"seasonId", 12}, {"levelId", 3},
                                    {"currentScore", 40}, {"maxScore", 100}, {"lastLevel", 30}, {"premium", false},
                                    {"hasReward", true}, {"seasonCode", "s12"}, {"seasonColor", "7B3FE4"},
                                    {"interfaceImageTemplate", Cdn("vorlpass/{seasonName}/{resolution}/{imageName}")},
                                    {"interfaceImage", {{"banner", "banner.png"}, {"bannerSmall", "banner_small.png"},
                                                        {"contestBannerSmall", "contest_small.png"}, {"pattern", "pattern.png"},
                                                        {"promoPopupMedium", "promo.png"}}},
                                    {"adsLeftVisibleCount", 3}}},
                     {"saleInfo", {{"isPremiumSaleEnabled", false}, {"isLevelsSaleEnabled", true}}},
                     {"promoInfo", {{"bankCoinsAmount", 0}}},
                     {"finishInfo", {{"popupsPeriods", {{{"id", "week"}, {"start", 604800}, {"finish", 86400}},
                                                        {{"id", "day"}, {"start", 86400}, {"finish", 0}}}},
                                     {"interfaceChangedPeriod", 259200}, {"metaTimerBlinkPeriod", 86400},
                                     {"isVorlPassPremiumBoughtEver", false},
                                     // The last levels' prizes the premium player's end-is-near offer shows.
                                     {"vorlPassEndIsNearLevelsDialogData", PassEndingPrizes()}}}};
       }},
      {"unique_bottle", [] { return Template("bottles/{resolution}/{type}_{id}.png"); }},
      {"profile_background", [] {
         // The two templates part ways when a content base is set: the animated one ends in ".gif"
         // and moves under "content/gif/", the still one under "content/image/".
         return Json{{"urlTemplate", Cdn("backgrounds/{resolution}/{type}_{id}.png")},
                     {"animatedUrlTemplate", Cdn("backgrounds/animated/{type}_{id}.gif")}};
       }},
      {"foreign_rooms", [] { return Json::object(); }},
      {"ad_reward", [] { return Json{{"isOnceDoubleRewardForVideo", true}}; }},
      {"rewarded_video", [] { return Json{{"timeLeft", 0}}; }},
      {"user_profile", [] {
         // The settings pages carry a switch the server offers to clients that do not know it yet.
         auto toggle = [](int id, const char* name, const char* value) {
           // The value travels as the text "0" or "1", not as a boolean, and the type is the same
           // for each switch made here.
           return Json{{"id", id}, {"type", 1}, {"name", name}, {"value", value}};
         };
         // Settings nest three deep: a page holds groups, and a group holds options. Page 1 has
         // the groups 10 and 11 and page 3 has group 12. For guests, the current choice 0 is the
         // open visit, which is unlocked, while the anonymous one is listed but locked.
         return Json{{"emoticons", {{"isEnabled", true}}},
                     {"secondsTillProfileUpdate", 300},
                     {"accountDelete", {{"isEnabled", true}, {"isPreventPopupEnabled", false}}},
                     {"sexChangeData", {{"isLocked", false}, {"isShowWarningDialog", true}}},
                     {"guests", {{"anonymous", {{"currentId", 0},
                                                {"settings", Json::array({{{"id", 0}, {"name", "Visit openly"}, {"isLocked", false}},
                                                                          {{"id", 1}, {"name", "Visit anonymously"}, {"isLocked", true}}})}}}}},
                     {"settings", Json::array({
                         {{"id", 1}, {"settingGroups", Json::array({
                             {{"id", 10}, {"title", "Chat"}, {"hint", "What you see in rooms"}, {"options", Json::array({
                                 toggle(2, "Translate messages", "0"), toggle(1, "Hide rude messages", "1"), toggle(17, "Later switch", "1")})}},
                             {{"id", 11}, {"title", "Games"}, {"hint", ""}, {"options", Json::array({
                                 toggle(21, "Fruit roulette notices", "1")})}}})}},
                         {{"id", 3}, {"settingGroups", Json::array({
                             {{"id", 12}, {"title", "Room"}, {"hint", "Your table's look"}, {"options", Json::array({
                                 toggle(4, "Show my background", "1")})}}})}}})}};
       }},
      {"value_offer", [] { return Json{{"isShowAfterBankClosing", true}}; }},
      {"request_vorl_pass", [] { return Json{{"canGiftVorlPass", true}, {"minLastOutboxMessagesCount", 3}, {"startTimeForMessageCounting", 1'699'000'000}}; }},
      {"restriction", [] { return Json::object(); }},
      {"dating_routes", [] {
         return Json{{"girlAvatarTemplate", Cdn("dating/{resolution}/avatar_{name}.png")},
                     {"girlRemoteSpritePrefabTemplate", Cdn("dating/{resolution}/sprite_{name}")},
                     {"photoGallery", {{"photoTemplate", Cdn("dating/{resolution}/photo_{photoId}.jpg")}}}};
       }},
      {"interview", [] { return Json{{"title", "Tell us about the game"}, {"questions", {"What do you like most?", "What would you change?"}}, {"closeEnable", true}, {"awardSum", 10}, {"number", 1}}; }},
      {"bank", [] { return Json{{"paymentCurrency", "EUR"}}; }},
      {"dating_sim_triple_offer", [] { return Json{{"urlTemplate", Cdn("offers/triple/{resolution}/{name}.png")}, {"secondsLeft", 86400}, {"bannerName", "triple"}, {"offers", Json::array()}}; }},
      {"messenger", [] { return Json{{"isCheckPushNotifications", true}, {"roomPersonalDialogsEnabled", true}, {"shake", Json{{"isEnabled", true}, {"defaultCooldown", 30}}}}; }},
      {"entertainers", [] { return Json{{"adminRoomMessageRepeatPeriod", 300}, {"isEntertainer", false}}; }},
      {"statistic_cfg", [] { return Json{{"percent", 0.0}, {"isLowFpsStatActive", false}, {"lowFpsThreshold", 20}, {"lowFpsDuration", 10}, {"lowFpsRepeatDelayS", 600}, {"isNoResponseStatActive", false}, {"noResponseThreshold", 5}, {"noResponseDelayMs", 10000}}; }},
      {"gift_shop", [] { return Json{{"multiGiftPanelEnabled", true}, {"giftsCount", {1, 5, 10}}}; }},
      {"pets_offer", [] { return Json{{"finishTime", 1'700'172'800}, {"title", "Pet offer"}, {"content", Json::array()}}; }},
      {"speakers_room", [] { return Json{{"roomCreateCost", 100}, {"hashTags", Json::array({Json{{"id", 1}, {"title", "Music"}, {"colorActive", "ff3d77"}, {"colorInactive", "4a2370"}}, Json{{"id", 2}, {"title", "Talk"}, {"colorActive", "27c97a"}, {"colorInactive", "4a2370"}}, Json{{"id", 3}, {"title", "Games"}, {"colorActive", "ffc940"}, {"colorInactive", "4a2370"}}, Json{{"id", 4}, {"title", "<b>News</b>"}, {"colorActive", "not-a-colour"}, {"colorInactive", "4a2370"}}})}, {"giftMessageDelay", 5}, {"adminMessageDelay", 60}, {"chatMessageDelay", 2}, {"giftDelay", 3}, {"shopGifts", Json::array({1, 2, 3, 4, 5, 6})}}; }},
      {"url_admin_message", [] { return Json{{"text", "Read the news"}, {"uri", "https://vorlroom.example/news"}, {"isNeedShow", false}}; }},
      {"privacy_store", [] {
         return Json{{"products", {{{"sku", "privacy.month"}, {"price", 2.99}, {"priceString", "2.99 EUR"}, {"currencyCode", "EUR"},
                                    {"title", "Private profile"}, {"privacyUrl", "https://vorlroom.example/privacy"}}}}};
       }},
      {"rich_effects", [] { return Json{{"delayTime", 2.5}, {"offersConfig", Json::object()}}; }},
      // Its pack is sold by the store stand-in (the run command's store file lists its sku).
      {"event_contest_single_offer", [] {
         // Product 63 is the currency the "event_contest" module counts, so this pack tops up that
         // same contest. MakeModule sends this offer disabled, and a world that wants it has to
         // switch it on.
         return Json{{"title", "Event pack"}, {"widgetTitle", "Event pack"}, {"widgetDescription", "More event currency"},
                     {"packs", Json::array({{{"sku", kEventPackSku}, {"discountMultiplier", 2},
                                             {"products", Json::array({{{"id", 63}, {"count", kEventPackCurrency}}})}}})}};
       }},
      {"event_contest", [] {
         // The currency starts at a count of 0 of product 63, the id the single offer's pack
         // sells. Changing the id in one place and not the other would sell a currency the contest
         // does not count.
         return Json{{"name", "Winter contest"}, {"hintText", "Collect snowflakes"},
                     {"descriptionText", "Play rounds and send gifts to collect snowflakes"}, {"type", 4},
                     {"endTime", 1'701'000'000}, {"currency", {{"id", 63}, {"count", 0}}},
                     // The contest between country groups, which a profile's group badge leads to.
                     {"geo", {{"flagTemplate", Cdn("flags/{size}/{resolution}/{code}.png")},
                              {"rewards", Json::array()}, {"topCountryCodes", {"FR", "PL", "PT"}}}}};
       }},
      {"rewards", [] { return Json::object(); }},
      {"vip_system", [] {
         // Ten levels, in ascending order with no gaps, so level n sits at index n - 1.
         // MakeOptionsSnapshot relies on this when it reaches for index 2 to change level 3.
         Json levels = Json::array();
         // The benefit is inactive on levels 1 and 2 and active from 3 to 10. "benefits" has to
         // stay an array, even with one entry, because the spec's `vipLevelLooks` appends a second
         // benefit to it.
         for (int i = 1; i <= 10; ++i) levels.push_back({{"levelId", i}, {"benefits", {{{"type", 1}, {"isActive", i > 2}}}}});
         return Json{{"levels", levels}};
       }},
      {"sale_slides", [] {
         return Json{{"template", Cdn("sales/{resolution}/{type}.png")},
                     {"sales", {{{"type", "coins"}, {"data", "30"}, {"title", "Coin sale"}}}}, {"delayTime", 5}};
       }},
      {"inventory_promo", [] { return Json{{"items", Json::array()}}; }},
      {"event_contest_multiple_offer", [] { return Json{{"title", "Event offers"}, {"description", "Packs of event currency"}, {"offersList", Json::array()}}; }},
      // Medals of both tabs and one slot of each type, as the medals routes serve them.
      {"achievement_medals", [] { return Json::parse(MedalsWorld::Default().Module().dump()); }},
      {"path_templates", [] {
         // One object per kind of picture, each with a "urlTemplate". MakeModule drops
         // "addressable" by name when it is given a content base, so that key must not be renamed
         // here alone.
         return Json{{"achievementMedalsPathTemplates", Template("medals/{size}/{resolution}/{type}_{level}.png")},
                     {"badgesPathTemplates", Template("badges/{resolution}/{id}.png")},
                     {"rateUsPathTemplates", Template("rate/{type}/{resolution}/{id}.png")},
                     {"chatTopicsPathTemplates", Template("topics/{resolution}/{id}.png")},
                     {"roomBackgrounds", Template("rooms/{resolution}/{type}_{id}.png")},
                     {"emoticons", Template("emoticons/{resolution}/{id}.png")},
                     {"dialogBackgrounds", Template("dialogs/{resolution}/{type}_{id}.png")},
                     {"mutualVorlAnimations", Template("mutual/{id}")},
                     {"addressable", Template("addressable/")},
                     {"moveCenterAnimations", Template("center/{id}")},
                     {"retroStoreLootBox", Template("retro/{resolution}/{id}.png")}};
       }},
      {"ratings", [] { return Json{{"topsByType", Json::array()}}; }},
      {"followers", [] { return Json{{"subscriptionDataPackSize", 50}}; }},
      {"profile_gifts_redesign", [] { return Json::object(); }},
      {"user_benefits", [] {
         // A background, a hat and a frame, each with the good it gives: their previews show its picture.
         const std::pair<const char*, const char*> goods[] = {{"backgrounds", "1"}, {"hats", "7"}, {"frames", "frame_offer_1"}};
         // Benefit types 1 to 3 pair with the goods by position, type i taking goods[i - 1]: type
         // 2 gives the hat "7". The list of goods therefore needs an entry for each type in the
         // loop. The hat and the frame are also among the goods MakeOptionsSnapshot adds to the
         // catalogue.
         Json benefits = Json::array();
         for (int i = 1; i <= 3; ++i)
           benefits.push_back({{"type", i}, {"isActive", true},
                               {"reward", {{"prizeReward", {{"goods", Json::array({{{"id", goods[i - 1].second}, {"type", goods[i - 1].first}, {"estimate", 0}}})}}}}}});
         return Json{{"benefits", benefits}};
       }},
      {"chat_image", [] { return Json{{"isEnabled", true}, {"cooldown", 30}, {"leagueLevel", 3}, {"isRoomButtonEnabled", true}}; }},
      {"hall_of_fame", [] { return Json{{"isShowTopInLoader", false}, {"usersTop", Json::array()}}; }},
      {"reply_messages", [] { return Json::object(); }},
      {"moderation", [] { return Json{{"bansTimeLeft", {{"image", 0}, {"message", 0}, {"name", 0}}}}; }},
      {"mini_games", [] { return Json{{"imgUrl", Cdn("minigames/{resolution}/{type}.png")}, {"miniGames", Json::array()}}; }},
      {"relationship", [] { return Json{{"faqUrl", "https://vorlroom.example/faq/relations"}}; }},
      {"voice_game", [] { return Json::object(); }},
      {"voice_game_sliders", [] {
         return Json{{"sliders", {{{"id", 1}, {"title", "Voice rooms"}, {"salePercent", "20"}}}},
                     {"template", Cdn("voice/{resolution}/{id}.png")}};
       }},
      {"fruit_roulette", [] {
         // These numbers are repeated in OffersWorld: the same slots 1 to 4 pay 2, 3, 5 and 10
         // times the bet there, and RouletteRounds is described with the same phases of 10, 5 and
         // 3 seconds. Change both sides together, or the client shows a payout or a countdown that
         // the sandbox's rounds do not keep.
         return Json{{"betInfoList", {{{"betAmount", 10}}, {{"betAmount", 50}}, {{"betAmount", 100}}}},
                     {"slotInfoList", {{{"id", 1}, {"fruitId", 1}, {"multiply", 2}}, {{"id", 2}, {"fruitId", 2}, {"multiply", 3}},
                                       {{"id", 3}, {"fruitId", 3}, {"multiply", 5}}, {{"id", 4}, {"fruitId", 4}, {"multiply", 10}}}},
                     {"timers", {{"bet", 10}, {"spin", 5}, {"result", 3}}},
                     {"faqList", {"Pick a fruit", "Win the jackpot"}}, {"jackpotGrandMinValue", 10000}, {"isShowNotifications", true},
                     {"isJackpotEnabled", true}, {"isShowJackpotNotifications", true}};
       }},
      {"remote_settings", [] { return Json{{"errorsLogging", true}, {"errorsLength", 400}, {"exceptionsTrace", true}}; }},
      {"redesign", [] { return Json{{"isCarromMainScene", false}}; }},
      {"voice_communication", [] { return Json{{"isVoiceInterfaceEnable", false}}; }},
      {"vip_subscription", [] { return Json{{"isTrialAvailable", true}, {"isNeedShowPromoDialog", true}, {"trialPeriod", 3}, {"subscriptionBenefits", {27, 26, 8, 34, 29}}}; }},
      // No e-mail or phone bound yet: the settings offer to bind both.
      {"auth", [] {
         return Json{{"confirmationReward", 20}, {"accountLossWarning", true}, {"logoutWarning", true},
                     {"email", {{"value", ""}, {"isConfirmed", false}}}, {"phone", {{"value", ""}, {"isConfirmed", false}}}};
       }},
      {"payment_shop", [] { return Json{{"offers", Json::array()}}; }},
      // Without an energy record neither of the story's modes is in force: `--story` serves one.
      {"save_the_girl", [] { return Json{{"photoPathTemplate", Cdn("stg/{size}/{resolution}/{id}.jpg")}}; }},
      {"truth_or_dare", [] {
         // The zoom template has a query after its ".png"; PointAtContentServer looks at the very
         // end of the string, finds neither ".gif" nor ".wav", and files it under images with the
         // query kept. Plain votes have ids 1 to 5 and competition votes 101 to 104, so the two
         // lists never share an id. The "matching" object is replaced whole when the spec brings
         // its own.
         return Json{{"imagesTemplate", Cdn("tod/{resolution}/{id}.png")},
                     {"activityIconsTemplate", Cdn("tod/icons/{resolution}/{id}.png")},
                     {"zoomAssociationImagesTemplate", Cdn("tod/zoom/{resolution}/{id}.png?w=400&h=400")},
                     {"competition", {{"rankTemplate", Cdn("tod/ranks/{size}/{resolution}/{id}.png")},
                                      {"rankList", Json::array({{{"id", "1"}, {"title", "Star"}, {"description", "The first place"}, {"rarityType", 2}, {"sortedId", 1}},
                                                                {{"id", "2"}, {"title", "Bold"}, {"description", "Among the first three"}, {"rarityType", 1}, {"sortedId", 2}}})}}},
                     {"matching", {{"isEnabled", true}, {"directMatchMessage", false}}},
                     {"voteInfo", {{"votes", Json::array({{{"id", 1}, {"count", 0}}, {{"id", 2}, {"count", 0}}, {{"id", 3}, {"count", 0}},
                                                          {{"id", 4}, {"count", 0}}, {{"id", 5}, {"count", 0}}})},
                                   {"competitionVotes", Json::array({{{"id", 101}, {"count", 0}}, {{"id", 102}, {"count", 0}},
                                                                     {{"id", 103}, {"count", 0}}, {{"id", 104}, {"count", 0}}})},
                                   {"templateUrl", Cdn("tod/votes/{resolution}/{id}.png")},
                                   {"chatLockTime", 0},
                                   {"isNeutralVoteEnabled", false}}}};
       }},
      {"user_presence", [] { return Json{{"onlineCheckDuration", 30}, {"allowedOnlineCheckScreens", {"LobbyScreen", "RoomScreen"}}}; }},
      {"masters", [] { return Json{{"roomHintAppearTime", 10}, {"roomHintAppearCount", 3}, {"lobbyHintAppearCount", 3}, {"showLobbyButton", true}}; }},
      {"dating", [] { return Json{{"canSkipUploadPhoto", true}}; }},
      {"dating_goals", [] { return Json{{"newCourtshipsAmount", 3}, {"isShowLobbyButton", true}, {"vorlesToUnlockAmount", 10}}; }},
      {"spy_game", [] { return Json{{"unbanTime", 0}}; }},
      {"multi_quests", [] { return Json{{"questGroups", Json::array()}, {"isDailyQuests", true}}; }},
      {"league_onboarding", [] { return Json{{"isOverrideRewardDialog", false}, {"leagueId", 1}, {"freeGifts", {101, 102}}}; }},
      {"vote", [] { return Json{{"votingList", Json::array()}}; }},
      {"win_streak", [] { return Json{{"endTime", 1'700'172'800}, {"status", 1}, {"previousTour", nullptr}}; }},
      {"room_music", [] {
         // The ".wav" ending matters: it is what sends this template to "content/audio/" when a
         // content base is set. The remaining count equals the daily maximum of 10, so the player
         // starts with the day's full allowance.
         return Json{{"videoPathTemplate", Cdn("music/room{roomId}.wav")}, {"maxVideosInQueuePerUser", 2}, {"maxVideosPerDay", 10},
                     {"maxVideosInQueue", 20}, {"remainingVideosTodayCount", 10}, {"isMusicEnabled", true},
                     {"categories", {{{"id", 1}, {"title", "Pop"}}, {{"id", 2}, {"title", "Rock"}}}}};
       }},
      {"room_settings", [] { return Json::object(); }},
      {"voice_record", [] { return Json{{"isEnabled", true}, {"maxDuration", 60}, {"recordLifeTime", 604800}}; }},
      {"game_onboarding", [] { return Json::object(); }},
      {"reward_track", [] {
         // Quests 301, 302 and 303 need 1, 2 and 3 stages. Their type 13 is the type of the one
         // quest group below, which is how they belong to it, and each pays 25 of product 76, the
         // product the first event collects.
         Json quests = Json::array();
         for (int i = 1; i <= 3; ++i)
           quests.push_back({{"id", 300 + i}, {"enabled", true}, {"reward_collected", false}, {"total_stages", i},
                             {"completed_stages", 0}, {"type", 13}, {"title", "Ocean task " + std::to_string(i)},
                             {"target_ui", "room"}, {"prize", {{"products", {{{"id", 76}, {"count", 25}}}}}}});
         // Two events with the same end but different targets: the first counts product 76, which
         // the quests pay out (3 * 25 = 75 for all three), and the second counts product 1004 and
         // arrives with a reward waiting.
         return Json{{"eventList", {{{"isEnabled", true}, {"type", 1}, {"finishTimestamp", 1'700'604'800}, {"targetProductId", 76},
                                     {"hasReward", false}, {"eventPopup", {{"closeDelay", 0}, {"isShowRequired", false}}}},
                                    {{"isEnabled", true}, {"type", 3}, {"finishTimestamp", 1'700'604'800}, {"targetProductId", 1004},
                                     {"hasReward", true}, {"eventPopup", {{"closeDelay", 0}, {"isShowRequired", false}}}}}},
                     {"questsConfig", {{"quests", quests},
                                       {"questGroups", {{{"type", 13}, {"title", "Ocean tasks"}, {"color", "#2E86DE"},
                                                         {"superPrize", {{"products", {{{"id", 1}, {"count", 100}}}}}}}}}}}};
       }},
      {"retro_store", [] {
         // A chest of past goods for crystals with its odds, and the season's chest whose goods the
         // server lists (the retro store routes sell both and name their prizes).
         Json general = Json::array({{{"id", "general_1"}, {"price", {{"id", 78}, {"count", 100}}}, {"type", 1}, {"name", "Retro chest"},
                                      {"description", "Goods of past seasons"},
                                      {"probabilities", Json::array({{{"groupName", "Bottles"}, {"percent", "70%"}},
                                                                     {{"groupName", "Frames"}, {"percent", "30%"}}})}}});
         // Both chests are priced in product 78, 100 for the general one and 300 for the season's.
         // This one carries no odds; its "isHaveLootBoxContent" flag stands where the general
         // chest has "probabilities".
         Json season = Json::array({{{"id", "season_1"}, {"price", {{"id", 78}, {"count", 300}}}, {"type", 2}, {"name", "Season chest"},
                                     {"description", "The season's own goods"}, {"isHaveLootBoxContent", true}}});
         return Json{{"lootBoxes", general}, {"seasonLootBoxes", season}, {"finishTimestamp", 1'700'172'800}, {"seasonTitle", "Retro season"}};
       }},
      {"extended_profile", [] {
         // The about-me editor with its questionnaire and three generations, and a catalogue of
         // more facts than the profile has slots, so a replacement always has a choice.
         Json constitutions = Json::array();
         // The loop below runs to a literal 4 and numbers the types from 1, so an added body type
         // needs the bound raised as well. The tones and facts that follow work the same way, with
         // bounds of 5 and 7.
         const char* bodies[] = {"Slender", "Average", "Athletic", "Dense"};
         for (int i = 0; i < 4; ++i) constitutions.push_back({{"type", i + 1}, {"text", bodies[i]}});
         Json tones = Json::array();
         const char* moods[] = {"Romantic", "Kind", "Confident", "Playful", "Epic"};
         for (int i = 0; i < 5; ++i) tones.push_back({{"type", i + 1}, {"text", moods[i]}});
         Json facts = Json::array();
         const std::pair<const char*, const char*> prompts[] = {
             {"My favourite dish", "Pierogi with cherries"}, {"On weekends I", "Climb and sleep late"},
             {"My hidden talent", "I can whistle any song"}, {"I'm afraid of", "Spiders"},
             {"The best trip of my life", "Lisbon by night train"}, {"I never say no to", "A board game"},
             {"My first concert", "A school band in the park"}};
         // Fact ids run from 1 to 7, in the order of the prompts. With three slots, four facts
         // remain when the profile is full.
         for (int i = 0; i < 7; ++i)
           facts.push_back({{"factId", i + 1}, {"factText", prompts[i].first}, {"exampleText", prompts[i].second}});
         // The attempts left equal the maximum, so the player starts with three generations. Both
         // editors pay product 1: 50 for the text about the player and 30 for the facts.
         return Json{{"aboutSettings", {{"isEnabled", true}, {"tones", tones}, {"constitutions", constitutions},
                                        {"maxCharSize", 500}, {"attemptsAmount", 3}, {"maxAttemptsAmount", 3},
                                        {"nextGenerationTs", 0}, {"reward", {{"id", 1}, {"count", 50}}}}},
                     {"factsSettings", {{"isEnabled", true}, {"reward", {{"id", 1}, {"count", 30}}}, {"facts", facts},
                                        {"slotsAmount", 3}}}};
       }},
  };
  // Returned by reference to the static, which lives until the program ends, so a caller may
  // iterate it without a copy.
  return table;
}

// Used for equality alone: OptionsGroupTag puts the result into the tag that a client stores and
// sends back, and a difference means the group is sent again.
std::string OptionsWorldHash(const std::string& text) {
  // FNV-1a: stable across runs, enough to tell contents apart.
  uint64_t h = 1469598103934665603ull;
  // Reading bytes as unsigned char matters for the emoji and Cyrillic texts: a signed char above
  // 127 would widen to a negative number and flip the upper 56 bits. The product wraps modulo
  // 2^64, which is well defined for an unsigned type.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  // Hex without padding, so a hash with leading zeros gives a shorter text. Compare the whole
  // string and do not count on a length of 16.
  std::ostringstream out;
  out << std::hex << h;
  return out.str();
}

// Points every address on the example content host at a sandbox's own content server.
void PointAtContentServer(Json& node, const std::string& base) {
  // Walks the tree in place: strings are tested, objects and arrays are descended into, and
  // numbers, booleans and nulls are left alone. Running it twice is harmless as long as `base`
  // does not itself begin with the content prefix, because a rewritten address no longer matches.
  // The snapshot depends on that, as its modules go through here twice.
  if (node.is_string()) {
    // A reference into the node itself, valid only until the node is assigned. The path is copied
    // out of it below for that reason, and `text` is not read after the assignment.
    const std::string& text = node.get_ref<const std::string&>();
    const std::string cdn = kCdn;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A text that merely mentions the address further in is left as it is.
    if (text.rfind(cdn, 0) != 0) return;
    const std::string path = text.substr(cdn.size());
    // The length check comes first so that the subtraction cannot wrap on a short path; a path
    // that is nothing but ".gif" does not count as a picture.
    const bool gif = path.size() > 4 && path.compare(path.size() - 4, 4, ".gif") == 0;
    const bool wav = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    // The bundle folder is tested before the endings, so a file under "bundles/" is a bundle
    // whatever its name ends in. What is neither bundle, gif nor wav falls to "image/", including
    // templates without an ending.
    const char* kind = path.rfind("bundles/", 0) == 0 ? "bundle/" : gif ? "gif/" : wav ? "audio/" : "image/";
    // `base` has to end in a slash, since none is added here. The path is kept in full after the
    // kind: "music/room{roomId}.wav" becomes base + "content/audio/music/room{roomId}.wav", and
    // "bundles/..." keeps its folder after "content/bundle/".
    node = base + "content/" + kind + path;
  } else if (node.is_structured()) {
    // Iterating an object this way yields its values, so keys are never rewritten.
    for (auto& child : node) PointAtContentServer(child, base);
  }
}

}  // namespace

// Looks the key up by a linear walk and builds that one module. An unknown key gives a null Json,
// which the caller has to test for before using it. An empty `contentBase` leaves the example
// addresses in place. The spec's changes are not applied here; MakeOptionsSnapshot makes them on
// the finished list.
Json MakeModule(const std::string& key, const std::string& contentBase) {
  for (const auto& [k, params] : ModuleTable()) {
    if (k != key) continue;
    // The payment page sells only in editions without a store: the world's is there but off, so
    // purchases go through the store.
    // The player is no master unless the world names padawans (MakeOptionsSnapshot). The event's
    // offers run only where a world asks for them (their dialog opens at start-up).
    // The voice game is the voice-chat edition's home: on only where a world asks for it.
    const bool off = k == "privacy_store" || k == "masters" || k == "event_contest_single_offer" || k == "event_contest_multiple_offer" ||
                     k == "voice_game";
    // The parameters are sent even when the module is off, so switching it on later takes no more
    // than setting "enabled", as MakeOptionsSnapshot does for "masters".
    Json module = {{"type", k}, {"enabled", !off}, {"parameters", params()}};
    if (!contentBase.empty()) {
      // The content groups' address is the deployment's: the sandbox's is http, which the client
      // would rightly refuse from the options.
      if (k == "path_templates") module["parameters"].erase("addressable");
      // Runs after the erase above, so the dropped address is never turned into a local one.
      PointAtContentServer(module, contentBase);
    }
    return module;
  }
  // Converts to a null Json, not to an empty object; the "api/modules" route skips such a result
  // by asking is_null().
  return nullptr;
}

// Goes back through MakeModule by name instead of calling the builders directly, so the full list
// and a single module asked for by key get the same enabled flags and the same address rewriting.
// The result keeps the table's order.
Json MakeModules(const std::string& contentBase) {
  Json modules = Json::array();
  for (const auto& entry : ModuleTable()) modules.push_back(MakeModule(entry.first, contentBase));
  return modules;
}

namespace {
// One value for the whole process, shared by every sandbox in it. It is atomic so that setting it
// while a pre-login request is being answered is not a data race.
std::atomic<int> preloginMinAge{16};
}

// Takes effect with the next pre-login answer, because MakePreloginData reads the value each time
// it is called. It stays set until changed again, so a test that alters it should put 16 back.
void SetPreloginMinAge(int years) { preloginMinAge = years; }
int PreloginMinAge() { return preloginMinAge.load(); }

// Called anew for each pre-login request by the handler that Install sets, and not cached the way
// the options answers are.
Json MakePreloginData() {
  Json help = Json::array();
  // The first tip has three languages and the second English alone, so a client running in Russian
  // or German finds no text of its own for the second and has to cope with that.
  help.push_back({{"en", "Spin the bottle and meet new people"}, {"ru", "Крути бутылочку"}, {"de", "Dreh die Flasche"}});
  help.push_back({{"en", "Gifts make friends"}});
  return {{"help_texts", help},
          {"tags", {"new_bank_b", "lobby_redesign"}},
          {"isMdLogin", false},
          {"isFastLogin", true},
          {"restoreLink", "https://vorlroom.example/restore"},
          {"adAuth", {"google"}},
          {"userForm", {{"minAge", PreloginMinAge()}}},
          {"questions", Json::object()}};
}

// Returned as plain nlohmann::json, not the ordered kind used in most of this code, which is why
// MakeOptionsSnapshot passes it through dump and parse before storing it. The levels are not in
// ascending order (20, 5, 12, 30), so a reader that needs them sorted must sort them.
nlohmann::json PassBestPrizes() {
  using J = nlohmann::json;
  // Wraps one good as a prize object: goods("7", "Hats") gives a "goods" array with the single
  // entry of id "7" and type "Hats". The level 20 prize is a bottle, which has its own key and so
  // does not use it.
  auto goods = [](const char* id, const char* type) { return J{{"goods", J::array({{{"id", id}, {"type", type}}})}}; };
  return {{"prizeList", J::array({{{"levelId", 20}, {"isPremium", true}, {"itemName", "Golden bottle"},
                                   {"premiumReward", {{"status", 0}, {"prizes", {{"bottles", J::array({3})}}}}}},
                                  {{"levelId", 5}, {"isPremium", false}, {"itemName", "Frame"},
                                   {"freeReward", {{"status", 0}, {"prizes", goods("4", "Frames")}}}},
                                  {{"levelId", 12}, {"isPremium", true}, {"itemName", "Frame"},
                                   {"premiumReward", {{"status", 0}, {"prizes", goods("5", "Frames")}}}},
                                  {{"levelId", 30}, {"isPremium", true}, {"itemName", "Hat"},
                                   {"premiumReward", {{"status", 0}, {"prizes", goods("7", "Hats")}}}}})}};
}

// Makes `count` tasks with ids from 1. A count of 0 or less gives an empty array rather than null,
// because the array is created before the loop.
Json UserTasks(int count) {
  // Each with its step and its coins, as the server words them.
  const std::pair<const char*, const char*> words[] = {
      {"Chat at the tables", "Send messages"}, {"Be generous", "Send gifts"}, {"Spin the bottle", "Play rounds"}, {"Make friends", "Add friends"}};
  Json tasks = Json::array();
  for (int i = 1; i <= count; ++i) {
    // The wording repeats after four tasks: task 5 gives (5 - 1) % 4 = 0 and is "Chat at the
    // tables" again. Taking the length from the array keeps the index in range if a row is added.
    const auto& [title, step] = words[(i - 1) % std::size(words)];
    // The prize climbs by ten and starts over after four: tasks 1 to 4 pay 20, 30, 40 and 50
    // coins, and task 5 pays 20. The first task cannot be cancelled, the others can. This cycle
    // has its own literal 4, separate from the wording's.
    tasks.push_back({{"taskId", i}, {"title", title}, {"inProgress", true}, {"isCanCancel", i > 1},
                     {"subtasks", {{{"paramId", "p"}, {"count", 1}, {"total", 3}, {"description", step}}}},
                     {"prizes", {{{"type", 1}, {"count", 20 + 10 * ((i - 1) % 4)}}}}});
  }
  return tasks;
}

// Works in stages whose order matters: the fixed settings, then the module list, then the spec's
// changes to single modules, then the list of disabled modules, and last the address rewriting
// over the whole document. The group headings match the lists in OptionsCacheGroups; a key added
// under a heading but not to its list is sent with every answer instead of being cached.
Json MakeOptionsSnapshot(const OptionsWorldSpec& spec) {
  Json o;
  // Group 0
  o["giftUrlTemplate"] = Cdn("gifts/{resolution}/{giftId}.png");
  o["bottleUrlPaths"] = {{"2x", Cdn("bottle/2x/{bottleId}.png")}, {"3x", Cdn("bottle/3x/{bottleId}.png")},
                         {"mdpi", Cdn("bottle/mdpi/{bottleId}.png")}, {"hdpi", Cdn("bottle/hdpi/{bottleId}.png")},
                         {"xhdpi", Cdn("bottle/xhdpi/{bottleId}.png")}};
  o["bottleId"] = 3;
  o["isPaymentEnabled"] = true;
  o["kickDelay"] = 30;
  o["kickPrice"] = 15;
  o["kickSavePrice"] = 20;
  o["productImageTemplate"] = Cdn("products/{productId}.png");
  o["ostrelProductImageTemplate"] = Cdn("products/{productId}_{sex}.{ext}.png");
  o["ostrelProductSizedImageTemplate"] = Cdn("products/{size}/{resolution}/{productId}.png");
  o["framesBundlesTemplate"] = Cdn("bundles/frame_{id}_{level-id}_{sex}_{language}_{resolution}");
  o["hatsBundlesTemplate"] = Cdn("bundles/hat_{id}_{type}_{sex}_{language}_{resolution}");
  o["roomAvatarEffectTemplate"] = "";
  o["vipSubscriptionsUrl"] = "https://vorlroom.example/vip";
  o["incrementChancesData"] = {10, 20, 40, 80, 160};
  o["change_room_countdown"] = 5;
  o["is_available_foreign_room"] = true;
  o["ban_photo_url"] = Cdn("ban.png");
  o["enableValueAddedTax"] = false;
  o["leagueCupUrlTemplates"] = {{"hdpi", Cdn("cups/hdpi/{leagueId}.png")}, {"xhdpi", Cdn("cups/xhdpi/{leagueId}.png")}};
  // The first push_back on the missing key turns null into an array. Ids start at 1, so league n
  // is at index n - 1, and index 5 below is league 6, with 600 points to enter, 900 to win and 600
  // coins as its prize.
  for (int i = 1; i <= 20; ++i)
    o["leagueConfig"].push_back({{"leagueId", i}, {"name", "League " + std::to_string(i)}, {"min_points", i * 100},
                                 {"name_gCase", "league " + std::to_string(i)}, {"name_short", "L" + std::to_string(i)},
                                 {"name_genitive", "league " + std::to_string(i)}, {"win_points", i * 150},
                                 {"isWinPointsProgress", true},
                                 {"prizes", {{"products", Json::array({{{"productId", 1}, {"count", i * 100}}})}}}});
  // League 6 also gives super prizes: a hat for an hour from receipt, an entry effect for two uses
  // and an exit effect for two hours.
  o["leagueConfig"][5]["prizes"]["goods"] = Json::array({{{"id", "7"}, {"type", "hats"}, {"estimate", 3600}}});
  // The two effects show both ways of ending: the entry effect has two uses, while the exit effect
  // has a use count of 0 and a duration of 7200 seconds.
  o["leagueConfig"][5]["prizes"]["effects"] = {
      {"room_enter_effect", Json::array({{{"effectId", 3}, {"countUsages", 2}, {"duration", 600}}})},
      {"room_exit_effect", Json::array({{{"effectId", 4}, {"countUsages", 0}, {"duration", 7200}}})}};
  o["clan_league"] = {{"leagues", {{{"league_id", 1}, {"name", "Iron"}, {"limit", 100}}}},
                      {"template", Cdn("clancups/{resolution}/{id}.png")}};
  // Keys are texts, "1" to "12", so this is an object; integer indexes would make an array. The
  // type comes from i % 5 + 1, so sectors 5 and 10 are of type 1, with counts of 50 and 100.
  // OffersWorld::coinSectors credits exactly those amounts for those sectors, and its sectorCount
  // is also 12, so the formula must not change alone.
  for (int i = 1; i <= 12; ++i)
    o["wheelConfig"][std::to_string(i)] = {{"id", i}, {"type", i % 5 + 1}, {"count", i * 10}, {"showInRoomChat", i % 3 == 0}};
  // The same two packs as the default OffersWorld::spinPacks, 1 spin for 100 and 5 for 450. A pack
  // changed here has to be changed there as well, since the purchase is settled from that map.
  o["wheelProduct"] = {{"code", "wheel"}, {"packs", {{{"count", 1}, {"cost", 100}}, {{"count", 5}, {"cost", 450}}}}};
  {
    const char* titles[] = {"Payments", "Gifts", "Rooms", "Account", "Bug report", "Leagues", "Clans", "Other"};
    // Subjects are numbered from 1 while the log flag follows the index from 0, so it is the odd
    // ids 1, 3, 5 and 7 that ask for the log file.
    for (int i = 0; i < 8; ++i)
      o["ticketSubjects"].push_back({{"subjectId", i + 1}, {"title", titles[i]}, {"isNeedSendLogFile", i % 2 == 0}});
  }
  o["leagueHelpRulesTemplate"] = "League rules";
  o["actionsLeagueHelpRulesTemplate"] = "Action rules";
  o["clanLeagueHelpRulesTemplate"] = "Clan league rules";
  o["giftSelfSendingFactor"] = 0.5;
  o["giftCollectionSelfSendingFactor"] = 0.25;
  // Kept in a variable of its own because the packs are used twice: as the bank's products here
  // and for the store's list of skus below.
  Json packs = Json::array();
  // Twelve packs, from coins_0 with 100 coins at 0.99 to coins_11 with 1200 coins at 11.99.
  for (int i = 0; i < 12; ++i)
    packs.push_back({{"price", 0.99 + i}, {"count", 100 * (i + 1)}, {"sku", "coins_" + std::to_string(i)}});
  o["products"] = {{"coins", {{"type", 1}, {"code", "coins"}, {"packs", packs}}},
                   // The super-VIP subscriptions the VIP screens sell ("count" is the VIP time in seconds), and
                   // the same products as the super-VIP sale (its window runs in this world) shows them.
                   {"super_vips",
                    {{{"sku", "vip_7"}, {"price", 4.99}, {"count", 7 * 86400}, {"discount", 0}},
                     {{"sku", "vip_30"}, {"price", 9.99}, {"count", 30 * 86400}, {"discount", 0}}}},
                   {"super_vips_discount",
                    {{{"sku", "vip_7"}, {"price", 4.99}, {"count", 7 * 86400}, {"discount", 0}},
                     {{"sku", "vip_30"}, {"price", 9.99}, {"count", 30 * 86400}, {"discount", 25}}}},
                   // The season pass's packs; the store prices them (SeasonRoutes.h names what they give).
                   {"vorl_pass_premium", {{"packs", {{{"sku", "vorl_pass_premium"}, {"levelCount", 0}, {"discount", 0}}}}}},
                   {"vorl_pass_level_count",
                    {{"packs", {{{"tier", 1}, {"sku", "vorl_pass_levels_5"}, {"count", 5}, {"isHit", false}, {"discount", 0}},
                                {{"tier", 2}, {"sku", "vorl_pass_levels_10"}, {"count", 10}, {"isHit", true}, {"discount", 20}}}}}}};
  o["is_vip_purchase_enabled"] = true;
  // The store lists every coin pack the bank sells, then the subscriptions.
  o["sku"] = Json::array();
  // Reading the skus back from the packs keeps the store's list in step with the bank: a pack
  // added above is listed without another edit.
  for (const auto& pack : packs) o["sku"].push_back(pack["sku"]);
  // The ordered Json keeps its members in a vector, so adding a new key to `o` during this loop
  // could invalidate the range being walked. "sku" was created above, so the push_back grows that
  // array without adding a key.
  for (const auto& vip : o["products"]["super_vips"]) o["sku"].push_back(vip["sku"]);
  // The league pass is sold as a magic box of its own.
  o["skuMagicbox"] = {"box_0", "box_1", "league_pass_6"};
  // Ten points with five coins each and a probability entry of 25. Having an entry does not make a
  // point available: "ad_points_available" further down names point_0, point_1 and the league
  // screen alone.
  for (int i = 0; i < 10; ++i) {
    o["ad_points"].push_back({{"point", "point_" + std::to_string(i)}, {"product", 1}, {"count", 5}});
    o["ad_points_probability"].push_back({{"point", "point_" + std::to_string(i)}, {"probability", 25}});
  }
  // The league screen's video.
  o["ad_points"].push_back({{"point", "league_screen"}, {"product", 1}, {"count", 15}});
  o["clan"] = {{"cost", 500}, {"max_capacity", 50}, {"min_name_length", 3}, {"max_name_length", 20}, {"max_description_length", 120}, {"icons", {1, 2, 3, 4, 5, 6, 7, 8}}, {"icon_template", Cdn("emblems/{id}.png")}};
  o["adult_age"] = 18;
  o["max_name_length"] = 24;
  o["commissions"] = {{"google_play", 30}, {"app_store", 30}, {"regions", {{{"id", "DE"}, {"percent", 19}}}}};

  // Group 1
  for (int i = 1; i <= spec.gifts; ++i)
    o["giftsList"].push_back({{"giftId", i}, {"cost", 5 + i % 50}, {"rating", 1}, {"points", 3},
                              {"isContestGift", i % 7 == 0}, {"group", i % 10 == 0 ? "hats" : "common"},
                              {"group_id", i % 20}});
  // Names a shop shows: each group and collection its own.
  static const char* const kGiftGroupNames[] = {"Popular", "VIP", "Flowers", "Sweets", "Toys", "Love", "Party", "Animals", "Drinks", "Music",
                                                "Sports", "Travel", "Fashion", "Seasons", "Jewels", "Games", "Food", "Cars", "Stars", "Surprises"};
  // The loops below use literal counts of 4 groups and 10 collections that match these arrays,
  // just as the 20 gift groups match theirs. Raising a bound without adding a name would read past
  // the end.
  static const char* const kCollectionGroupNames[] = {"Romance", "Adventure", "Treasures", "Friends"};
  static const char* const kCollectionNames[] = {"Roses", "Hearts", "Candy box", "Teddy bears", "Rings", "Balloons", "Sea shells", "Stars", "Coins", "Keys"};
  // Both sexes get the same 20 groups; the two entries differ in "sex" alone.
  for (int sex = 0; sex < 2; ++sex) {
    Json groups = Json::array();
    for (int g = 0; g < 20; ++g) {
      Json ids = Json::array();
      // Group g holds the gifts from g * 60 + 1 to g * 60 + 60, cut off at the spec's number of
      // gifts. With 100 gifts, group 0 has 1 to 60, group 1 has 61 to 100, and groups 2 to 19 are
      // sent with empty lists. Gifts above 1200 belong to no group here.
      for (int i = 1; i <= 60 && g * 60 + i <= spec.gifts; ++i) ids.push_back(g * 60 + i);
      // The second group holds the VIP gifts.
      groups.push_back({{"group", g == 1 ? std::string("special_premium") : "group_" + std::to_string(g)}, {"name", kGiftGroupNames[g]}, {"giftIds", ids}});
    }
    o["giftConfigByGroupAndSex"].push_back({{"sex", sex}, {"groups", groups}});
  }
  // Here the sex is the position in the outer array and not a field, so index 0 must stay sex 0.
  for (int sex = 0; sex < 2; ++sex) {
    Json groups = Json::array();
    for (int g = 0; g < 4; ++g) {
      Json collections = Json::array();
      for (int c = 0; c < 10; ++c) {
        Json gifts = Json::array();
        // Six neighbouring gifts per collection: collection 0 takes 1 to 6 and collection 9 takes
        // 55 to 60. The ids depend on neither the group nor the sex, nor on how many gifts the
        // spec asks for.
        for (int k = 1; k <= 6; ++k) gifts.push_back({{"gift_id", c * 6 + k}, {"count", 3}});
        // The id packs three numbers into one: sex 1, group 2, collection 3 gives 1203. It stays
        // unique while there are at most 100 collections a group and ten groups.
        collections.push_back({{"collection_id", sex * 1000 + g * 100 + c}, {"name", kCollectionNames[c]}, {"enable", true},
                               {"max_level", 15}, {"gifts", gifts}});
      }
      groups.push_back({{"group_id", g}, {"name", kCollectionGroupNames[g]}, {"collections", collections}});
    }
    o["giftCollections"].push_back(groups);
  }
  o["newbieGifts"] = {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
  Json effects = Json::array();
  // The same 40 effects serve as entry and exit effects, so an effect id alone does not say which
  // kind is meant; the key above it does.
  for (int i = 1; i <= 40; ++i)
    effects.push_back({{"effectId", i}, {"effectName", "Effect"}, {"countUsages", 10}, {"duration", 3600}, {"rarity", 2}, {"version", 1}});
  o["effects"] = {{"room_enter_effect", effects}, {"room_exit_effect", effects}, {"template", Cdn("fx/{size}/{type}_{id}.png")}};
  o["effectsEnabled"] = true;
  o["interactions_top_config"] = {{"cooldown_request", 60}, {"count", 10}};
  o["interaction_top_enabled"] = true;
  o["super_vip_enabled"] = true;
  // The 100 coins agree with the default OffersWorld::vipRewardCoins, which is what the reward
  // route credits.
  o["super_vip_config"] = {{"experiment_type", "svip"}, {"rewards", {{"products", {{{"id", 1}, {"count", 100}}}}}}};
  o["hide_opponents_info_enabled"] = false;
  // Off in the plain world. AddOffersToOptions is the call that turns the offers block on in a
  // finished snapshot.
  o["offers_block_enabled"] = false;
  o["offline_room_enabled"] = false;
  o["multi_gift_menu_enabled"] = true;

  // Group 2
  const char* kinds[] = {"frames", "hats", "icons", "badges", "bottles"};
  // With no inventory groups in the spec the key "inventory" is never created, which the loop over
  // the handed-out goods checks for.
  for (int g = 0; g < spec.inventoryGroups; ++g) {
    Json items = Json::array();
    // Ids are g * 1000 + i written as text, so group 2 starts at "2000" and a group can hold 1000
    // items before it runs into the next one's ids. The kind comes from the group, so the items of
    // one group are all frames, or all hats, and so on.
    for (int i = 0; i < spec.inventoryItems; ++i)
      items.push_back({{"id", std::to_string(g * 1000 + i)}, {"type", kinds[g % 5]}, {"rarity", i % 5},
                       {"split_sex", i % 2 == 0}, {"languages", {"en", "ru"}}});
    o["inventory"].push_back({{"type", g % 3}, {"template", Cdn("goods/{id}-{resolution}.png")}, {"items", items}});
  }
  // The goods this backend hands out itself (the value offer's set, a league prize, a box's frame,
  // the bags' icons) are in the catalogue too: a good a player is offered or owns has an entry. The
  // bags' hats 31 and 32 and the album's prize frame stay out: they are the goods without a
  // catalogue rarity.
  const std::pair<int, std::vector<const char*>> handedOut[] = {
      {0, {"frame_offer_1"}}, {1, {"7", "hat_offer_1"}}, {2, {"4", "15"}}};
  // The first number is the inventory group, chosen by its kind: 0 is frames, 1 is hats and 2 is
  // icons. The items below take their type from that same index, so moving a good to another group
  // also changes what it is.
  for (const auto& [g, ids] : handedOut) {
    // A small spec may have fewer than three groups, and then the goods of a missing group are
    // left out. The contains() test has to come first, because operator[] on a missing key would
    // add a null "inventory" to the document.
    if (!o.contains("inventory") || g >= static_cast<int>(o["inventory"].size())) continue;
    for (const char* id : ids)
      o["inventory"][g]["items"].push_back({{"id", id}, {"type", kinds[g % 5]}, {"rarity", 2}, {"split_sex", false},
                                            {"languages", Json::array({"en", "ru"})}});
  }
  o["contest_config"] = {{"contests", {{{"id", "c1"}, {"name", "Spring"}}}}, {"contest_image_url_template", Cdn("contests/{id}.png")}};
  o["translator_enabled"] = true;
  o["rarity"] = {{{"id", 1}, {"rarity", "common"}}, {{"id", 2}, {"rarity", "rare"}}};
  o["translator_lang"] = "en";

  // Group 3
  o["sales"] = {{"self_gift_sending_coefficient", 0.5}};
  // The sale's finish is counted by the server's clock, which runs with the wall clock.
  if (spec.coinsSale) o["sales"]["coin_sale"] = {{"finish_time", static_cast<long long>(std::time(nullptr)) + 86400}, {"percent", 30}};
  o["userTasks"] = UserTasks(spec.userTasks);
  o["userHasTasks"] = 1;
  // A spec with no boxes leaves the key out entirely instead of sending an empty array. The boxes
  // end an hour after the spec's server time, and box i is sold under the sku "box_" + i.
  for (int i = 0; i < spec.magicBoxes; ++i)
    o["magicBoxPacks"].push_back({{"id", i}, {"name", "Box"}, {"value", 30}, {"end_date", spec.serverTime + 3600},
                                  {"sku", "box_" + std::to_string(i)}, {"products", {{{"count", 3}, {"productId", 1}}}}});
  o["ad_points_available"] = {"point_0", "point_1", "league_screen"};
  // A small album: one set of five stickers, the set a sticker rush counts.
  o["albums"] = {{"name", "Summer"},
                 {"sticker_template", Cdn("stickers/{size}/{resolution}/{sticker_id}.png")},
                 {"actions", {{{"action_id", 1}, {"count", 3}, {"description", "Send {{number}} gifts"}},
                              {{"action_id", 2}, {"count", 5}, {"description", "Get {{number}} vorls"}},
                              {{"action_id", 3}, {"count", 2}, {"description", "Win {{number}} league games"}},
                              {{"action_id", 4}, {"count", 1}, {"description", "Open a magic box"}},
                              {{"action_id", 5}, {"count", 10}, {"description", "Chat {{number}} times in rooms"}}}},
                 {"collections", {{{"collection_id", 1}, {"name", "Ocean Friends"},
                                   {"stickers", {{{"id", 11}, {"name", "Crab"}}, {{"id", 12}, {"name", "Whale"}}, {{"id", 13}, {"name", "Octopus"}},
                                                 {{"id", 14}, {"name", "Seahorse"}}, {{"id", 15}, {"name", "Turtle"}}}}}}}};
  o["coins_bonus_sale"] = {{"bank_bonuses_icons", "icons"}};
  // The sticker rush ends two hours after the spec's server time. The cast comes before the
  // addition, so the sum is made in a signed 64-bit number.
  o["stickerBooster"] = InventoryWorld::StickerBooster(static_cast<int64_t>(spec.serverTime) + 7200);
  // Twenty experiments, with the player in the even-numbered ones: exp_0 is in and exp_1 is out,
  // though the player is a target of both.
  for (int i = 0; i < 20; ++i)
    o["experiments"]["exp_" + std::to_string(i)] = {{"in_experiment", i % 2 == 0}, {"is_target", true}};
  o["nice_offers_config"] = {{"nice_offers_active", {{{"type", "goldRush"}, {"finish_time", spec.serverTime + 3600}}}}};
  o["nice_offers_enabled"] = true;

  // No group
  o["leagueData"] = {{"leagueId", 4}, {"expire", 3600.5}, {"lastPlace", 12}, {"status", 1}};
  // None of the keys from "leagueData" down to "modules" is in a cache group, so they travel with
  // every answer, even when the client already holds the four groups. Values that must be current,
  // such as the server time and the free spin's countdown, belong here.
  o["leftTimeForFreeSpin"] = spec.freeSpinSeconds;
  o["wheelPeriodHours"] = 24;
  // Created before the conditions so that a world without promotions sends an empty array and not
  // a missing key. The names keep the order of the checks below.
  o["popups"] = Json::array();
  if (spec.leaguePromo) o["popups"].push_back("league");
  if (spec.progressPromos)
    for (const char* popup : {"NewLeagueLevelsUnlockedDialog", "clan_league", "vorl_pass_season_finished"})
      o["popups"].push_back(popup);
  if (spec.vipPromo) o["popups"].push_back("vip");
  if (spec.messageStickersPromo) o["popups"].push_back("message_stickers_promo");
  if (spec.vorlPromo) o["popups"].push_back("vorles");
  if (spec.passPromo) o["popups"].push_back("vorl_pass_promo");
  o["server_time"] = spec.serverTime;
  o["clan_league_state"] = {{"status", 1}};
  o["clan_league_rewards"] = Json::array();
  o["sit_down_to_friends"] = {{"enabled", true}};
  o["need_show_dialogs_icon"] = true;
  o["user"] = {{"created", spec.serverTime - 86400 * 30}};
  o["free_novice_products_enabled"] = false;
  o["dont_box_after_close_shop"] = false;
  o["leagueMinForSuperLeague"] = 10;
  o["modules"] = MakeModules(spec.contentBase);
  // Index 2 is level 3, the first level whose base benefit is active in the module table. The
  // extra benefit is appended, so the existing one stays.
  if (spec.vipLevelLooks)
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "vip_system")
        module["parameters"]["levels"][2]["benefits"].push_back({{"type", 7}, {"isActive", true}});
  for (auto& module : o["modules"]) {
    if (module.value("type", std::string()) != "vorl_pass") continue;
    // Without a positive `passEndsIn` the module keeps its constant end time, which is unrelated
    // to the spec's server time. With it, the season ends that many seconds after the server time.
    if (spec.passEndsIn > 0) module["parameters"]["seasonInfo"]["endTime"] = spec.serverTime + spec.passEndsIn;
    if (spec.passPremium) module["parameters"]["seasonInfo"]["premium"] = true;
    // Level 0 with 20 points puts the player before the first level. The same flag also turns off
    // "dating_routes" in a loop further down.
    if (spec.passFirstLevel) {
      module["parameters"]["seasonInfo"]["levelId"] = 0;
      module["parameters"]["seasonInfo"]["currentScore"] = 20;
    }
    if (spec.passBoughtBefore) module["parameters"]["finishInfo"]["isVorlPassPremiumBoughtEver"] = true;
    // Two things are needed together: the experiment's switch and the prizes the popup lists. The
    // dump and parse convert the plain Json into the ordered type of the snapshot.
    if (spec.passFullscreenPromo) {
      module["parameters"]["experimentInfo"] = {{"iteration51", {{"fullscreenPopup", true}}}};
      module["parameters"]["seasonInfo"]["bestPrizesInfo"] = Json::parse(PassBestPrizes().dump());
    }
  }
  // The dating routes hold the pass's own promotions back: a player who has just begun the season
  // plays without them.
  if (spec.passFirstLevel)
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "dating_routes") module["enabled"] = false;
  for (auto& module : o["modules"]) {
    const std::string type = module.value("type", std::string());
    if (spec.medalsPromo && type == "achievement_medals") module["parameters"]["isTutorialEnabled"] = true;
    // Replaces the empty parameters of "rewards" with two unclaimed results: third place in a
    // contest, paying kPendingContestCoins of product 1, and second place in a rating, giving a
    // medal. The medal comes from MedalsWorld, so it is the one that world awards.
    if (spec.pendingRewards && type == "rewards")
      module["parameters"] = {
          {"eventContest", {{"title", "Winter fair"}, {"id", 5}, {"place", 3},
                            {"prizes", {{"products", Json::array({{{"id", 1}, {"count", kPendingContestCoins}}})}}}}},
          {"ratings", {{"rewardsByType", Json::array({{{"type", 0},
                                                       {"ratingsRewardByInterval", Json::array({{{"interval", 1}, {"place", 2},
                                                                                                 {"medal", Json::parse(MedalsWorld::AwardedRatingMedal().dump())}}})}}})}}}};
  }
  if (spec.multiQuests)
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "multi_quests") {
        // Quest types 11 and 12 get the ids 711 and 712, and each type has a group of the same
        // number below, which is what ties a quest to its heading. The whole parameters object is
        // replaced, so anything wanted from the module table has to be repeated here.
        Json quests = Json::array();
        for (int type : {11, 12})
          quests.push_back({{"id", 700 + type}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 3},
                            {"completed_stages", 0}, {"type", type}, {"title", type == 11 ? "Spin the bottle 3 times" : "Answer 3 dares"},
                            {"target_ui", "room"}});
        module["parameters"] = {{"quests", quests},
                                {"questGroups", {{{"type", 11}, {"title", "Bottle room"}, {"color", "#2E8B57"}},
                                                 {{"type", 12}, {"title", "Truth or dare"}, {"color", "#C2185B"}}}},
                                {"isDailyQuests", true}};
      }
  if (!spec.padawans.empty())
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "masters") {
        // MakeModule sends "masters" disabled, so the tasks alone would not be enough; a world
        // that names padawans needs the switch as well.
        module["enabled"] = true;
        module["parameters"]["tasks_data"] = MastersQuests(spec);
      }
  // A null in the spec means "leave the module as it is". For the mini games, the hall of fame and
  // the payment shop a value replaces all the parameters, so it must be complete. For truth or
  // dare the values replace single keys and the rest of that module stays.
  if (!spec.miniGames.is_null())
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "mini_games") module["parameters"] = spec.miniGames;
  if (spec.carromMainScene)
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "redesign") module["parameters"]["isCarromMainScene"] = true;
  if (!spec.hallOfFame.is_null())
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "hall_of_fame") module["parameters"] = spec.hallOfFame;
  if (!spec.paymentShop.is_null())
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "payment_shop") module["parameters"] = spec.paymentShop;
  if (!spec.truthOrDareTasks.is_null())
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "truth_or_dare") module["parameters"]["tasks_data"] = spec.truthOrDareTasks;
  if (!spec.truthOrDareMatching.is_null())
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "truth_or_dare") module["parameters"]["matching"] = spec.truthOrDareMatching;
  if (spec.truthOrDareTutorialRound)
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "truth_or_dare") module["parameters"]["tutorialRoundEnabled"] = true;
  if (spec.truthOrDareIntro)
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "truth_or_dare") module["parameters"]["isNeedShowIntro"] = true;
  // This option works the other way round: the module table has the warning on, and the spec can
  // only take it away.
  if (!spec.accountLossWarning)
    for (auto& module : o["modules"])
      if (module.value("type", std::string()) == "auth") module["parameters"]["accountLossWarning"] = false;
  // Runs after all the changes above so that it has the last word: a world with padawans that also
  // lists "masters" here ends with the module off. A name that matches no module has no effect.
  for (auto& module : o["modules"])
    if (std::find(spec.disabledModules.begin(), spec.disabledModules.end(), module.value("type", std::string())) !=
        spec.disabledModules.end())
      module["enabled"] = false;
  // The modules were already rewritten when they were made; this pass catches the settings outside
  // them and whatever parameters the spec brought in since. Addresses already moved no longer
  // match and are left alone.
  if (!spec.contentBase.empty()) PointAtContentServer(o, spec.contentBase);
  return o;
}

// The position of a list is part of the exchange with the client: group g has the g-th tag in the
// header and bit g in the mask of omitted groups. Reordering the lists or adding a fifth therefore
// also touches the loops to 4 in Get and Install.
const std::vector<std::vector<std::string>>& OptionsCacheGroups() {
  static const std::vector<std::vector<std::string>> groups = {
      {"giftUrlTemplate", "bottleUrlPaths", "bottleId", "isPaymentEnabled", "kickDelay", "kickPrice", "kickSavePrice",
       "productImageTemplate", "ostrelProductImageTemplate", "ostrelProductSizedImageTemplate", "framesBundlesTemplate",
       "hatsBundlesTemplate", "roomAvatarEffectTemplate", "vipSubscriptionsUrl", "incrementChancesData",
       "change_room_countdown", "is_available_foreign_room", "ban_photo_url", "enableValueAddedTax",
       "leagueCupUrlTemplates", "leagueConfig", "clan_league", "wheelConfig", "wheelProduct", "ticketSubjects",
       "leagueHelpRulesTemplate", "actionsLeagueHelpRulesTemplate", "clanLeagueHelpRulesTemplate",
       "giftSelfSendingFactor", "giftCollectionSelfSendingFactor", "products", "is_vip_purchase_enabled", "sku",
       "skuMagicbox", "ad_points", "ad_points_probability", "clan", "adult_age", "max_name_length", "commissions"},
      {"giftsList", "giftConfigByGroupAndSex", "giftCollections", "newbieGifts", "effects", "effectsEnabled",
       "interactions_top_config", "interaction_top_enabled", "super_vip_enabled", "super_vip_config",
       "hide_opponents_info_enabled", "offers_block_enabled", "offline_room_enabled", "multi_gift_menu_enabled"},
      {"inventory", "contest_config", "translator_enabled", "rarity", "translator_lang"},
      {"sales", "userTasks", "userHasTasks", "magicBoxPacks", "ad_points_available", "albums", "coins_bonus_sale",
       "stickerBooster", "experiments", "nice_offers_config", "nice_offers_enabled"},
  };
  return groups;
}

// The keys are gathered in the order of the group's list, so the tag does not depend on where they
// stand in the snapshot, though the order inside each value does count. A key the snapshot lacks
// is skipped. The prefix keeps equal contents in different groups apart: group 2 gives "g2-" and
// the hash. A group outside 0 to 3 makes at() throw.
std::string OptionsGroupTag(const Json& snapshot, int group) {
  Json part = Json::object();
  for (const auto& key : OptionsCacheGroups().at(static_cast<size_t>(group)))
    if (auto it = snapshot.find(key); it != snapshot.end()) part[key] = *it;
  return "g" + std::to_string(group) + "-" + OptionsWorldHash(part.dump());
}

namespace {

// What the two option routes share. The handlers hold it through a shared_ptr, so it lives as long
// as one of them is installed.
struct OptionsState {
  std::unique_ptr<Json> snapshot;  // made on first use: most sandboxes never serve the options
  // Stays at its defaults when a ready snapshot is handed in, as SetOptionsSnapshot does. It is
  // not written after the routes are installed, so "api/modules" reads it without the mutex.
  OptionsWorldSpec spec;
  // One tag per cache group, in group order. Empty means not yet computed.
  std::vector<std::string> tags;
  // Answers by (omitted groups, MessagePack): the snapshot never changes once made, and a real
  // server answers from its own cache too, so the client's share of a load is what gets measured.
  std::mutex mutex;
  // The mask has four bits and the encoding two cases, so the map holds at most 32 answers.
  std::map<std::pair<unsigned, bool>, Answer> answers;
  // To be called with the mutex held, because it fills in both the snapshot and the tags. They are
  // checked separately, since a ready snapshot arrives with its tags still missing.
  const Json& Get() {
    if (!snapshot) snapshot = std::make_unique<Json>(MakeOptionsSnapshot(spec));
    if (tags.empty())
      for (int g = 0; g < 4; ++g) tags.push_back(OptionsGroupTag(*snapshot, g));
    return *snapshot;
  }
};

// Empty pieces are kept so that a position still names its group: "a||b" gives "a", "" and "b". An
// empty text gives no pieces at all, so a client that sends no tags matches no group.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(by, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// `withPrelogin`: also the plain pre-login answer. A replaced snapshot keeps the pre-login route
// that was installed before it (the run command's world signs the device account in there).
void Install(Sandbox& server, std::shared_ptr<OptionsState> state, bool withPrelogin) {
  if (withPrelogin)
    server.SetHandler("pre_login/get", [](const ReceivedRequest&) { return Answer::Envelope(MakePreloginData()); });
  // The handler owns a share of the state by value, so it remains usable after the installing
  // function has returned.
  server.SetHandler("api/SmartOptions/get", [state](const ReceivedRequest& request) {
    // Held until the answer is returned: it guards the first making of the snapshot and the map of
    // answers, and requests that arrive together wait instead of building the same document twice.
    std::lock_guard lock(state->mutex);
    // Has to come before the tags are read, since this call is what computes them.
    const Json& full = state->Get();
    const std::vector<std::string>& tags = state->tags;
    const std::vector<std::string> known = Split(request.Header("smartetag"), '|');
    unsigned omitted = 0;
    // Tags are compared by position. A client that sends fewer than four gets the remaining groups
    // in full, and extra ones are ignored. If groups 0 and 2 match, the mask is 1 + 4 = 5.
    for (int g = 0; g < 4 && g < static_cast<int>(known.size()); ++g)
      if (known[static_cast<size_t>(g)] == tags[static_cast<size_t>(g)]) omitted |= 1u << g;
    const Json json = request.Json();
    // The object test comes first because value() throws on anything that is not an object, such
    // as a request without a body.
    const bool packed = json.is_object() && json.value("msgpack", std::string()) == "enable";
    const auto key = std::make_pair(omitted, packed);
    if (auto it = state->answers.find(key); it != state->answers.end()) return it->second;
    // A copy, since the erasing below must not reach the shared snapshot that later answers are
    // made from.
    Json body = full;
    for (int g = 0; g < 4; ++g)
      if (omitted & (1u << g))
        for (const auto& name : OptionsCacheGroups()[static_cast<size_t>(g)]) body.erase(name);
    const nlohmann::json envelope = {{"response", nlohmann::json(body)}, {"status", Answer::DefaultStatus()}};
    Answer answer = packed ? Answer::MsgPack(envelope) : Answer::Json(envelope);
    // The header names all four tags, those of omitted groups too, joined by "|". The client can
    // store the line as it is and send it back with its next request.
    std::string header;
    for (const auto& t : tags) header += (header.empty() ? "" : "|") + t;
    answer.headers.emplace_back("smartetag", header);
    // Kept with its body held once: each request then gets the answer without a copy of its body.
    return state->answers.emplace(key, std::move(answer).Shared()).first->second;
  });
  // A feature's world installed before the options answers its own modules as they stand now (a
  // finished tour, a changed event): the generated modules must not replace its answer.
  if (server.HandlerFor("api/modules")) return;
  // Answers the modules a client names in "types", in the order asked. Entries that are not text
  // and names that are not in the table are dropped, and a body without a "types" array gets an
  // empty list. Each module is built from the table for that request, not taken from the snapshot.
  server.SetHandler("api/modules", [state](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    Json modules = Json::array();
    if (body.is_object() && body.contains("types") && body["types"].is_array())
      for (const auto& key : body["types"])
        if (key.is_string())
          if (Json module = MakeModule(key.get<std::string>(), state->spec.contentBase); !module.is_null())
            modules.push_back(module);
    return Answer::Envelope(nlohmann::json{{"modules", nlohmann::json(modules)}});
  });
}

}  // namespace

// Nothing is generated here: the snapshot is made when the first options request arrives. Install
// a feature that serves its own "api/modules" before this call, or the table's answer is the one
// set.
void InstallOptionsRoutes(Sandbox& server, OptionsWorldSpec spec) {
  auto state = std::make_shared<OptionsState>();
  state->spec = spec;
  Install(server, std::move(state), true);
}

// Starts from a new state, so no tag or cached answer of an earlier snapshot can be served for
// this one. The snapshot is sent as given: no content base is applied and no spec is consulted.
void SetOptionsSnapshot(Sandbox& server, Json snapshot) {
  auto state = std::make_shared<OptionsState>();
  state->snapshot = std::make_unique<Json>(std::move(snapshot));
  Install(server, std::move(state), false);
}

// Edits a snapshot before it is handed to SetOptionsSnapshot, which takes it over. The trial goes
// into "products", part of cache group 0, so that group's tag changes and a client holding the old
// one is sent the group again.
void AddVipTrialToOptions(nlohmann::ordered_json& snapshot) {
  snapshot["products"]["super_vip_trial"] = {{"sku", kVipTrialSku}, {"price", kVipTrialPrice}, {"count", kVipTrialSeconds}, {"discount", 0}};
  // The same trial while the world's super-VIP sale runs.
  snapshot["products"]["super_vip_trial_discount"] = snapshot["products"]["super_vip_trial"];
}

}  // namespace sandbox
