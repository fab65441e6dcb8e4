#include "auth/providers/FacebookSocialNetwork.h"

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "auth/providers/CredentialPrefs.h"
#include "auth/providers/SocialPhotoRecords.h"
#include "auth/providers/SocialAge.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordWriter.h"
#include "core/reactive/FunctionalTask.h"
#include "core/reactive/ParallelTasks.h"
#include "core/reactive/WaitCallback.h"
#include "platform/SocialSdk.h"

namespace Merovint::Socnet {

VORL_RECORD_IMPL(FacebookSocialNetwork::SerializableMeUser)

using platform::FacebookClient;
using Vorl::Logg;

namespace {

using PhotoState = Utils::ProgressWithResultState<std::optional<Photo>>;

// One Graph request, waited for on the main thread.
struct GraphCall {
  std::shared_ptr<Utils::WaitCallback> wait = std::make_shared<Utils::WaitCallback>();
  std::shared_ptr<FacebookClient::GraphResult> result = std::make_shared<FacebookClient::GraphResult>();
};

GraphCall Graph(const std::string& query) {
  GraphCall call;
  FacebookClient::instance().API(query, "GET", [wait = call.wait, result = call.result](const FacebookClient::GraphResult& r) {
    *result = r;
    wait->Continue();
  });
  return call;
}

nlohmann::json Parse(const std::string& text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_discarded() ? nlohmann::json() : json;
}

std::string FacebookSocialNetworkText(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

User ReadUser(const nlohmann::json& object) {
  User user;
  user.socialId = FacebookSocialNetworkText(object, "id");
  user.name = FacebookSocialNetworkText(object, "first_name");
  user.surname = FacebookSocialNetworkText(object, "last_name");
  user.sex = FacebookSocialNetwork::ConvertGenderName(FacebookSocialNetworkText(object, "gender"));
  user.age = FacebookSocialNetwork::GetAge(FacebookSocialNetworkText(object, "birthday"));
  if (auto picture = object.find("picture"); picture != object.end() && picture->is_object())
    if (auto data = picture->find("data"); data != picture->end() && data->is_object()) user.avatarUrl = FacebookSocialNetworkText(*data, "url");
  return user;
}

}  // namespace

bool FacebookSocialNetwork::isLogged() const { return FacebookClient::instance().isLoggedIn(); }

engine::Routine FacebookSocialNetwork::Initialize(ProgressStatePtr state) {
  auto wait = std::make_shared<Utils::WaitCallback>();
  FacebookClient::instance().Init([wait] { wait->Continue(); });
  co_await engine::WaitFor(*wait);
}

engine::Routine FacebookSocialNetwork::LoginSdkAsync(ProgressStatePtr state) {
  // The stored id and token of an earlier login ("facebookLastLoggedMeUser") are not sent in place
  // of a sign-in, even with the fast-login flag: a client that still holds its session answers
  // the profile request without any dialog, which is the fast path.
  auto& client = FacebookClient::instance();
  if (!client.isLoggedIn()) {
    auto wait = std::make_shared<Utils::WaitCallback>();
    auto outcome = std::make_shared<FacebookClient::LoginResult>();
    client.LogInWithReadPermissions(
        {"public_profile", "user_friends", "user_birthday", "user_photos", "user_gender", "user_location", "email"},
        [wait, outcome](const FacebookClient::LoginResult& result) {
          *outcome = result;
          wait->Continue();
        });
    co_await engine::WaitFor(*wait);
    if (!outcome->error.empty()) state->SetError("Failed to login to facebook: " + outcome->error);
    if (outcome->cancelled) state->OnCancelled();
    if (state->isFailed()) co_return;
  }
  state->IncreaseProgress(0.3f);
  auto profile = state->SubProgress(0.3f);
  co_await profile->SafeContinue(RequestMeUser(profile));
}

engine::Routine FacebookSocialNetwork::RequestMeUser(ProgressStatePtr state) {
  GraphCall call = Graph("/me?fields=id,birthday,first_name,gender,last_name,picture.width(480)");
  co_await engine::WaitFor(*call.wait);
  if (!call.result->error.empty()) {
    state->SetError("Failed to request me user:" + call.result->error);
    co_return;
  }
  const nlohmann::json answer = Parse(call.result->rawResult);
  if (!answer.is_object()) {
    state->SetError("Failed to parse json");
    co_return;
  }
  const User user = ReadUser(answer);
  meUser = MeUser(user.socialId, FacebookClient::instance().currentAccessToken(), user.name, user.surname, user.sex,
                  user.age, user.avatarUrl);
  SaveSerializableMeUser(user.socialId);
  state->Complete();
}

void FacebookSocialNetwork::SaveSerializableMeUser(const std::string& socialId) {
  const SerializableMeUser record{FacebookClient::instance().currentAccessToken(), socialId};
  CredentialPrefs::Set(kMeUserKey, Vorl::Records::ToJson(record).dump());
}

engine::Routine FacebookSocialNetwork::RequestFriends(ProgressStatePtr state) {
  friends = std::vector<User>();
  GraphCall call = Graph("/me/friends?fields=id,picture,birthday,first_name,gender,last_name");
  co_await engine::WaitFor(*call.wait);
  if (!call.result->error.empty()) {
    state->SetError("Failed to request friends:" + call.result->error);
    co_return;
  }
  const nlohmann::json answer = Parse(call.result->rawResult);
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) {
    Logg::LogError("Facebook: failed to parse friends json: missing data node");
    state->SetError("Failed to parse json");
    co_return;
  }
  for (const auto& element : answer["data"])
    if (element.is_object()) friends->push_back(ReadUser(element));
  state->Complete();
}

engine::Routine FacebookSocialNetwork::LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state) {
  GraphCall call = Graph("/me/albums?fields=id,name,count,cover_photo");
  co_await engine::WaitFor(*call.wait);
  if (!call.result->error.empty()) {
    state->SetError("Failed to request albums:" + call.result->error);
    co_return;
  }
  const nlohmann::json answer = Parse(call.result->rawResult);
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) {
    Logg::LogError("Facebook: failed to parse user photo albums json: missing data node");
    state->SetError("Failed to parse json");
    co_return;
  }
  std::vector<PhotoAlbum> albums;
  std::vector<std::string> coverIds;
  for (const auto& element : answer["data"]) {
    if (!element.is_object()) continue;
    std::string coverId;
    if (auto cover = element.find("cover_photo"); cover != element.end() && cover->is_object()) coverId = FacebookSocialNetworkText(*cover, "id");
    uint32_t count = 0;
    if (auto it = element.find("count"); it != element.end() && it->is_number_unsigned()) count = it->get<uint32_t>();
    albums.emplace_back(FacebookSocialNetworkText(element, "id"), FacebookSocialNetworkText(element, "name"), count, coverId);
    coverIds.push_back(coverId);
  }
  auto covers = state->SubProgressWithResult<std::vector<Photo>>(0.5f);
  co_await LoadPhotos(covers, coverIds);
  for (const Photo& photo : covers->result()) {
    for (auto& album : albums) {
      if (album.coverId && *album.coverId == photo.id) {
        album.coverPhoto = photo;
        break;
      }
    }
  }
  Logg::Log("Loaded " + std::to_string(albums.size()) + " albums");
  state->SetResult(albums);
  state->Complete();
}

