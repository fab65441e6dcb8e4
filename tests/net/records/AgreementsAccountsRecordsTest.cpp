/*
 * Checks, by means of tables, how request records are sent and how answers are read and written
 * back. A request row builds a record and compares it with one line of text: the method, the path
 * and then a query for GET or a JSON body for POST. A response row reads a JSON text, writes the
 * record out again and compares the two. The last test works on single answers, because it looks
 * at nested records and at a read that must fail.
 */
#include "net/records/AgreementsAccountsRecords.h"

#include "net/records/ShortProfile.h"
#include "net/records/CatalogueTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;
using namespace catalogue_test;

namespace {

using AgreementsAccountsRecords = CatalogueTest;

// A POST body can also carry the two properties requestName and httpMethod, and a record can hide
// either of them. The agreement request writes only its name, the medals request writes both, and
// the booster purchase writes neither. The GET rows show neither of them in the query. The bundle
// id comes first in every row, although no row sets it.
TEST_F(AgreementsAccountsRecords, RequestsTravelWithTheirPathMethodKeysAndHiddenProperties) {
  // A row without a lambda uses a request as its default constructor leaves it. The others fill in
  // members first or pass values to a constructor.
  RunRequestTable({
      Request<AgreementAcceptRequest>(
          "post hiding the method keeps only its name",
          R"(POST api/agreement/accept {"bundle_id":"test.bundle","requestName":"api/agreement/accept"})"),
      Request<TokenSendRequest>("get query", [] { TokenSendRequest r; r.token = "t1"; return r; },
                                "GET api/user/notificationToken?bundle_id=test.bundle&token=t1"),
      Request<AccountMergeRequest>(
          "plain link sends an empty choice", [] { return AccountMergeRequest("s1", "a1", "vk", ""); },
          "GET api/session/merge_account?bundle_id=test.bundle&mSocialId=s1&mAccessToken=a1&mPlatformId=vk&mSelected="),
      Request<UpdateAchievementsMedalsInSlotsRequest>(
          "medals travel as numbers, with both properties",
          [] {
            UpdateAchievementsMedalsInSlotsRequest r;
            // Enumerators are written as their numbers and in the order of the list: ring becomes
            // 1001 and buyCoins becomes 5.
            r.medals = {MedalTypes::ring, MedalTypes::buyCoins};
            return r;
          },
          R"(POST api/medals/updateSlots {"bundle_id":"test.bundle","medals":[1001,5],"requestName":"api/medals/updateSlots","httpMethod":1})"),
      Request<BuyStickersBoosterRequest>("hiding both leaves the bundle id alone",
                                         R"(POST api/sticker/buy_booster {"bundle_id":"test.bundle"})"),
      Request<ExchangeAlbumStickersRequest>(
          "renamed key", [] { ExchangeAlbumStickersRequest r; r.collectionId = 12; return r; },
          R"(POST api/sticker/exchange {"bundle_id":"test.bundle","collection_id":12})"),
      Request<AuthRequest>(
          "constructor stores login and password", [] { return AuthRequest("a@b.c", "pw"); },
          R"(POST api/session/auth {"bundle_id":"test.bundle","socialId":"a@b.c","password":"pw","requestName":"api/session/auth","httpMethod":1})"),
      Request<GetUserProfilesRequest>(
          "device accounts lookup",
          [] {
            GetUserProfilesRequest r;
            // Unlike the medals above, the platform is sent as the enumerator's name. The member
            // holds text, so the conversion has to be made here, by the caller.
            r.platform = Records::EnumText(SocnetType::MobileDevice);
            r.adId = "ad";
            r.mdId = "md";
            r.appsflyerId = "af";
            return r;
          },
          "GET api/session/getUserProfiles?bundle_id=test.bundle&platform=MobileDevice&adId=ad&mdId=md&appsflyerId=af"),
      Request<SupportRequest>(
          "support keys",
          [] {
            SupportRequest r;
            r.email = "e";
            r.text = "t";
            // The wire keys differ from the member names from here on: deviceInfo travels as
            // device_info, osInfo as os_info and appVersion as app_version. Renaming a member must
            // not change its key.
            r.deviceInfo = "d";
            r.osInfo = "o";
            r.appVersion = "1.2";
            return r;
          },
          R"(POST api/support/sendSupportRequest {"bundle_id":"test.bundle","email":"e","text":"t","device_info":"d","os_info":"o","app_version":"1.2","requestName":"api/support/sendSupportRequest","httpMethod":1})"),
      Request<SetRemarketingRefRequest>(
          "remarketing reference",
          [] {
            SetRemarketingRefRequest r;
            // These three keys are spelled exactly like their members, without the underscores
            // used by the support request.
            r.refQuery = "q";
            r.refUrl = "u";
            r.refTargetUrl = "t";
            return r;
          },
          R"(POST api/advertisement/setRemarketingRef {"bundle_id":"test.bundle","refQuery":"q","refUrl":"u","refTargetUrl":"t","requestName":"api/advertisement/setRemarketingRef","httpMethod":1})"),
  });
}

// With one JSON text, a row expects the record to be written back just as it was read. A second
// text gives the expected output where the two differ: the booster answer gains null flags, and an
// empty support answer gains success false and an empty error.
TEST_F(AgreementsAccountsRecords, ResponsesReadTheirKeysAndWriteThemBack) {
  // The Base value tells which common members an answer has. Base::Success rows carry success, and
  // Base::Error rows carry success and an error text. The sticker exchange is Base::None although
  // it has both keys, and its error is a bool there. The count 18446744073709551615 is the largest
  // unsigned 64-bit number, which a reader going through double would round.
  RunResponseTable({
      Response<AccountMergeResponse>("merge result by name", Base::None, R"({"result":"conflict"})"),
      Response<AchievementsTutorialCompleteResponse>("success only", Base::Success, R"({"success":true})"),
      Response<UpdateAchievementsMedalsInSlotsResponse>("medals", Base::Success,
                                                        R"({"success":true,"medals":[1,1001]})"),
      Response<CheckAdsRewardResponse>("nested result", Base::None,
                                       R"({"result":{"product":14,"count":18446744073709551615}})"),
      Response<SetRemarketingRefResponse>("no magic box", Base::None, R"({"magicBoxData":null})"),
      Response<AlbumsGetConfigResponse>(
          "album configuration", Base::None,
          R"({"albums":{"collections":[{"collection_id":3,"name":"Sea","stickers":[{"id":31,"name":"Crab"}],"prizes":{"products":[{"count":100,"product":1}],"goods":[{"type":"frame","item_id":"f","frame_level":2}]}}],"actions":[{"action_id":1,"count":3,"description":"Send {{number}} gifts"}],"sticker_template":"s","album_template":"a","promo":{"title":"T","promo_description":"D","promo_image":"I"},"action_template":"c","name":"Summer","help_url":"h","end_date":1700000000,"remain_time":3600,"timer_enabled":true,"vorl_pass_collection_id":3}})"),
      // A paid answer: its flags, absent here, are written back as none.
      Response<BuyStickersBoosterResponse>("booster and received stickers", Base::None,
                                           R"({"stickerBooster":{"stickers_ranges":[{"rarity":"rare","stickers":[5,6]}],"coins":50,"timeout":1700000000},"received":[{"rarity":"rare","id":5}]})",
                                           R"({"success":null,"result":null,"stickerBooster":{"stickers_ranges":[{"rarity":"rare","stickers":[5,6]}],"coins":50,"timeout":1700000000},"received":[{"rarity":"rare","id":5}]})"),
      Response<ExchangeAlbumStickersResponse>(
          "flags the sender judges", Base::None,
          R"({"success":false,"error":true,"collections":[{"collection_id":1,"stickers":[{"sticker_id":4,"count":2}]}],"new_config":[{"collection_id":2,"name":"Sea","stickers":[{"id":21,"name":"Crab"}],"prizes":{"products":[],"goods":[]}}],"offer_pack":"sku.1"})"),
      Response<GetAlbumStikersResponse>("actions and collections", Base::None,
                                        R"({"actions":[{"action_id":1,"count":3,"description":"Open a pack"}],"collections":[],"offer_pack":"p"})"),
      Response<AuthResponse>("token", Base::None, R"({"accessToken":"tok"})"),
      Response<ChangePasswordResponse>("error base", Base::Error, R"({"success":true,"error":""})"),
      Response<ConfirmRegistrationResponse>("timeout and fatal", Base::Error,
                                            R"({"success":false,"error":"bad code","timeout":30,"isFatal":true})"),
      Response<PasswordRecoveryCodeResponse>("login kind", Base::Error,
                                             R"({"success":true,"error":"","timeout":60,"isFatal":false,"type":2})"),
      Response<SaveLoginDataResponse>("save login", Base::Error,
                                      R"({"success":true,"error":"","timeout":1,"type":1,"isNeedConfirm":true})"),
      Response<PasswordRecoveryResponse>("recovery token", Base::Error,
                                         R"({"success":true,"error":"","accessToken":"x"})"),
      Response<SupportResponse>("missing keys keep defaults", Base::Error, R"({})",
                                R"({"success":false,"error":""})"),
  });
}

TEST_F(AgreementsAccountsRecords, DeviceAccountsCarryFullCards) {
  // The {leagueId} part of the template is ordinary text to the reader and stays as it is; it is
  // not filled in from the user's league.
  auto answer = ReadAnswer<GetUserProfilesResponse>(
      R"({"cupTemplate":"cup/{leagueId}.png","users":[{"profile":{"userId":7,"firstName":"Ann","sex":0},
      "socialId":"s","accessToken":"a","leagueName":"Gold","leagueId":4294967295}]})");
  EXPECT_EQ(answer.cupTemplate, "cup/{leagueId}.png");
  // The size and the profile are asserted, not just expected, because the lines below index the
  // list and follow the pointer.
  ASSERT_EQ(answer.users.size(), 1u);
  ASSERT_TRUE(answer.users[0].profile);
  EXPECT_EQ(answer.users[0].profile->userId, 7u);
  // 4294967295 is 2^32 - 1, the largest value that fits an unsigned 32-bit id. A signed type would
  // not hold it.
  EXPECT_EQ(answer.users[0].leagueId, 4294967295u);

  // This read goes straight to ReadJson, so that the test can examine the failure and its message.
  std::string error;
  GetUserProfilesResponse tooBig;
  // 4294967296 is one more than the largest id accepted above. It has to be reported as an error,
  // because cutting it to 32 bits would silently turn it into league 0.
  EXPECT_FALSE(Records::ReadJson(R"({"users":[{"leagueId":4294967296}]})", tooBig, error));
  // A failed read must also say why; the wording is left open here.
  EXPECT_FALSE(error.empty());
}

}  // namespace
