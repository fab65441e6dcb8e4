#include "auth/providers/ISocialNetworkImpl.h"

#include "core/mapping/RecordMapping.h"

namespace Merovint::Socnet {

engine::Routine ISocialNetworkImpl::Initialize(ProgressStatePtr state) { co_return; }

std::string PlatformIdOf(SocnetType type) {
  switch (type) {
    case SocnetType::VKontakte: return "vk";
    case SocnetType::Odnoklassninki: return "ok";
    case SocnetType::Facebook: return "fb";
    case SocnetType::Google: return "gg";
    case SocnetType::MobileDevice: return "md";
    case SocnetType::Apple: return "ai";
    case SocnetType::Auth: return "auth";
    case SocnetType::Disconnected: break;
  }
  return "";
}

std::string ClassNameOf(SocnetType type) {
  switch (type) {
    case SocnetType::VKontakte: return "VkontakteSocialNetwork";
    case SocnetType::Odnoklassninki: return "OdnoklassnikiSocialNetwork";
    case SocnetType::Facebook: return "FacebookSocialNetwork";
    case SocnetType::Google: return "GoogleSocialNetwork";
    case SocnetType::MobileDevice: return "MobileDeviceNetwork";
    case SocnetType::Apple: return "AppleSocialNetwork";
    case SocnetType::Auth: return "AuthNetwork";
    case SocnetType::Disconnected: break;
  }
  return "";
}

std::string SocnetTypeName(SocnetType type) { return Vorl::Records::EnumText(type); }

}  // namespace Merovint::Socnet
