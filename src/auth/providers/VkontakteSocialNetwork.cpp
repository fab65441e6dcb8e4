#include "auth/providers/VkontakteSocialNetwork.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "auth/providers/SocialAge.h"
#include "auth/providers/SocialPhotoRecords.h"
#include "core/reactive/WaitCallback.h"
#include "platform/SocialSdk.h"

namespace Merovint::Socnet {

using platform::VkClient;
using Vorl::Logg;

namespace {

struct ApiCall {
  std::shared_ptr<Utils::WaitCallback> wait = std::make_shared<Utils::WaitCallback>();
  std::shared_ptr<VkClient::Request> request = std::make_shared<VkClient::Request>();
};

ApiCall Api(const std::string& methodUrl) {
  ApiCall call;
  call.request->methodUrl = methodUrl;
  call.request->callback = [wait = call.wait](VkClient::Request&) { wait->Continue(); };
  VkClient::instance().Api(call.request);
  return call;
}

nlohmann::json VkontakteSocialNetworkParse(const std::string& text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_discarded() || !json.is_object() ? nlohmann::json::object() : json;
}

std::string VkontakteSocialNetworkText(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return "";
}

User VkontakteSocialNetworkReadUser(const nlohmann::json& object) {
  User user;
  user.socialId = VkontakteSocialNetworkText(object, "id");
  user.name = VkontakteSocialNetworkText(object, "first_name");
  user.surname = VkontakteSocialNetworkText(object, "last_name");
  int64_t sex = 0;
  if (auto it = object.find("sex"); it != object.end() && it->is_number_integer()) sex = it->get<int64_t>();
  user.sex = VkontakteSocialNetwork::ConvertGenderId(sex);
  user.age = VkontakteSocialNetwork::GetAge(VkontakteSocialNetworkText(object, "bdate"));
  user.avatarUrl = VkontakteSocialNetworkText(object, "photo_max_orig");
  return user;
}

}  // namespace

bool VkontakteSocialNetwork::isLogged() const { return VkClient::instance().isLoggedIn(); }

engine::Routine VkontakteSocialNetwork::LoginSdkAsync(ProgressStatePtr state) { co_await LoginOnce(state, !_relogging); }

engine::Routine VkontakteSocialNetwork::LoginOnce(ProgressStatePtr state, bool mayRelogin) {
  auto& client = VkClient::instance();
  if (!client.isLoggedIn()) {
    auto wait = std::make_shared<Utils::WaitCallback>();
    const int loggedIn = client.AddLoggedInHandler([wait] { wait->Continue(); });
    const int denied = client.AddAccessDeniedHandler([wait, state](const VkClient::Error& error) {
      // The error's whole JSON body stays out of the log.
      Logg::Log("VK Access denied: " + error.message);
      state->OnCancelled();
      wait->Continue();
    });
    client.Login();
    co_await engine::WaitFor(*wait);
    client.RemoveHandler(loggedIn);
    client.RemoveHandler(denied);
    if (state->isFailed()) co_return;
  }
  state->IncreaseProgress(0.3f);
  auto profile = state->SubProgress(0.3f);
  co_await profile->SafeContinue(RequestMeUser(profile));

  // One fresh login after an invalid session; a second invalid session is the login's outcome.
  if (!mayRelogin || !state->isFailed() || state->error().find("invalid session") == std::string::npos) co_return;
  auto logoutState = std::make_shared<Utils::ProgressState>();
  co_await logoutState->SafeContinue(LogoutAsync(logoutState));
  if (logoutState->isFailed()) co_return;
  state->SetError("");
  _relogging = true;
  co_await state->SafeContinue(LoginAsync(state));
  _relogging = false;
}

engine::Routine VkontakteSocialNetwork::RequestMeUser(ProgressStatePtr state) {
  ApiCall call = Api("users.get?fields=photo_max_orig,sex,bdate");
  co_await engine::WaitFor(*call.wait);
  if (call.request->error) {
    state->SetError("Receiving VK Me profile failed:" + call.request->error->message);
    state->Complete();
    co_return;
  }
  const nlohmann::json answer = VkontakteSocialNetworkParse(call.request->response);
  auto response = answer.find("response");
  if (response == answer.end()) {
    Logg::LogError("Vkontakte: failed to parse me user json: missing response node");
    state->SetError("Failed to parse json");
    co_return;
  }
  if (!response->is_array()) {
    Logg::LogError("Vkontakte: failed to parse me user json: response node isn't array");
    state->SetError("Failed to parse json");
    co_return;
  }
  if (response->empty() || !(*response)[0].is_object()) {
    state->SetError("Failed to parse json");
    co_return;
  }
  const User user = VkontakteSocialNetworkReadUser((*response)[0]);
  meUser = MeUser(user.socialId, VkClient::instance().token(), user.name, user.surname, user.sex, user.age, user.avatarUrl);
  state->Complete();
}

engine::Routine VkontakteSocialNetwork::LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state) {
  ApiCall call = Api("photos.getAlbums?need_system=true");
  co_await engine::WaitFor(*call.wait);
  if (call.request->error) {
    state->SetError("Receiving VK user photo albums failed: " + call.request->error->message);
    state->Complete();
    co_return;
  }
  const nlohmann::json answer = VkontakteSocialNetworkParse(call.request->response);
  auto response = answer.find("response");
  if (response == answer.end()) {
    Logg::LogError("Vkontakte: failed to parse user photo albums json: missing response node");
    state->SetError("Failed to parse json");
    co_return;
  }
  const std::vector<int64_t> excepted = ProviderEnvironment::ExceptVkAlbumIds();
  std::vector<PhotoAlbum> albums;
  std::vector<std::string> coverIds;
  if (response->is_object() && response->contains("items") && (*response)["items"].is_array()) {
    for (const auto& item : (*response)["items"]) {
      if (!item.is_object()) continue;
      int64_t id = 0;
      const bool hasId = item.contains("id") && item["id"].is_number_integer();
      if (hasId) id = item["id"].get<int64_t>();
      if (hasId && std::find(excepted.begin(), excepted.end(), id) != excepted.end()) continue;
      uint64_t thumb = 0;
      if (item.contains("thumb_id") && item["thumb_id"].is_number_unsigned()) thumb = item["thumb_id"].get<uint64_t>();
      if (thumb == 0) continue;
      uint32_t count = 0;
      if (item.contains("size") && item["size"].is_number_unsigned()) count = item["size"].get<uint32_t>();
      albums.emplace_back(std::to_string(id), VkontakteSocialNetworkText(item, "title"), count, std::to_string(thumb));
      coverIds.push_back(std::to_string(thumb));
    }
  }
  if (!coverIds.empty()) {
    auto details = state->SeparateSubProgressWithResult<std::vector<Photo>>(0.2f);
    co_await GetPhotosDetails(coverIds, details);
    if (details->isFailed()) {
      state->SetError("Failed to load VK album covers");
      co_return;
    }
    for (const Photo& photo : details->result()) {
      for (auto& album : albums) {
        if (album.coverId && *album.coverId == photo.id) {
          album.coverPhoto = photo;
          break;
        }
      }
    }
  }
  state->SetResult(albums);
  state->Complete();
}

