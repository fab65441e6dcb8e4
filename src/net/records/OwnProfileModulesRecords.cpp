/*
 * Builds the profile requests whose fields need converting from client data, and implements the
 * record mappings of the header's requests and answers. The constructors flatten a photo, the
 * profile settings or the avatar options into plain fields, with structured values turned into
 * JSON text.
 */
#include "net/records/OwnProfileModulesRecords.h"

#include "core/mapping/RecordWriter.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

MeEditPhoto::MeEditPhoto(const Photo& photo) {
  // A size without a link becomes an empty string, so a photo lacking some sizes still gives a
  // complete request.
  auto link = [&](uint32_t size) { return photo.GetPhotoLinkBySize(size).value_or(std::string()); };
  smallUrl = link(100);
  mediumUrl = link(200);
  photo300 = link(300);
  photo400 = link(400);
  photo500 = link(500);
  photo600 = link(600);
  photo700 = link(700);
  photo800 = link(800);
  photo900 = link(900);
  photo1000 = link(1000);
  // Asks for the same size as photo1000, so the two fields are equal, and both are empty when that
  // link is absent.
  originalUrl = link(1000);
}

// The settings are copied at construction, so later changes to them do not reach the request. The
// push settings become text because the field is a single string. The privacy enum is sent as its
// number, so renumbering its values would change what the server receives.
MeSaveRequest::MeSaveRequest(const ProfileSettingsData& settings)
    : firstName(settings.firstName),
      birthday(settings.birthday),
      sex(settings.gender == Gender::Female ? 0 : 1),
      isAgeHidden(settings.isAgeHidden),
      isCityHidden(settings.isCityHidden),
      pushSettings(Records::ValueToJson(settings.pushSettings).dump()),
      privacyReceiveMessages(static_cast<int32_t>(settings.privacyReceiveMessages)) {}

// The whole map goes into one string field, so "avatar_options" carries JSON text and not a nested
// object.
SetGeneratedPhotoRequest::SetGeneratedPhotoRequest(const std::map<std::string, std::string>& options)
    : avatarOptions(Records::ValueToJson(options).dump()) {}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(AgeUpdateRequest, AgeUpdateResponse, ChooseGameRequest, ChooseGameResponse, MeDefaultPhotoRequest,
                 MeDefaultPhotoResponse, MeEditPhoto, MeGetRequest, MeGetVipInfoRequest, MeGetVipInfoResponse,
                 MeSaveRequest, MeSaveResponse, NameUpdateRequest, NameUpdateResponse, PhotoUpdateRequest,
                 PhotoGifUpdateRequest, PhotoUpdateResponse, ProfileGetRequest, ProfileUpdateRequest,
                 ProfileUpdateResponse, SetGeneratedPhotoRequest, SetGeneratedPhotoResponse, SexUpdateRequest,
                 SexUpdateResponse, MentorGetStatsRequest, WardTag, WardStatData, MentorGetStatsResponse,
                 WardsViewedRequest, WardsViewedResponse, MessageStickersGetRewardRequest,
                 MessageStickersGetRewardResponse, CollectMiniGamesPeriodicalRewardRequest,
                 CollectMiniGamesPeriodicalRewardResponse, GetModuleByTypeRequest, GetModuleByTypeResponse,
                 ModulesUpdateRequest, ModulesUpdateResponse, ModuleUpdateRequest, ModuleUpdateResponse,
                 NiceOfferTriggerRequest, OptionsGetRequest)

}  // namespace Vorl::Network
