#include <gtest/gtest.h>

#include <thread>

#include "auth/AuthTestSupport.h"
#include "auth/providers/AppleSocialNetwork.h"
#include "auth/providers/CredentialPrefs.h"
#include "auth/providers/FacebookSocialNetwork.h"
#include "auth/providers/GoogleSocialNetwork.h"
#include "auth/providers/OdnoklassnikiSocialNetwork.h"
#include "auth/providers/VkontakteSocialNetwork.h"
#include "data/player/PlayerStats.h"

namespace {

using namespace auth_test;
using Merovint::Socnet::CredentialPrefs;
using Merovint::Socnet::Gender;
using Merovint::Socnet::PhotoAlbumsState;
using Merovint::Socnet::SocnetType;
using platform::SdkOutcome;

class SocialProvidersTest : public AuthTest {
 protected:
  ProgressStatePtr Login(SocnetType type) {
    return Run<ProgressState>([this, type](ProgressStatePtr s) { return facade->LoginAsync(type, s); });
  }
};

// ---- Google: the result arrives on a worker thread

TEST_F(SocialProvidersTest, GoogleSignInCompletesOnTheMainThreadFromTheWorkersResult) {
  vorltest::LogCapture log;
  platform::GoogleSignIn::script().account.photoUrl.reset();
  auto state = Login(SocnetType::Google);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
  const auto me = *facade->meUser();
  EXPECT_EQ(me.socialId, "google-user-1");
  EXPECT_EQ(me.tokenId, "google-id-token");
  EXPECT_EQ(me.name, "Ann Lee");
  EXPECT_EQ(me.surname, "Lee");
  EXPECT_EQ(me.avatarUrl, "");
  EXPECT_EQ(me.age, 20);
  EXPECT_EQ(me.sex, Gender::Male);
  EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::Google);
  // The account's personal data stays out of the log.
  EXPECT_FALSE(log.Contains("ann@example.invalid"));
  EXPECT_FALSE(log.Contains("google-user-1"));
  EXPECT_FALSE(log.Contains("google-id-token"));
}

TEST_F(SocialProvidersTest, GoogleCancelAndFaultBothReadAsCancelled) {
  struct Case {
    const char* name;
    SdkOutcome outcome;
    bool innerFailure;
    const char* logged;
  };
  for (const Case& c : {Case{"cancel", SdkOutcome::Cancel, true, "Canceled"},
                        Case{"fault", SdkOutcome::Fail, true, "Got Error: InternalError The sign-in service is unavailable"},
                        Case{"fault without inner failure", SdkOutcome::Fail, false, "Got Unexpected Exception?!?"}}) {
    SCOPED_TRACE(c.name);
    vorltest::LogCapture log;
    platform::GoogleSignIn::script().outcome = c.outcome;
    platform::GoogleSignIn::script().withInnerFailure = c.innerFailure;
    auto state = Login(SocnetType::Google);
    EXPECT_EQ(state->error(), "canceled");
    EXPECT_FLOAT_EQ(state->progress(), 1.0f);
    EXPECT_FALSE(facade->current());
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_TRUE(log.Contains("Social networks: canceled"));
  }
}

// ---- Facebook

TEST_F(SocialProvidersTest, FacebookSignsInAndReadsTheProfile) {
  auto state = Login(SocnetType::Facebook);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  const auto me = *facade->meUser();
  EXPECT_EQ(me.socialId, "fb-user-1");
  EXPECT_EQ(me.tokenId, "fb-access-token");
  EXPECT_EQ(me.sex, Gender::Female);
  EXPECT_EQ(me.avatarUrl, "https://graph.example.invalid/ann.jpg");
  EXPECT_GT(me.age, 30);
  EXPECT_EQ(platform::FacebookClient::permissionsAsked(),
            (std::vector<std::string>{"public_profile", "user_friends", "user_birthday", "user_photos", "user_gender",
                                      "user_location", "email"}));
  EXPECT_EQ(CredentialPrefs::Get("facebookLastLoggedMeUser"), R"({"tokenId":"fb-access-token","socialId":"fb-user-1"})");
}

