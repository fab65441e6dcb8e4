/*
 * Checks the wire form of the pet, rating, profile text and pre-login records, and the choice of a
 * help text by language. Requests are filled first, turned into their sent form by Send and
 * compared in a table of path, method, expected keys and hidden keys. Answers are parsed by Read
 * and then judged by predicates. The help text test also changes the process-wide culture and
 * localization data, so its steps depend on their order and it resets both.
 */
#include <gtest/gtest.h>

#include "core/utils/text/LocalizationData.h"
#include "engine/device/Culture.h"
#include "net/records/PetRequestsRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "support/TestSupport.h"
#include "RecordTableSupport.h"

using namespace Vorl::Network;
using namespace recordtest;

namespace {

// A row lists the keys that must be sent with their values, and then the keys that must not
// appear. The second list matters where a request hides requestName, httpMethod or both, and where
// a member is sent under another key.
TEST(PetsPreloginRecords, RequestsTravelWithTheirPathsMethodsAndKeys) {
  PetBuyFeedRequest buyFeed;
  buyFeed.type = 3;
  PetGetCoinsRequest coins;
  // Enumerators travel as numbers, so the row expects popupType 2 and not the name.
  coins.popupType = Vorl::Config::PetPopupTypes::conversion;
  PetGetUserLocationRequest location;
  // The largest unsigned 64-bit value. It would turn into -1 as a signed number and lose digits as
  // a double, so the row shows that the id keeps its full range.
  location.userId = 18446744073709551615ull;
  PetMergeRequest merge;
  merge.petId = "a";
  merge.secondPetId = "b";
  PreloginDataRequest prelogin;
  // Sent as device_id, and adId as ad_id. The row also lists deviceId and adId as forbidden keys,
  // so sending both spellings would fail.
  prelogin.deviceId = "dev-1";
  prelogin.adId = "ad-1";
  prelogin.clientVersionName = "2.1";
  prelogin.clientEngine = "ostrel";
  prelogin.lang = "en";
  GenerateAboutRequest generate;
  generate.tone = "romantic";
  // useSex is not set, yet the row expects it as false: switches that are off are sent too.
  generate.useAge = true;
  SaveProfileFactsRequest facts;
  // The values are, in order, factId 4, slotId 1 and the answer. The list arrives as an array of
  // objects, even for a single fact.
  facts.facts = {FactData{4, 1, "Chess"}};
  ProfileSettingChangedRequest setting;
  setting.groupId = 2;
  setting.settingId = 21;
  // The setting's value is text, so it must travel as the string "true" and not as a boolean.
  setting.value = "true";

  // Requests built in place, such as PetSetTutorialStepRequest{}, show what an untouched record
  // sends. Its stepId goes out as 0 and is not left out.
  const std::vector<RequestCase> cases = {
      {"buy food hides both", Send(buyFeed), "api/collectionPets/buyFeed", HTTPMethod::Post, {{"type", 3}},
       {"requestName", "httpMethod"}},
      {"developer command is a GET", Send(PetAddPetsRequest{}), "api/collectionPets/addPets", HTTPMethod::Get, {}, {}},
      {"tutorial completion", Send(PetsCompleteTutorialRequest{}), "api/tutorial/petsCompleteTutorial",
       HTTPMethod::Post, {}, {"requestName", "httpMethod"}},
      {"popup type as its number", Send(coins), "api/collectionPets/giveMoney", HTTPMethod::Post, {{"popupType", 2}},
       {}},
      {"pet list", Send(PetGetListRequest{}), "api/collectionPets/list", HTTPMethod::Get, {}, {}},
      {"64-bit player id", Send(location), "api/collectionPets/getLocation", HTTPMethod::Post,
       {{"userId", 18446744073709551615ull}}, {}},
      {"merge", Send(merge), "api/collectionPets/merge", HTTPMethod::Post, {{"petId", "a"}, {"secondPetId", "b"}}, {}},
      {"tutorial step", Send(PetSetTutorialStepRequest{}), "api/tutorial/petsTutorialStep", HTTPMethod::Post,
       {{"stepId", 0}}, {}},
      {"ratings", Send(RatingsGetTopRequest{}), "api/ratings/getTops", HTTPMethod::Post, {}, {"requestName"}},
      {"pre-login data hides neither", Send(prelogin), "pre_login/get", HTTPMethod::Post,
       {{"device_id", "dev-1"}, {"ad_id", "ad-1"}, {"clientVersionName", "2.1"}, {"clientEngine", "ostrel"},
        {"lang", "en"}, {"requestName", "pre_login/get"}, {"httpMethod", 1}},
       {"deviceId", "adId"}},
      {"about generation", Send(generate), "api/profile/aboutGenerate", HTTPMethod::Post,
       {{"tone", "romantic"}, {"useAge", true}, {"useSex", false}}, {"requestName", "httpMethod"}},
      {"about skip", Send(AboutCancelRequest{}), "api/profile/aboutSkip", HTTPMethod::Post, {}, {"httpMethod"}},
      {"facts as a list", Send(facts), "api/profile/factsSave", HTTPMethod::Post,
       {{"facts", Json::array({{{"factId", 4}, {"slotId", 1}, {"factAnswer", "Chess"}}})}}, {}},
      {"setting hides only the method", Send(setting), "api/settings/save", HTTPMethod::Post,
       {{"groupId", 2}, {"settingId", 21}, {"value", "true"}, {"requestName", "api/settings/save"}}, {"httpMethod"}},
  };
  CheckRequests(cases);
  // Every request carries the bundle id.
  EXPECT_TRUE(Send(buyFeed).body.contains("bundle_id"));
  // A GET carries the bundle id among its query fields, while the POST above has it in the body.
  EXPECT_EQ(Send(PetGetListRequest{}).fields.count("bundle_id"), 1u);
}

// The answers are parsed before the table is built, and the predicates hold references to them, so
// these locals must live until CheckResponses has run.
TEST(PetsPreloginRecords, AnswersReadTheirKeys) {
  // The member pets reads from the key success. The input also has a pets key with two entries, so
  // a size of 1 shows which one was used.
  const auto rewarded = Read<PetRewardedResponse>(R"({"success":[{"id":"p1","rarity":3,"level":2}],"pets":[{}, {}]})");
  // The second slot has just an id, which checks that a slot without a pet leaves the pet absent
  // and doesn't create an empty one.
  const auto location = Read<PetGetUserLocationResponse>(R"({"type":2,"currentLocationId":"l1","locations":[
      {"id":"l1","floors":[{"id":"f1","background":"bg","slots":[{"id":"s1","type":1,
        "pet":{"id":"p9","isTemporary":true,"deadTime":1700000000,
               "production":{"maxTickAmount":4,"nextTick":0,"products":[{"id":57,"count":3}],"petBox":{"type":2,"count":1}}}},
        {"id":"s2"}]}]}]})");
  // 0.25 has an exact binary form, so comparing the float with == further down is reliable.
  const auto storage = Read<PetGetStorageResponse>(R"({"petStorage":{"multiplier":3,"availablePercent":0.25}})");
  const auto top = Read<PetGetTopResponse>(R"({"top":[{"score":10,"rank":1,"user":{"userId":5}}]})");
  // helpText reads from help_texts. The two empty objects under helpText are there to be ignored,
  // and a size of 1 proves it. The dating settings come from the questions key in the same way.
  const auto prelogin = Read<PreloginDataResponse>(R"({"help_texts":[{"en":"Hi","ru":"Privet"}],"tags":["exp_a"],
      "isFastLogin":true,"restoreLink":"r","adAuth":["vk"],"userForm":{"minAge":16},
      "questions":{"singleButtonPages":{"steps":[]}},"helpText":[{},{}]})");
  const auto generated = Read<GenerateAboutResponse>(R"({"success":false,"error":"limit","attempts":0,
      "nextGenerationTs":1700000000,"errorCode":3})");
  const auto ratings = Read<RatingsGetTopResponse>(R"({"topsByType":[{"type":2,"topsByInterval":[{"interval":1,
      "users":[{"place":1,"points":900,"profile":{"userId":8},"medal":{"medalType":13,"stageName":"Gold"}}],
      "meUser":{"place":40}}]}]})");

  const std::vector<ResponseCase> cases = {
      {"rewarded pets come under success",
       [&] { return rewarded.pets.size() == 1 && rewarded.pets[0].rarity == Vorl::Config::PetRarityTypes::rare; }},
      {"location with floors, slots and pets",
       [&] {
         // The pet is reached through three nested lists, and at() throws if one of them is too
         // short. Rarity, product and box types are plain numbers on the wire, and product 57
         // reads as Food.
         const auto& slots = location.locations.at(0).floors.at(0).slots;
         return location.type == 2 && slots.size() == 2 && slots[0].pet && !slots[1].pet &&
                slots[0].pet->production->petBox->type == 2 &&
                slots[0].pet->production->products.at(0).id == Vorl::ProductType::Food && slots[0].pet->isTemporary;
       }},
      {"storage", [&] { return storage.petStorage->multiplier == 3 && storage.petStorage->availablePercent == 0.25f; }},
      {"pets top", [&] { return top.top.at(0).user && top.top.at(0).user->userId == 5u; }},
      {"pre-login texts, flags and form",
       [&] {
         // Spanish is missing from the input, so es must be unset, which is different from an
         // empty text.
         return prelogin.helpText.size() == 1 && prelogin.helpText[0].ru == "Privet" && !prelogin.helpText[0].es &&
                prelogin.isFastLogin && !prelogin.isMdLogin && prelogin.userForm->minAge == 16 &&
                prelogin.adAuth == std::vector<std::string>{"vk"};
       }},
      {"dating first run under questions",
       [&] { return prelogin.datingAppConfig && prelogin.datingAppConfig->singleButtonPages && prelogin.datingAppConfig->singleButtonPages->steps.empty(); }},
      {"generation error and code",
       [&] { return generated.error == "limit" && generated.errorCode == 3 && generated.nextGenerationTs == 1700000000u; }},
      {"ratings by type and interval",
       [&] {
         // Type 2 reads as PurchaseCoins and interval 1 as Week. The medal's name comes from
         // stageName, and the player's own entry is read apart from the users list.
         const auto& byInterval = ratings.topsByType.at(0).topsByInterval.at(0);
         return ratings.topsByType[0].type == Vorl::Config::RatingTopType::PurchaseCoins &&
                byInterval.interval == Vorl::Config::RatingTopInterval::Week &&
                byInterval.users.at(0).medal->currentStageName == "Gold" && byInterval.meUser->place == 40;
       }},
  };
  CheckResponses(cases);

  // A developer command's answer is read into the request's own record.
  const auto echo = Read<PetAddFoodRequest>(R"({"bundle_id":"x","success":true})");
  EXPECT_EQ(echo.bundleId, "x");
}

