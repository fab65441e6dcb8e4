#pragma once
#include <string>
#include <string_view>

namespace Vorl::Network {

// Hides secrets in what the request pipeline logs or hands to the crash reporter: access and push
// tokens, passwords, session ids, confirmation codes, keys and initialisation vectors, purchase
// signatures and receipts, and the "Authorization" header.
class LogMask {
 public:
  static constexpr const char* kMask = "********";

  // Keys matched ignoring case: any key holding "token" or "password", and "sid", "code", "key",
  // "iv", "signature", "receipt", "authorization", and the personal data of a profile save:
  // "firstName", "birthday", "sex", "pushSettings".
  static bool IsSecretKey(std::string_view key);
  // The mask when the key is secret, else the value with the secrets it holds masked.
  static std::string Value(std::string_view key, std::string_view value);
  // Query values of secret keys in an address or any text holding one ("...?a=1&token=x").
  static std::string Url(std::string_view text);
  // String values of secret keys in JSON text, wherever they are nested.
  static std::string Json(std::string_view text);
  // Both of the above: for texts of unknown form (answers, error texts).
  static std::string Text(std::string_view text);
};

}  // namespace Vorl::Network