TEST_F(SocialProvidersTest, FacebookNeverSignsInFromTheStoredTokenEvenWithFastLogin) {
  engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>()->isFastLogin = true;
  CredentialPrefs::Set("facebookLastLoggedMeUser", R"({"tokenId":"stale-token","socialId":"old-id"})");
  auto state = Login(SocnetType::Facebook);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(platform::FacebookClient::loginCalls(), 1);
  EXPECT_EQ(facade->meUser()->tokenId, "fb-access-token");

  // A client that still holds its session only reads the profile: no sign-in dialog.
  facade->DeleteLocalData();
  ASSERT_TRUE(Login(SocnetType::Facebook)->isSuccess());
  EXPECT_EQ(platform::FacebookClient::loginCalls(), 1);
}

TEST_F(SocialProvidersTest, FacebookCancelAndFailure) {
  platform::FacebookClient::script().login = SdkOutcome::Cancel;
  EXPECT_EQ(Login(SocnetType::Facebook)->error(), "canceled");
  platform::FacebookClient::script().login = SdkOutcome::Fail;
  EXPECT_EQ(Login(SocnetType::Facebook)->error(), "Failed to login to facebook: Login failed");
  EXPECT_FALSE(facade->current());

  platform::FacebookClient::script().login = SdkOutcome::Success;
  platform::FacebookClient::script().graph["/me?fields=id,birthday,first_name,gender,last_name,picture.width(480)"] = {
      "Session expired", ""};
  EXPECT_EQ(Login(SocnetType::Facebook)->error(), "Failed to request me user:Session expired");
}

TEST_F(SocialProvidersTest, FacebookAlbumsGetTheirCoversAndACoverThatFailsDoesNotFailTheList) {
  auto& graph = platform::FacebookClient::script().graph;
  graph["/me/albums?fields=id,name,count,cover_photo"] = {
      "", R"({"data":[{"id":"a1","name":"Trips","count":3,"cover_photo":{"id":"p1"}},
                      {"id":"a2","name":"Same cover","count":1,"cover_photo":{"id":"p1"}},
                      {"id":"a3","name":"No cover"},
                      {"id":"a4","name":"Broken cover","cover_photo":{"id":"p9"}}]})"};
  graph["p1?fields=id,images"] = {"", R"({"id":"p1","images":[{"width":720,"height":960,"source":"big"},
                                                          {"width":130,"height":173,"source":"small"}]})"};
  graph["?fields=id,images"] = {"Unsupported get request", ""};
  graph["p9?fields=id,images"] = {"Unsupported get request", ""};
  ASSERT_TRUE(Login(SocnetType::Facebook)->isSuccess());

  auto state = Run<PhotoAlbumsState>([this](std::shared_ptr<PhotoAlbumsState> s) { return facade->LoadPhotoAlbumsAsync(s); });
  ASSERT_TRUE(state->isSuccess()) << state->error();
  const auto& albums = state->result();
  ASSERT_EQ(albums.size(), 4u);
  ASSERT_TRUE(albums[0].coverPhoto);
  EXPECT_EQ(albums[0].coverPhoto->GetPhotoLinkBySize(100), "small");
  EXPECT_FALSE(albums[1].coverPhoto);  // the same cover goes to the first album only
  EXPECT_EQ(albums[2].coverId, "");
  EXPECT_FALSE(albums[2].coverPhoto);
  EXPECT_FALSE(albums[3].coverPhoto);
  EXPECT_EQ(albums[0].count, 3u);
}

// ---- VK

TEST_F(SocialProvidersTest, VkInvalidSessionSignsInAgainOnceNotWithoutBound) {
  auto& users = platform::VkClient::script().methods["users.get"];
  users = {{"User authorization failed: invalid session.", ""}};  // every answer says so
  auto state = Login(SocnetType::VKontakte);
  EXPECT_EQ(state->error(), "Receiving VK Me profile failed:User authorization failed: invalid session.");
  EXPECT_EQ(platform::VkClient::logoutCalls(), 1);
  EXPECT_EQ(platform::VkClient::loginCalls(), 2);
  EXPECT_EQ(platform::VkClient::handlerCount(), 0u);

  // A fresh login after one invalid session succeeds with the new session.
  platform::ResetSocialSdksForTests();
  platform::VkClient::script().methods["users.get"] = {
      {"invalid session", ""},
      {"", R"({"response":[{"id":42,"first_name":"Ann","last_name":"Lee","sex":1,"bdate":"17.5"}]})"}};
  state = Login(SocnetType::VKontakte);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(facade->meUser()->socialId, "42");
  EXPECT_EQ(facade->meUser()->age, 0);
  EXPECT_EQ(facade->meUser()->sex, Gender::Female);
  EXPECT_EQ(platform::VkClient::loginCalls(), 2);

  // Other capitals are another error.
  facade->DeleteLocalData();
  platform::ResetSocialSdksForTests();
  platform::VkClient::script().methods["users.get"] = {{"Invalid Session", ""}};
  EXPECT_EQ(Login(SocnetType::VKontakte)->error(), "Receiving VK Me profile failed:Invalid Session");
  EXPECT_EQ(platform::VkClient::logoutCalls(), 0);
}

