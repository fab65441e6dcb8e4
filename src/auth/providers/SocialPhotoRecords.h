#pragma once
// The photo shapes of the social networks, as their answers carry them, and their conversion to
// the common `Photo` (a list of links tagged with nominal sizes).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "net/records/AccountsRecords.h"

namespace engine {
class RectTransform;
}

namespace Merovint::Socnet {

struct FacebookPhotoLink {
  uint32_t width = 0;
  uint32_t height = 0;
  // The picture's address.
  std::string source;
};
VORL_RECORD(FacebookPhotoLink, VORL_FIELD(width), VORL_FIELD(height), VORL_FIELD(source))

struct FacebookPhoto {
  std::string id;
  std::optional<std::vector<FacebookPhotoLink>> images;
};
VORL_RECORD(FacebookPhoto, VORL_FIELD(id), VORL_FIELD(images))

struct OdnoklassnikiPhoto {
  std::string id;
  std::optional<std::string> pic1024x768;
  std::optional<std::string> pic640x480;
  std::optional<std::string> pic320min;
  std::optional<std::string> pic240min;
  std::optional<std::string> pic190x190;
  std::optional<std::string> pic180min;
  std::optional<std::string> pic128max;
  std::optional<std::string> pic128x128;
};
VORL_RECORD(OdnoklassnikiPhoto, VORL_FIELD(id), VORL_FIELD(pic1024x768), VORL_FIELD(pic640x480), VORL_FIELD(pic320min),
            VORL_FIELD(pic240min), VORL_FIELD(pic190x190), VORL_FIELD(pic180min), VORL_FIELD(pic128max),
            VORL_FIELD(pic128x128))

struct VkontaktePhotoSize {
  // The network's one-letter size code.
  std::string type;
  std::string url;
};
VORL_RECORD(VkontaktePhotoSize, VORL_FIELD(type), VORL_FIELD(url))

struct VkontaktePhoto {
  uint64_t id = 0;
  std::optional<std::vector<VkontaktePhotoSize>> sizes;
};
VORL_RECORD(VkontaktePhoto, VORL_FIELD(id), VORL_FIELD(sizes))

// Links at 130, 225, 320, 480, 540 and 960, each the first image that fits its row.
Vorl::Photo ToPhoto(const FacebookPhoto& photo);
// Links at 128, 190, 320, 480 and 768 for the fields present (an empty text counts).
Vorl::Photo ToPhoto(const OdnoklassnikiPhoto& photo);
// The known size codes in the order the network sent them.
Vorl::Photo ToPhoto(const VkontaktePhoto& photo);

// Reading a network answer's JSON into the records; false (with `error`) on a wrong shape.
bool ReadFacebookPhoto(const std::string& json, FacebookPhoto& out, std::string& error);
bool ReadFacebookPhotos(const std::string& json, std::vector<FacebookPhoto>& out, std::string& error);
bool ReadOdnoklassnikiPhoto(const std::string& json, OdnoklassnikiPhoto& out, std::string& error);
bool ReadOdnoklassnikiPhotos(const std::string& json, std::vector<OdnoklassnikiPhoto>& out, std::string& error);
bool ReadVkontaktePhotos(const std::string& json, std::vector<VkontaktePhoto>& out, std::string& error);

// The width in screen pixels at which an element is shown.
uint32_t GetSizeInPixels(const engine::RectTransform& rectTransform);

}  // namespace Merovint::Socnet
