#include "auth/providers/OdnoklassnikiSocialNetwork.h"

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "auth/providers/SocialPhotoRecords.h"
#include "core/reactive/WaitCallback.h"
#include "platform/SocialSdk.h"

namespace Merovint::Socnet {

using platform::OkClient;
using Vorl::Logg;

namespace {

struct RestCall {
  std::shared_ptr<Utils::WaitCallback> wait = std::make_shared<Utils::WaitCallback>();
  std::shared_ptr<std::string> error = std::make_shared<std::string>();
  std::shared_ptr<nlohmann::json> answer = std::make_shared<nlohmann::json>();
};

RestCall Rest(const std::string& method, std::map<std::string, std::string> parameters) {
  RestCall call;
  OkClient::instance().Api(
      method, std::move(parameters),
      [wait = call.wait, error = call.error, answer = call.answer](const OkClient::Response& response) {
        *error = response.error;
        auto parsed = nlohmann::json::parse(response.text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) *answer = std::move(parsed);
        wait->Continue();
      },
      true);
  return call;
}

const char* kAlbumFields =
    "album.aid, album.title, album.photos_count, album.main_photo, photo.id, photo.pic1024x768, photo.pic190x190, "
    "photo.pic50x50, photo.pic128x128, photo.pic320min, photo.pic640x480, photo.pic128max, photo.pic240min, "
    "photo.pic180min";
const char* kPhotoFields =
    "photo.id, photo.pic1024x768, photo.pic190x190, photo.pic50x50, photo.pic128x128, photo.pic320min, "
    "photo.pic640x480, photo.pic128max, photo.pic240min, photo.pic180min";

std::string OdnoklassnikiSocialNetworkText(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

bool OdnoklassnikiSocialNetwork::isLogged() const { return OkClient::instance().isLoggedIn(); }

engine::Routine OdnoklassnikiSocialNetwork::Initialize(ProgressStatePtr state) {
  auto wait = std::make_shared<Utils::WaitCallback>();
  OkClient::instance().Init([wait](bool) { wait->Continue(); });
  co_await engine::WaitFor(*wait);
}

engine::Routine OdnoklassnikiSocialNetwork::LoginSdkAsync(ProgressStatePtr state) {
  auto& client = OkClient::instance();
  if (!client.isLoggedIn()) {
    auto wait = std::make_shared<Utils::WaitCallback>();
    auto success = std::make_shared<bool>(false);
    client.Authorize([wait, success](bool ok) {
      *success = ok;
      wait->Continue();
    });
    co_await engine::WaitFor(*wait);
    if (!*success) state->SetError("Failed to login to odnoklassniki");
    if (state->isFailed()) co_return;
  }
  state->IncreaseProgress(0.3f);
  auto profile = state->SubProgress(0.3f);
  co_await profile->SafeContinue(RequestMeUser(profile));
}

engine::Routine OdnoklassnikiSocialNetwork::RequestMeUser(ProgressStatePtr state) {
  auto wait = std::make_shared<Utils::WaitCallback>();
  auto info = std::make_shared<std::optional<OkClient::UserInfo>>();
  OkClient::instance().GetCurrentUser(
      [wait, info](const std::optional<OkClient::UserInfo>& user) {
        *info = user;
        wait->Continue();
      },
      {});
  co_await engine::WaitFor(*wait);
  if (!*info) {
    state->SetError("Failed to receive odnoklassniki current user");
    co_return;
  }
  const OkClient::UserInfo& user = **info;
  const std::string avatar = user.pic2 && !user.pic2->empty() ? *user.pic2 : user.pic1.value_or("");
  meUser = MeUser(user.uid, OkClient::instance().accessToken(), user.firstName, user.lastName,
                  ConvertGenderName(user.gender), static_cast<int32_t>(user.age), avatar);
  state->Complete();
}

engine::Routine OdnoklassnikiSocialNetwork::LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state) {
  RestCall call = Rest("photos.getAlbums", {{"fields", kAlbumFields}});
  co_await engine::WaitFor(*call.wait);
  if (!call.error->empty()) {
    state->SetError("Receiving OK user photo albums failed: " + *call.error);
  } else if (!call.answer->is_object()) {
    state->SetError("Failed to parse json");
  } else if (!call.answer->contains("albums") || !(*call.answer)["albums"].is_array()) {
    Logg::LogError("Odnoklassniki: failed to parse user photo albums json: missing albums node");
    state->SetError("Failed to parse json");
  } else {
    std::vector<PhotoAlbum> albums;
    for (const auto& element : (*call.answer)["albums"]) {
      if (!element.is_object()) continue;
      uint32_t count = 0;
      if (auto it = element.find("photos_count"); it != element.end() && it->is_number_unsigned())
        count = it->get<uint32_t>();
      PhotoAlbum album(OdnoklassnikiSocialNetworkText(element, "aid"), OdnoklassnikiSocialNetworkText(element, "title"), count, std::nullopt);
      if (auto main = element.find("main_photo"); main != element.end() && main->is_object()) {
        OdnoklassnikiPhoto record;
        std::string error;
        if (ReadOdnoklassnikiPhoto(main->dump(), record, error)) {
          Photo cover = ToPhoto(record);
          album.coverId = cover.id;
          album.coverPhoto = std::move(cover);
        }
      }
      albums.push_back(std::move(album));
    }
    state->SetResult(albums);
  }
  state->Complete();
}

engine::Routine OdnoklassnikiSocialNetwork::LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId) {
  RestCall call = Rest("photos.getPhotos", {{"fields", kPhotoFields}, {"aid", albumId}, {"count", "100"}});
  co_await engine::WaitFor(*call.wait);
  std::vector<OdnoklassnikiPhoto> records;
  std::string error;
  if (!call.error->empty()) {
    state->SetError("Receiving OK photos from album with id " + albumId + " failed: " + *call.error);
  } else if (!call.answer->is_object()) {
    state->SetError("Failed to parse json");
  } else if (!call.answer->contains("photos") || !ReadOdnoklassnikiPhotos((*call.answer)["photos"].dump(), records, error)) {
    // The answer itself (the player's photo addresses) stays out of the log.
    Logg::LogError("Odnoklassniki: failed to parse photos from albums with id " + albumId + " json: missing photos node");
    state->SetError("Failed to parse json");
  } else {
    Logg::Log("Ok photos count: " + std::to_string(records.size()));
    std::vector<Photo> photos;
    for (const auto& record : records) photos.push_back(ToPhoto(record));
    Logg::Log("Photos coiunt: " + std::to_string(photos.size()));
    state->SetResult(photos);
  }
  state->Complete();
}

engine::Routine OdnoklassnikiSocialNetwork::RequestFriends(ProgressStatePtr state) {
  auto wait = std::make_shared<Utils::WaitCallback>();
  auto ids = std::make_shared<std::vector<std::string>>();
  OkClient::instance().Api("friends.get", [wait, ids](const OkClient::Response& response) {
    *ids = ToStringArray(response.array);
    wait->Continue();
  });
  co_await engine::WaitFor(*wait);
  if (!ids->empty()) {
    auto infosWait = std::make_shared<Utils::WaitCallback>();
    auto infos = std::make_shared<std::vector<OkClient::UserInfo>>();
    OkClient::instance().GetInfoByUserIds(
        [infosWait, infos](const std::vector<OkClient::UserInfo>& list) {
          *infos = list;
          infosWait->Continue();
        },
        *ids, {"pic_1", "name", "uid", "first_name", "last_name", "gender", "age"}, false);
    co_await engine::WaitFor(*infosWait);
    std::vector<User> list;
    for (const auto& info : *infos)
      list.emplace_back(info.uid, info.firstName, info.lastName, ConvertGenderName(info.gender),
                        static_cast<int32_t>(info.age), info.pic1.value_or(""));
    friends = std::move(list);
  }
  state->Complete();
}

engine::Routine OdnoklassnikiSocialNetwork::LogoutSdkAsync(ProgressStatePtr state) {
  OkClient::instance().LogOut();
  state->Complete();
  co_return;
}

std::vector<std::string> OdnoklassnikiSocialNetwork::ToStringArray(const std::vector<std::string>& list) { return list; }

Gender OdnoklassnikiSocialNetwork::ConvertGenderName(const std::string& text) {
  if (text == "female") return Gender::Female;
  if (text == "male") return Gender::Male;
  return Gender::Unknown;
}

}  // namespace Merovint::Socnet