TEST_F(SocialProvidersTest, VkRefusalIsACancelAndKeepsTheErrorBodyOutOfTheLog) {
  vorltest::LogCapture log;
  platform::VkClient::script().login = SdkOutcome::Cancel;
  auto state = Login(SocnetType::VKontakte);
  EXPECT_EQ(state->error(), "canceled");
  EXPECT_TRUE(log.Contains("VK Access denied: User denied your request"));
  EXPECT_FALSE(log.Contains("access_denied"));
  EXPECT_EQ(platform::VkClient::handlerCount(), 0u);
}

TEST_F(SocialProvidersTest, VkAlbumsLeaveOutHiddenAndCoverlessAlbums) {
  engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>()->userInfo.exceptVkAlbumIds = {-6};
  platform::VkClient::script().methods["photos.getAlbums"] = {
      {"", R"({"response":{"items":[{"id":-6,"title":"Wall","thumb_id":3},{"id":10,"title":"Sea","size":4,"thumb_id":7},
                                    {"id":11,"title":"Empty","thumb_id":0},{"id":12,"title":"Sky","thumb_id":9}]}})"}};
  platform::VkClient::script().methods["photos.getById"] = {
      {"", R"({"response":[{"id":9,"sizes":[{"type":"x","url":"x9"},{"type":"m","url":"m9"}]}]})"}};
  platform::VkClient::script().account.id = "5";
  ASSERT_TRUE(Login(SocnetType::VKontakte)->isSuccess());
  auto state = Run<PhotoAlbumsState>([this](std::shared_ptr<PhotoAlbumsState> s) { return facade->LoadPhotoAlbumsAsync(s); });
  ASSERT_TRUE(state->isSuccess()) << state->error();
  ASSERT_EQ(state->result().size(), 2u);
  EXPECT_EQ(state->result()[0].id, "10");
  EXPECT_EQ(state->result()[0].count, 4u);
  EXPECT_FALSE(state->result()[0].coverPhoto);
  ASSERT_TRUE(state->result()[1].coverPhoto);
  EXPECT_EQ(state->result()[1].coverPhoto->GetPhotoLinkBySize(100), "x9");
  const auto calls = platform::VkClient::calls();
  EXPECT_EQ(calls.back(), "photos.getById?photos=5_7,5_9");
}

// ---- Odnoklassniki

TEST_F(SocialProvidersTest, OdnoklassnikiAuthorisationAndTheAvatarFallback) {
  platform::OkClient::script().authorize = SdkOutcome::Cancel;
  EXPECT_EQ(Login(SocnetType::Odnoklassninki)->error(), "Failed to login to odnoklassniki");

  platform::OkClient::script().authorize = SdkOutcome::Success;
  platform::OkClient::script().account.secondPhotoUrl = "";
  auto state = Login(SocnetType::Odnoklassninki);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(facade->meUser()->avatarUrl, "https://ok.example.invalid/ann-1.jpg");
  EXPECT_EQ(facade->meUser()->age, 29);
  EXPECT_EQ(facade->meUser()->tokenId, "ok-access-token");
  EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::Odnoklassninki);

  // Already holding a session: no authorisation, only the user request.
  facade->DeleteLocalData();
  ASSERT_TRUE(Login(SocnetType::Odnoklassninki)->isSuccess());
  EXPECT_EQ(platform::OkClient::authorizeCalls(), 2);
}