engine::Routine VkontakteSocialNetwork::GetPhotosDetails(std::vector<std::string> photoIds, PhotosStatePtr state) {
  const std::string owner = meUser ? meUser->socialId : "";
  std::string list;
  for (size_t i = 0; i < photoIds.size(); ++i) {
    if (i) list += ",";
    list += owner + "_" + photoIds[i];
  }
  ApiCall call = Api("photos.getById?photos=" + list);
  co_await engine::WaitFor(*call.wait);
  const nlohmann::json answer = VkontakteSocialNetworkParse(call.request->response);
  std::vector<VkontaktePhoto> records;
  std::string error;
  if (answer.contains("response") && ReadVkontaktePhotos(answer["response"].dump(), records, error)) {
    std::vector<Photo> photos;
    for (const auto& record : records) photos.push_back(ToPhoto(record));
    state->SetResult(photos);
  } else {
    Logg::LogError("Vkontakte: failed to parse photos by id json: missing response node");
    state->SetError("Failed to parse json");
  }
  state->Complete();
}

engine::Routine VkontakteSocialNetwork::LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId) {
  ApiCall call = Api("photos.get?album_id=" + albumId + "&count=" + std::to_string(1000));
  co_await engine::WaitFor(*call.wait);
  if (call.request->error) {
    state->SetError("Receiving VK photos from album with id" + albumId + " failed: " + call.request->error->message);
  } else {
    const nlohmann::json answer = VkontakteSocialNetworkParse(call.request->response);
    auto response = answer.find("response");
    if (response == answer.end()) {
      Logg::LogError("Vkontakte: failed to parse photos from album with id" + albumId + " json: missing response node");
      state->SetError("Failed to parse json");
    } else {
      std::vector<Photo> photos;
      std::vector<VkontaktePhoto> records;
      std::string error;
      if (response->is_object() && response->contains("items")) {
        if (ReadVkontaktePhotos((*response)["items"].dump(), records, error))
          for (const auto& record : records) photos.push_back(ToPhoto(record));
        else state->SetError("Failed to parse json");
      }
      if (state->isSuccess()) state->SetResult(photos);
    }
  }
  state->Complete();
}

engine::Routine VkontakteSocialNetwork::RequestFriends(ProgressStatePtr state) {
  const std::string id = meUser ? meUser->socialId : "";
  ApiCall call = Api("friends.get?user_id=" + id + "&fields=sex,bdate,photo_max_orig");
  co_await engine::WaitFor(*call.wait);
  if (call.request->error) {
    state->SetError("Receiving VK friend failed:" + call.request->error->message);
    state->Complete();
    co_return;
  }
  const nlohmann::json answer = VkontakteSocialNetworkParse(call.request->response);
  auto response = answer.find("response");
  if (response == answer.end()) {
    Logg::LogError("Vkontakte: failed to parse friends json: missing response node");
    state->SetError("Failed to parse json");
    co_return;
  }
  if (!response->is_object() || !response->contains("items") || !(*response)["items"].is_array()) {
    Logg::LogError("Vkontakte: failed to parse friends json: missing items node in response");
    state->SetError("Failed to parse json");
    co_return;
  }
  std::vector<User> list;
  for (const auto& item : (*response)["items"])
    if (item.is_object()) list.push_back(VkontakteSocialNetworkReadUser(item));
  friends = std::move(list);
  state->Complete();
}

engine::Routine VkontakteSocialNetwork::LogoutSdkAsync(ProgressStatePtr state) {
  auto& client = VkClient::instance();
  auto wait = std::make_shared<Utils::WaitCallback>();
  const int token = client.AddLoggedOutHandler([wait] { wait->Continue(); });
  client.Logout();
  co_await engine::WaitFor(*wait);
  client.RemoveHandler(token);
}

Gender VkontakteSocialNetwork::ConvertGenderId(int64_t id) {
  if (id == 1) return Gender::Female;
  if (id == 2) return Gender::Male;
  return Gender::Unknown;
}

int32_t VkontakteSocialNetwork::GetAge(const std::string& bdate) { return AgeFromDate(bdate, '.', 2, 1, 0); }

}  // namespace Merovint::Socnet
