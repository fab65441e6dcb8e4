/*
 * Checks AES encryption to Base64 text, the matching decryption and the Base64 helpers against
 * fixed vectors, round trips and malformed input. Bad input comes back as a result with an error
 * text, so ok() is tested before value is relied on. Keys, vectors and texts are strings used as
 * raw bytes, so their lengths count bytes and not characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/common/CryptoUtils.h"

namespace {

using Vorl::Utils::CryptoUtils;

std::string FromHex(const std::string& hex) {
  std::string out;
  // Two digits make one byte, and the loop bound drops an odd last digit, so "abc" gives the
  // single byte 0xab. A pair that does not start with a hex digit makes std::stoi throw.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

TEST(CryptoUtilsTest, KnownVectors) {
  struct Row {
    const char* name;
    std::string plain, key, iv, cipher;
  };
  for (const auto& row : std::vector<Row>{
           {"AES-256, a score", "12345", "0123456789abcdef0123456789abcdef", "fedcba9876543210", "x7UpBNVvqPnvzAfAYuJiog=="},
           {"AES-128, non-Latin", "Привет, мир", "0123456789abcdef", "fedcba9876543210",
            "dLXDXD8AO09EpqcxighTGsAkqdymD1BaDD7HhaVidZk="},
           {"AES-192, empty text is one padding block", "", "0123456789abcdef01234567", "fedcba9876543210",
            "3s9bObujdScSolplo0hVHA=="},
       }) {
    // Each direction is compared with fixed text, because matching mistakes in Encrypt and Decrypt
    // would cancel out in a round trip.
    const auto encrypted = CryptoUtils::Encrypt(row.plain, row.key, row.iv);
    ASSERT_TRUE(encrypted.ok()) << row.name << ": " << encrypted.error;
    EXPECT_EQ(encrypted.value, row.cipher) << row.name;
    const auto decrypted = CryptoUtils::Decrypt(row.cipher, row.key, row.iv);
    ASSERT_TRUE(decrypted.ok()) << row.name << ": " << decrypted.error;
    EXPECT_EQ(decrypted.value, row.plain) << row.name;
  }

  // The first block of the published AES-128-CBC example (the second block is the padding).
  const auto nist = CryptoUtils::Encrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"),
                                         FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                                         FromHex("000102030405060708090a0b0c0d0e0f"));
  ASSERT_TRUE(nist.ok());
  std::string bytes;
  ASSERT_TRUE(CryptoUtils::Base64Decode(nist.value, bytes));
  // The 16-byte text fills its block, so padding needs a whole block more, which makes 32 bytes.
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(bytes.substr(0, 16), FromHex("7649abac8119b246cee98e9b12e9197d"));
}

TEST(CryptoUtilsTest, RoundTripsWithEveryKeyLength) {
  const std::string iv = "ВЕКТОР";  // 12 bytes in UTF-8 ...
  const std::string iv16 = iv + "abcd";  // ... and 16 with four more
  // The text has multi-byte characters on purpose: the emoji takes bytes 14 to 17, so the block
  // boundary at 16 cuts through it.
  const std::string text = "Счёт 9000 🎯 — ok";
  for (const std::string key : {"k16-bytes-key!!!", "key-of-twenty-four-bytes", "a key that is thirty-two bytes!!"}) {
    const auto encrypted = CryptoUtils::Encrypt(text, key, iv16);
    ASSERT_TRUE(encrypted.ok()) << key.size() << ": " << encrypted.error;
    const auto decrypted = CryptoUtils::Decrypt(encrypted.value, key, iv16);
    ASSERT_TRUE(decrypted.ok()) << key.size();
    EXPECT_EQ(decrypted.value, text) << key.size();
  }
}

TEST(CryptoUtilsTest, BadInputGivesAnErrorNotACrash) {
  const std::string key = "0123456789abcdef";
  const std::string iv = "fedcba9876543210";
  struct Row {
    const char* name;
    Vorl::Utils::CryptoResult result;
  };
  // A valid cipher text for this key and vector, so that each Decrypt row using it fails for the
  // one thing it names.
  const auto cipher = CryptoUtils::Encrypt("secret", key, iv).value;
  // "AAAA" is valid Base64 for 3 bytes and gets past the decoding, but it is no multiple of the
  // 16-byte block.
  for (const auto& row : std::vector<Row>{
           {"key of 15 bytes", CryptoUtils::Encrypt("x", "0123456789abcde", iv)},
           {"key of 33 bytes", CryptoUtils::Encrypt("x", std::string(33, 'k'), iv)},
           {"empty key", CryptoUtils::Decrypt(cipher, "", iv)},
           {"iv of 8 bytes", CryptoUtils::Encrypt("x", key, "12345678")},
           {"iv of 17 bytes", CryptoUtils::Decrypt(cipher, key, std::string(17, 'v'))},
           {"not Base64", CryptoUtils::Decrypt("***not base64***", key, iv)},
           {"Base64 of a partial block", CryptoUtils::Decrypt("AAAA", key, iv)},
           {"wrong key", CryptoUtils::Decrypt(cipher, "fedcba9876543210", iv)},
       }) {
    EXPECT_FALSE(row.result.ok()) << row.name;
    EXPECT_FALSE(row.result.error.empty()) << row.name;
  }
}

TEST(CryptoUtilsTest, Base64) {
  // One, two and three bytes need two, one and no padding signs. The last row contains a zero
  // byte, so its length is given explicitly; otherwise the string would end before 0xff.
  for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff", 2), "AP8="}}) {
    EXPECT_EQ(CryptoUtils::Base64Encode(bytes), text);
    std::string back;
    EXPECT_TRUE(CryptoUtils::Base64Decode(text, back));
    EXPECT_EQ(back, bytes);
  }
  std::string out;
  // The three refusals are a length that is no multiple of four, a padding sign in the middle, and
  // a character outside the alphabet in a text of valid length.
  EXPECT_FALSE(CryptoUtils::Base64Decode("Zg=", out));
  EXPECT_FALSE(CryptoUtils::Base64Decode("Z=g=", out));
  EXPECT_FALSE(CryptoUtils::Base64Decode("Zm9v!A==", out));
}

}  // namespace