TEST_F(SocialProvidersTest, OdnoklassnikiAlbumsTakeTheirCoverFromTheAnswer) {
  platform::OkClient::script().methods["photos.getAlbums"] = {
      "", R"({"albums":[{"aid":"1","title":"A","photos_count":2,"main_photo":{"id":"m1","pic640x480":"p480"}},
                        {"aid":"2","title":"B"}]})", {}};
  ASSERT_TRUE(Login(SocnetType::Odnoklassninki)->isSuccess());
  auto state = Run<PhotoAlbumsState>([this](std::shared_ptr<PhotoAlbumsState> s) { return facade->LoadPhotoAlbumsAsync(s); });
  ASSERT_TRUE(state->isSuccess()) << state->error();
  ASSERT_EQ(state->result().size(), 2u);
  EXPECT_EQ(state->result()[0].coverId, "m1");
  EXPECT_EQ(state->result()[0].coverPhoto->GetPhotoLinkBySize(2000), "p480");
  EXPECT_FALSE(state->result()[1].coverId);
  EXPECT_EQ(platform::OkClient::parametersSent().back().at("fields").substr(0, 22), "album.aid, album.title");

  platform::OkClient::script().methods["photos.getAlbums"] = {"", R"({"nothing":1})", {}};
  state = Run<PhotoAlbumsState>([this](std::shared_ptr<PhotoAlbumsState> s) { return facade->LoadPhotoAlbumsAsync(s); });
  EXPECT_EQ(state->error(), "Failed to parse json");
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
}

// ---- Apple

TEST_F(SocialProvidersTest, AppleNeverReplaysTheStoredCredential) {
  CredentialPrefs::Set("appleLastLoggedCredential", R"({"tokenId":"old-token","socialId":"old-code"})");
  platform::AppleSignIn::script().deviceCredential.reset();
  auto state = Login(SocnetType::Apple);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(platform::AppleSignIn::quickLoginCalls(), 1);
  EXPECT_EQ(platform::AppleSignIn::loginCalls(), 1);
  const auto me = *facade->meUser();
  EXPECT_EQ(me.socialId, "apple-authorization-code");
  EXPECT_EQ(me.tokenId, "apple-identity-token");
  EXPECT_EQ(me.name, "Ann");
  EXPECT_EQ(CredentialPrefs::Get("appleLastLoggedCredential"),
            R"({"tokenId":"apple-identity-token","socialId":"apple-authorization-code"})");
}

TEST_F(SocialProvidersTest, AppleQuickLoginWithAWholeCredentialSkipsTheInteractiveSignIn) {
  using Credential = platform::AppleSignIn::Credential;
  platform::AppleSignIn::script().deviceCredential = Credential{Credential::Kind::AppleId, "t", "c", std::nullopt};
  ASSERT_TRUE(Login(SocnetType::Apple)->isSuccess());
  EXPECT_EQ(platform::AppleSignIn::loginCalls(), 0);
  EXPECT_EQ(facade->meUser()->name, "");
  EXPECT_EQ(facade->meUser()->surname, "");

  // A saved password from quick login: the interactive sign-in follows.
  facade->DeleteLocalData();
  facade->Find(SocnetType::Apple)->meUser.reset();
  platform::AppleSignIn::script().deviceCredential = Credential{Credential::Kind::Password, {}, {}, {}};
  auto* apple = facade->Get<Merovint::Socnet::AppleSocialNetwork>();
  Run<ProgressState>([apple](ProgressStatePtr s) { return apple->LogoutSdkAsync(s); });
  ASSERT_TRUE(Login(SocnetType::Apple)->isSuccess());
  EXPECT_EQ(platform::AppleSignIn::loginCalls(), 1);

  // An interactive sign-in that fails.
  facade->DeleteLocalData();
  Run<ProgressState>([apple](ProgressStatePtr s) { return apple->LogoutSdkAsync(s); });
  platform::AppleSignIn::script().deviceCredential.reset();
  platform::AppleSignIn::script().login = SdkOutcome::Cancel;
  auto state = Login(SocnetType::Apple);
  EXPECT_EQ(state->error(), "Apple id credential is not valid, please check your device settings");
  EXPECT_FALSE(facade->current());
}

// ---- Builds without scripts

// A release build's stand-ins sign nobody in: every SDK provider fails, with none of the scripted
// test accounts taken for the player's.
TEST_F(SocialProvidersTest, WithoutScriptsEverySdkSignInFailsAndNoTestAccountIsUsed) {
  platform::SocialSdks::UseScriptedAnswers(false);
  for (SocnetType type : {SocnetType::Google, SocnetType::Apple, SocnetType::Facebook, SocnetType::Odnoklassninki,
                          SocnetType::VKontakte}) {
    SCOPED_TRACE(Merovint::Socnet::SocnetTypeName(type));
    auto state = Login(type);
    EXPECT_TRUE(state->isFailed());
    EXPECT_FALSE(facade->current());
    EXPECT_FALSE(facade->meUser());
    EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::Disconnected);
  }
  platform::SocialSdks::UseScriptedAnswers(true);
}

}  // namespace
