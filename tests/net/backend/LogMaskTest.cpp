#include "net/backend/LogMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorl::Network::LogMask;

struct MaskCase {
  const char* name;
  std::string in;
  std::string out;
};

TEST(LogMask, HidesSecretValuesAndNothingElse) {
  const std::vector<MaskCase> url = {
      {"access token", "http://h/api/x?&accessToken=abc&a=1", "http://h/api/x?&accessToken=********&a=1"},
      {"query style", "https://h/cb?access_token=abc", "https://h/cb?access_token=********"},
      {"several", "?&sid=1&code=22&password=p&oldPassword=q&orderQueryToken=t&x=2",
       "?&sid=********&code=********&password=********&oldPassword=********&orderQueryToken=********&x=2"},
      {"purchase", "?&signature=s&receipt=r&key=k&iv=v", "?&signature=********&receipt=********&key=********&iv=********"},
      {"push token", "?&token=fcm", "?&token=********"},
      {"escaped key", "?&access%5Ftoken=abc", "?&access%5Ftoken=********"},
      {"empty value", "?&token=&a=1", "?&token=&a=1"},
      {"no secrets", "http://h/api/x?&a=1&name=Bob", "http://h/api/x?&a=1&name=Bob"},
      {"keys that only look alike", "?&ids=1&codex=2&monkey=3", "?&ids=1&codex=2&monkey=3"},
  };
  for (const auto& c : url) EXPECT_EQ(LogMask::Url(c.in), c.out) << c.name;

  const std::vector<MaskCase> json = {
      {"flat", R"({"accessToken":"abc","x":1})", R"({"accessToken":"********","x":1})"},
      {"nested with spaces", R"({"a": {"password" : "p\"q", "n": "ok"}})", R"({"a": {"password" : "********", "n": "ok"}})"},
      {"numbers stay (server error codes)", R"({"code":110,"message":"banned"})", R"({"code":110,"message":"banned"})"},
      {"a text code is a confirmation code", R"({"code":"1234"})", R"({"code":"********"})"},
      {"value that looks like a key", R"({"name":"token"})", R"({"name":"token"})"},
      {"session and push", R"({"sid":"s","pushToken":"t","receipt":"r","signature":"g"})",
       R"({"sid":"********","pushToken":"********","receipt":"********","signature":"********"})"},
      {"a document inside a string", R"({"response":"{\"orderId\":\"o1\",\"purchaseToken\":\"pt\",\"n\":\"\u00e9\"}","x":1})",
       R"({"response":"{\"orderId\":\"o1\",\"purchaseToken\":\"********\",\"n\":\"é\"}","x":1})"},
      {"a string with quotes but no secret stays as it was", R"({"text":"say \"hi\" \u00e9"})", R"({"text":"say \"hi\" \u00e9"})"},
  };
  for (const auto& c : json) EXPECT_EQ(LogMask::Json(c.in), c.out) << c.name;

  EXPECT_EQ(LogMask::Value("Authorization", "Basic xyz"), LogMask::kMask);
  EXPECT_EQ(LogMask::Value("text", "hello"), "hello");
  EXPECT_EQ(LogMask::Value("response", R"({"orderId":"o1","purchaseToken":"pt"})"), R"({"orderId":"o1","purchaseToken":"********"})");
  EXPECT_EQ(LogMask::Text(R"(failed "http://h/x?&token=abc": {"password":"p"})"),
            R"(failed "http://h/x?&token=********": {"password":"********"})");
}

}  // namespace