engine::Routine FacebookSocialNetwork::LoadPhotos(PhotosStatePtr state, std::vector<std::string> photoIds) {
  std::vector<std::shared_ptr<Utils::AsyncTaskWithResult<std::optional<Photo>>>> tasks;
  std::vector<std::shared_ptr<Utils::AsyncTask>> group;
  for (const auto& id : photoIds) {
    auto task = std::make_shared<Utils::FunctionalTaskWithResult<std::optional<Photo>>>(
        [this, id](Utils::ProgressWithResultStatePtr<std::optional<Photo>> taskState) {
          return taskState->SafeContinue(LoadPhotoInfo(taskState, id));
        });
    tasks.push_back(task);
    group.push_back(task);
  }
  // A separate sub-progress: one cover that fails to load must not fail the album list.
  auto parallel = std::make_shared<Utils::ParallelTasks>(std::move(group));
  co_await parallel->ProcessTask(state->SeparateSubProgress(0.9f));
  std::vector<Photo> photos;
  for (const auto& task : tasks)
    if (task->result()) photos.push_back(*task->result());
  state->SetResult(photos);
  state->Complete();
}

engine::Routine FacebookSocialNetwork::LoadPhotoInfo(Utils::ProgressWithResultStatePtr<std::optional<Photo>> state,
                                                     std::string photoId) {
  GraphCall call = Graph(photoId + "?fields=id,images");
  co_await engine::WaitFor(*call.wait);
  if (!call.result->error.empty()) {
    state->SetError("Failed to request photo info:" + call.result->error);
    co_return;
  }
  FacebookPhoto photo;
  std::string error;
  if (!ReadFacebookPhoto(call.result->rawResult, photo, error)) {
    state->SetError("Failed to parse json");
    co_return;
  }
  state->SetResult(ToPhoto(photo));
  state->Complete();
}

engine::Routine FacebookSocialNetwork::LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId) {
  GraphCall call = Graph("/" + albumId + "/photos?fields=id,images");
  co_await engine::WaitFor(*call.wait);
  if (!call.result->error.empty()) {
    state->SetError("Failed to request photos in album:" + call.result->error);
    co_return;
  }
  const nlohmann::json answer = Parse(call.result->rawResult);
  std::vector<FacebookPhoto> records;
  std::string error;
  if (!answer.is_object() || !answer.contains("data") || !ReadFacebookPhotos(answer["data"].dump(), records, error)) {
    Logg::LogError("Facebook: failed to parse photos for album with id " + albumId + " json: missing data node");
    state->SetError("Failed to parse json");
    co_return;
  }
  std::vector<Photo> photos;
  for (const auto& record : records) photos.push_back(ToPhoto(record));
  state->SetResult(photos);
  state->Complete();
}

engine::Routine FacebookSocialNetwork::LogoutSdkAsync(ProgressStatePtr state) {
  FacebookClient::instance().LogOut();
  state->Complete();
  co_return;
}

Gender FacebookSocialNetwork::ConvertGenderName(const std::string& text) {
  if (text == "female") return Gender::Female;
  if (text == "male") return Gender::Male;
  return Gender::Unknown;
}

int32_t FacebookSocialNetwork::GetAge(const std::string& birthday) { return AgeFromDate(birthday, '/', 2, 0, 1); }

}  // namespace Merovint::Socnet
