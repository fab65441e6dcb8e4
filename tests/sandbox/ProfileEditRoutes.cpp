/*
 * Answers the player's own name, birthday and avatar changes out of a world object that tests set
 * up beforehand and read afterwards. An api path first looks itself up among the failing paths,
 * then applies its refusals, and only then records the request and writes it into the linked user
 * record, so a refused change leaves both untouched. The handlers hold the world by reference and
 * reach the record through its pointer, so both must outlive them; with no record linked, changes
 * are only kept in the world. A separate builder produces the catalogue of ready-made avatars.
 */
#include "sandbox/ProfileEditRoutes.h"

#include <algorithm>

#include "sandbox/OptionsWorld.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

void InstallProfileEditRoutes(Sandbox& server, ProfileEditWorld& world) {
  using nlohmann::json;
  // The failing list is searched at each request, so a test can break a path and mend it again
  // without installing the routes anew.
  auto route = [&server, &world](const std::string& path, std::function<Answer(const ReceivedRequest&)> answer) {
    server.SetHandler(path, [&world, path, answer = std::move(answer)](const ReceivedRequest& r) {
      if (std::find(world.failing.begin(), world.failing.end(), path) != world.failing.end())
        return Answer::Error(500, 500, "Failing on request: " + path);
      return answer(r);
    });
  };
  route("api/me/confirm_name", [&world](const ReceivedRequest& r) {
    const std::string name = r.Field("name");
    // Only an exact match of the whole name is refused, and the refusal travels as an error text
    // inside a normal envelope, not as an error status.
    if (std::find(world.moderatedNames.begin(), world.moderatedNames.end(), name) != world.moderatedNames.end())
      return Answer::Envelope({{"error", "moderation_name_error"}});
    world.names.push_back(name);
    if (world.profile) (*world.profile)["firstName"] = name;
    return Answer::Envelope({{"error", ""}});
  });
  route("api/me/confirm_birthday", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    // Tested before the body is looked at, so while `ageError` is set even a valid age gets this
    // text and is not recorded.
    if (!world.ageError.empty()) return Answer::Envelope({{"success", false}, {"error", world.ageError}});
    // The world's one minimum, as the pre-login named it; the text is the server's, for the player.
    if (const int youngest = PreloginMinAge(); !body.is_object() || body.value("age", 0) < youngest)
      return Answer::Envelope(
          {{"success", false}, {"error", "You can not set an age less than " + std::to_string(youngest) + " years"}});
    world.birthdays.push_back(body);
    if (world.profile && body.is_object()) {
      (*world.profile)["age"] = body.value("age", 0);
      (*world.profile)["birthday"] = body.value("birthday", 0LL);
    }
    return Answer::Envelope({{"success", true}, {"error", ""}});
  });
  route("api/me/setGeneratedPhoto", [&world](const ReceivedRequest& r) {
    if (world.refuseGeneratedPhoto) return Answer::Envelope({{"success", false}});
    std::string text = r.Field("avatar_options");
    if (const FormPart* part = r.Part("avatar_options"); text.empty() && part) text = part->data;
    // Parsing with exceptions turned off makes malformed text a discarded value, which is no
    // object and so ends in the 400 below.
    json options = json::parse(text, nullptr, false);
    if (!options.is_object()) return Answer::Error(400, 400, "avatar_options must be a JSON object");
    world.generatedPhotos.push_back(options);
    if (world.profile) {
      std::string url = "content/image/avatar";
      // Strings are taken raw, since dump() would put quotes into the address. {"gender": "male",
      // "race": "asian"} gives "content/image/avatar_male_asian.png".
      for (const auto& [name, value] : options.items()) url += "_" + (value.is_string() ? value.get<std::string>() : value.dump());
      url += ".png";
      (*world.profile)["photo"] = {{"100", url}, {"200", url}, {"orig", url}};
      (*world.profile)["isPlayerWithDefaultPhoto"] = false;
    }
    return Answer::Envelope({{"success", true}});
  });
  // A journey's read-back of what the server holds: the player's photo is the avatar last saved.
  server.SetHandler("sandbox/profile/avatar-saved", [&world](const ReceivedRequest&) {
    const json held = world.profile && world.profile->contains("photo") ? (*world.profile)["photo"] : json();
    const std::string photo = held.is_object() ? held.value("orig", std::string()) : std::string();
    // rfind from position 0 is a prefix test, so a photo set by another route is answered with 409
    // even when avatars were saved earlier.
    if (world.generatedPhotos.empty() || photo.rfind("content/image/avatar", 0) != 0)
      return Answer::Error(409, 409, "the player's photo is no saved avatar: " + photo);
    return Answer::Envelope({{"photo", photo}});
  });
  route("api/me/setDefaultPhoto", [&world](const ReceivedRequest&) {
    if (!world.defaultPhotoError.empty()) return Answer::Envelope({{"error", world.defaultPhotoError}});
    ++world.defaultPhotos;
    if (world.profile) (*world.profile)["isPlayerWithDefaultPhoto"] = true;
    return Answer::Envelope({{"error", ""}});
  });
}

nlohmann::json GeneratedAvatarsOptions(const std::string& contentBase) {
  using nlohmann::json;
  // The text keys are built from the names: "race" with the value "asian" gives
  // "ostrel_gen_avatar_race" and "ostrel_gen_avatar_race_asian".
  auto filter = [](const std::string& name, const std::vector<std::string>& values) {
    json list = json::array();
    for (const auto& v : values) list.push_back({{"name", v}, {"locale", "ostrel_gen_avatar_" + name + "_" + v}});
    return json{{"filter", {{"name", name}, {"locale", "ostrel_gen_avatar_" + name}}}, {"values", list}};
  };
  const std::vector<std::string> races = {"african", "asian", "latino", "white"};
  // Each filter's name must equal a placeholder in the template of its sex; {gender} is the one
  // placeholder without a filter. The base is joined directly to "content/", so it has to bring
  // its own trailing slash.
  return json{{"assumedRace", "white"},
              {"maleAvatarUrlTemplate", contentBase + "content/image/avatar_{gender}_{race}_{beard_length}_{hair_color}.png"},
              {"femaleAvatarUrlTemplate", contentBase + "content/image/avatar_{gender}_{race}_{hair_length}_{hair_color}.png"},
              {"maleFilters", {filter("race", races), filter("beard_length", {"mustache", "beard", "shaved"}), filter("hair_color", {"light", "dark"})}},
              {"femaleFilters", {filter("race", races), filter("hair_length", {"long", "short", "curly"}), filter("hair_color", {"light", "dark"})}}};
}

}  // namespace sandbox