// The lookup separates two kinds of missing text. A language that HelpTexts has no member for
// falls back to English, while one it knows but has no text for gives no value.
TEST(PetsPreloginRecords, HelpTextsPickTheDeviceLanguage) {
  HelpTexts texts = Read<HelpTexts>(R"({"en":"Loading","de":"Laden","pt":"Carregando","sr":"Ucitavanje","ru":""})");
  // expected is optional so that an empty text and no text at all stay different results.
  struct Case {
    const char* language;
    std::optional<std::string> expected;
  };
  // Regions and scripts are cut off, so pt_BR gives the pt text and sr-Latn the sr one. Croatian
  // shares the Serbian text. Japanese and an empty language fall back to English, but es has a
  // member that was not sent and therefore gives nullopt, not "Loading".
  for (const auto& c : std::vector<Case>{{"de", "Laden"},
                                         {"pt_BR", "Carregando"},
                                         {"hr", "Ucitavanje"},
                                         {"sr-Latn", "Ucitavanje"},
                                         {"ru", ""},  // empty is returned unchanged
                                         {"ja_JP", "Loading"},
                                         {"", "Loading"},
                                         {"es", std::nullopt}}) {
    EXPECT_EQ(texts.GetLocalizedHelpText(c.language), c.expected) << c.language;
  }
  // With English gone, an unsupported language has nothing to fall back to.
  texts.en.reset();
  EXPECT_EQ(texts.GetLocalizedHelpText("ja"), std::nullopt);

  // The call without an argument takes the language from the device culture, here de_DE, which
  // leads to the de text. The culture is global, so it is cleared again right after the check.
  engine::Culture::SetForTests("de_DE");
  EXPECT_EQ(Read<HelpTexts>(R"({"en":"Loading","de":"Laden"})").GetLocalizedHelpText(), "Laden");
  engine::Culture::SetForTests("");

  // This type fills each of the twenty languages with an empty text, so the lookup returns "" and
  // not nullopt.
  const HelpTexts none(HelpTextType::None);
  for (const char* language : {"ru", "en", "es", "tr", "de", "pt", "pl", "fr", "it", "th", "vi", "ms", "ar", "ro", "sr",
                               "cs", "sk", "hu", "bg", "zh"})
    EXPECT_EQ(none.GetLocalizedHelpText(language), "") << language;
  // Has to run before the strings are loaded below, because it expects the built-in English text,
  // even for Bulgarian.
  EXPECT_EQ(HelpTexts(HelpTextType::DownloadResources).GetLocalizedHelpText("bg"), "Loading... Please wait");
  // Once this string is loaded it replaces the built-in text whatever language is asked for, so
  // Thai gets "Lade..." too. A new HelpTexts is built afterwards to pick it up.
  Vorl::LocalizationData::instance().LoadStrings({{"ostrel_loading_help_text", "Lade..."}});
  EXPECT_EQ(HelpTexts(HelpTextType::DownloadResources).GetLocalizedHelpText("th"), "Lade...");
  // Drops the shared instance so that the loaded string doesn't reach tests that run later in the
  // same process.
  Vorl::LocalizationData::SetInstance(nullptr);
}

}  // namespace
