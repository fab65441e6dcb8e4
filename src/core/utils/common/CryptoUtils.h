#pragma once
#include <string>

namespace Vorl::Utils {

// The outcome of an encryption or decryption: the text, or the reason it failed.
struct CryptoResult {
  std::string value;
  std::string error;
  bool ok() const { return error.empty(); }
};

// AES in CBC mode with PKCS#7 padding. The key is the UTF-8 bytes of the key text (16, 24 or 32
// bytes: AES-128, -192 or -256), the IV the UTF-8 bytes of the IV text (16 bytes). Nothing is
// kept: the caller supplies key and IV each time. Failures (wrong key or IV length, text that
// is not Base64, a wrong key caught by the padding) come back as an error, never as a crash.
class CryptoUtils {
 public:
  // Standard Base64 (with "=" padding) of the cipher bytes of the text's UTF-8 bytes.
  static CryptoResult Encrypt(const std::string& plainText, const std::string& key, const std::string& iv);
  // The plain text of Base64 cipher text; malformed UTF-8 in it reads as U+FFFD.
  static CryptoResult Decrypt(const std::string& cipherText, const std::string& key, const std::string& iv);

  static std::string Base64Encode(const std::string& bytes);
  // False for text that is not standard padded Base64 (white space around it is allowed).
  static bool Base64Decode(const std::string& text, std::string& bytes);
};

}  // namespace Vorl::Utils
