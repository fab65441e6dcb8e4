#include "auth/providers/MobileDeviceNetwork.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

#include "analytics/ChannelUtils.h"
#include "core/utils/log/Logg.h"
#include "auth/providers/CredentialPrefs.h"

namespace Merovint::Socnet {

std::string MobileDeviceNetwork::GenerateAuthToken(int length) {
  if (length < 1) return "";
  std::vector<unsigned char> bytes(static_cast<size_t>(length));
  if (RAND_bytes(bytes.data(), length) != 1) {
    // Never a weak token in place of a strong one: the token is the anonymous account's only key.
    Vorl::Logg::LogError("[MobileDeviceNetwork] The random source failed; no device token made");
    return "";
  }
  std::string base64(static_cast<size_t>(4 * ((length + 2) / 3)), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), bytes.data(), length);
  base64.resize(static_cast<size_t>(written));
  std::string token;
  token.reserve(base64.size() + 16);
  for (char c : base64) {
    switch (c) {
      case '+': token += "2b"; break;
      case '/': token += "2f"; break;
      case '=': token += "3d"; break;
      default: token += c;
    }
  }
  return token;
}

engine::Routine MobileDeviceNetwork::LoginAsync(ProgressStatePtr state) {
  const platform::SecretRead stored = CredentialPrefs::Read(kTokenKey);
  if (stored.unavailable()) {
    // No answer is not "no token": a new token would be stored over the account the store holds.
    state->SetError(kUnreadableError);
    co_return;
  }
  std::string token = stored.value;
  if (!stored.hasValue()) {
    token = GenerateAuthToken(64);
    // Stored before anything else happens with it: a token the next run cannot find would be a
    // new account each run.
    if (token.empty() || !CredentialPrefs::Set(kTokenKey, token)) {
      state->SetError(kUnwritableError);
      co_return;
    }
  }
  meUser = MeUser(Vorl::ChannelUtils::deviceUid(), token, "", "", Gender::Male, 0, "");
  _isLogged = true;
  co_await engine::NextFrame();
  state->Complete();
}

engine::Routine MobileDeviceNetwork::LogoutAsync(ProgressStatePtr state) {
  _isLogged = false;
  co_await engine::NextFrame();
}

engine::Routine MobileDeviceNetwork::LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) { co_return; }

engine::Routine MobileDeviceNetwork::LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) { co_return; }

}  // namespace Merovint::Socnet
