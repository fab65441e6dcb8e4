/*
 * Turns text into Base64 AES-CBC cipher text and back. Encrypt runs the cipher and then encodes;
 * Decrypt decodes, runs the same cipher routine in the other direction and then repairs the UTF-8.
 * Each step reports failure through a non-empty error text, and the next step runs only on
 * success.
 */
#include "core/utils/common/CryptoUtils.h"

#include <openssl/evp.h>

#include <memory>

#include "core/utils/text/Utf8.h"

namespace Vorl::Utils {
namespace {

// The key length in bytes alone picks the AES variant; null tells Run to refuse the key.
const EVP_CIPHER* CipherFor(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

CryptoResult Fail(std::string why) { return {{}, std::move(why)}; }

// Runs the cipher over `input`; `encrypt` picks the direction. Key and IV lengths are checked
// first, so OpenSSL never reads past them.
CryptoResult Run(const std::string& input, const std::string& key, const std::string& iv, bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher) return Fail("Specified key is not a valid size for this algorithm (" + std::to_string(key.size()) + " bytes; 16, 24 or 32 needed)");
  if (iv.size() != 16) return Fail("Specified initialization vector (IV) does not match the block size (" + std::to_string(iv.size()) + " bytes; 16 needed)");
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return Fail("Cipher context could not be created");
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return Fail("Cipher could not be initialised");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 input bytes encrypt to 32, 5
  // bytes to 16.
  std::string out(input.size() + 16, '\0');
  int written = 0;
  int total = 0;
  if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) != 1)
    return Fail("Cipher failed");
  total = written;
  // The final call writes the last block after the bytes already produced. When decrypting it also
  // checks the padding, and empty cipher bytes fail here because a padded message has at least one
  // block.
  if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &written) != 1)
    return Fail(encrypt ? "Cipher failed" : "Padding is invalid and cannot be removed");
  total += written;
  out.resize(static_cast<size_t>(total));
  return {std::move(out), {}};
}

}  // namespace

std::string CryptoUtils::Base64Encode(const std::string& bytes) {
  // The extra byte takes the terminating zero that EVP_EncodeBlock writes. Five bytes need 4 * 2 +
  // 1 = 9, and the resize to the returned 8 drops the terminator.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool CryptoUtils::Base64Decode(const std::string& text, std::string& bytes) {
  const size_t b = text.find_first_not_of(" \t\r\n");
  // Empty or all-white-space text is valid and decodes to no bytes.
  if (b == std::string::npos) {
    bytes.clear();
    return true;
  }
  const std::string body = text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
  if (body.size() % 4 != 0) return false;
  // Padding may only end the text.
  const size_t firstPad = body.find('=');
  // The body is not empty and its length is a multiple of 4, so subtracting 2 cannot wrap. "ab=c"
  // is refused because a letter follows the padding.
  if (firstPad != std::string::npos && (firstPad < body.size() - 2 || body.find_first_not_of('=', firstPad) != std::string::npos))
    return false;
  std::string out(body.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(body.data()), static_cast<int>(body.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts the padding as zero bytes.
  size_t padding = 0;
  // "TQ==" decodes to three bytes, of which two are padding, leaving "M".
  if (!body.empty() && body.back() == '=') padding = body[body.size() - 2] == '=' ? 2 : 1;
  out.resize(static_cast<size_t>(n) - padding);
  bytes = std::move(out);
  return true;
}

CryptoResult CryptoUtils::Encrypt(const std::string& plainText, const std::string& key, const std::string& iv) {
  CryptoResult result = Run(plainText, key, iv, true);
  if (result.ok()) result.value = Base64Encode(result.value);
  return result;
}

CryptoResult CryptoUtils::Decrypt(const std::string& cipherText, const std::string& key, const std::string& iv) {
  std::string cipher;
  // The text is decoded before key and IV are looked at, so bad Base64 is reported first.
  if (!Base64Decode(cipherText, cipher)) return Fail("The input is not a valid Base-64 string");
  CryptoResult result = Run(cipher, key, iv, false);
  if (result.ok()) result.value = Utf8::Sanitize(result.value);
  return result;
}

}  // namespace Vorl::Utils
