#include <gtest/gtest.h>

#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/mapping/RecordImpl.h"

namespace mapping_test {

enum class Color { Red = 0, Green = 1, Blue = 5 };
VORL_ENUM_NAMES(Color, Red, Green, Blue)

enum class Effect { Sparkle = 0, Glow = 1 };
VORL_ENUM_BY_NAME(Effect, Sparkle, Glow)

enum class Plain { A = 0, B = 7 };

struct Inner {
  int value = -1;
  std::string label = "none";
};
VORL_RECORD(Inner, VORL_FIELD(value), VORL_FIELD(label))

struct BaseRecord {
  bool success = false;
};
VORL_RECORD(BaseRecord, VORL_FIELD(success))

struct Sample : BaseRecord {
  uint64_t userId = 0;
  int32_t count = 3;
  float ratio = 0.5f;
  std::string name = "default";
  Color color = Color::Red;
  Effect effect = Effect::Sparkle;
  Plain plain = Plain::A;
  std::vector<int> numbers;
  std::map<std::string, Inner> byKey;
  std::map<int, int> byId;
  std::optional<int> maybe = 9;
  std::shared_ptr<Inner> inner;
  std::string computed = "only-read";
  Vorl::Records::RawJson raw;
  Vorl::Records::Bytes blob;
};
VORL_RECORD_DERIVED(Sample, BaseRecord, VORL_FIELD_AS(userId, "user_id"), VORL_FIELD(count), VORL_FIELD(ratio),
                    VORL_FIELD(name), VORL_FIELD(color), VORL_FIELD(effect), VORL_FIELD(plain), VORL_FIELD(numbers),
                    VORL_FIELD(byKey), VORL_FIELD(byId), VORL_FIELD(maybe), VORL_FIELD(inner),
                    VORL_FIELD_FLAGS(computed, "computed", Vorl::Records::kReadOnly), VORL_FIELD(raw),
                    VORL_FIELD(blob))

VORL_RECORD_IMPL(Inner, BaseRecord, Sample)

}  // namespace mapping_test

using namespace mapping_test;
using namespace Vorl::Records;

namespace {

Sample ReadOk(const std::string& json, ReadOptions opts = {}) {
  Sample s;
  std::string error;
  EXPECT_TRUE(ReadJson(json, s, error, opts)) << error;
  return s;
}

TEST(RecordMapping, ReadsJsonByWireNamesWithDefaultsAndCaseFallback) {
  Sample s = ReadOk(R"({"success":true,"user_id":18446744073709551615,"COUNT":12,"ratio":2,
    "name":"Ann","color":5,"effect":"Glow","plain":7,"numbers":[1,2,3],
    "byKey":{"a":{"value":4}},"byId":{"10":20},"inner":{"label":"x"},"computed":"set",
    "raw":{"k":[1,{"z":null}]},"blob":"AQID","unknown":{"deep":[1]}})");
  EXPECT_TRUE(s.success);
  EXPECT_EQ(s.userId, 18446744073709551615ull);
  EXPECT_EQ(s.count, 12);  // key matched ignoring case
  EXPECT_FLOAT_EQ(s.ratio, 2.0f);
  EXPECT_EQ(s.name, "Ann");
  EXPECT_EQ(s.color, Color::Blue);
  EXPECT_EQ(s.effect, Effect::Glow);
  EXPECT_EQ(s.plain, Plain::B);
  EXPECT_EQ(s.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.byKey.at("a").value, 4);
  EXPECT_EQ(s.byKey.at("a").label, "none");  // missing key keeps the default
  EXPECT_EQ(s.byId.at(10), 20);
  EXPECT_EQ(s.maybe, 9);
  ASSERT_TRUE(s.inner);
  EXPECT_EQ(s.inner->value, -1);
  EXPECT_EQ(s.computed, "set");
  EXPECT_EQ(s.raw.text, R"({"k":[1,{"z":null}]})");
  EXPECT_EQ(s.blob.data, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(RecordMapping, NullsSetNullInAnswersAndAreIgnoredInPushEvents) {
  const std::string json = R"({"name":null,"maybe":null,"numbers":null,"count":null,"inner":null})";
  Sample base;
  base.inner = std::make_shared<Inner>();
  base.numbers = {1};
  base.count = 8;
  struct Case {
    const char* label;
    NullHandling mode;
    bool expectCleared;
  };
  for (auto c : {Case{"answer", NullHandling::SetNull, true}, Case{"push", NullHandling::Ignore, false}}) {
    Sample s = base;
    std::string error;
    ASSERT_TRUE(ReadJson(json, s, error, ReadOptions{c.mode})) << c.label << ": " << error;
    EXPECT_EQ(s.name.empty(), c.expectCleared) << c.label;
    EXPECT_EQ(!s.maybe.has_value(), c.expectCleared) << c.label;
    EXPECT_EQ(s.numbers.empty(), c.expectCleared) << c.label;
    EXPECT_EQ(!s.inner, c.expectCleared) << c.label;
    // A number cannot be null: it goes back to the record's own default (3), not to zero.
    EXPECT_EQ(s.count, c.expectCleared ? 3 : 8) << c.label;
  }
}

TEST(RecordMapping, LenientConversionsAndWrongTypeErrors) {
  // Identifiers and flags that arrive as text are read.
  Sample s = ReadOk(R"({"user_id":"42","count":"-7","success":"true","name":15,"color":"Green"})");
  EXPECT_EQ(s.userId, 42u);
  EXPECT_EQ(s.count, -7);
  EXPECT_TRUE(s.success);
  EXPECT_EQ(s.name, "15");
  EXPECT_EQ(s.color, Color::Green);

  struct Case {
    const char* json;
    const char* fragment;
  };
  for (auto c : {Case{R"({"count":{"a":1}})", "'count': expected integer, got object"},
                 Case{R"({"count":3000000000})", "'count': expected a number that fits"},
                 Case{R"({"user_id":-1})", "'user_id': expected a number that fits"},
                 Case{R"({"numbers":[1,"x"]})", "'numbers[1]': expected integer, got text"},
                 Case{R"({"byKey":{"a":{"value":[1]}}})", "'byKey.a.value': expected integer, got array"},
                 Case{R"({"color":"Purple"})", "'color': expected enumeration"},
                 Case{R"({"ratio":1.5,"count":1.5})", "'count': expected integer, got number"},
                 Case{R"({"success":tru})", "Invalid JSON"},
                 Case{R"([1,2])", "expected object, got array"}}) {
    Sample out;
    std::string error;
    EXPECT_FALSE(ReadJson(c.json, out, error)) << c.json;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(RecordMapping, ScalarNullsTakeTheDefaultOfTheRecordBeingRead) {
  // Inner's own default for "value" is -1; a derived default wins over the base's.
  struct Case {
    const char* json;
    int value;
  };
  for (auto c : {Case{R"({"inner":{"value":null}})", -1}, Case{R"({"inner":{"value":4}})", 4}}) {
    Sample s;
    std::string error;
    ASSERT_TRUE(ReadJson(c.json, s, error)) << error;
    ASSERT_TRUE(s.inner);
    EXPECT_EQ(s.inner->value, c.value) << c.json;
  }
  Sample s;
  s.ratio = 7.0f;
  s.color = Color::Blue;
  s.success = true;
  std::string error;
  ASSERT_TRUE(ReadJson(R"({"ratio":null,"color":null,"success":null})", s, error)) << error;
  EXPECT_FLOAT_EQ(s.ratio, 0.5f);
  EXPECT_EQ(s.color, Color::Red);
  EXPECT_FALSE(s.success);
}

TEST(RecordMapping, WrongTypesAreAllReportedAndTheRestIsStillRead) {
  simdjson::dom::parser parser;
  simdjson::padded_string json(std::string(
      R"({"count":"many","name":"Ann","numbers":[1,"x",3],"byKey":{"k":{"value":{},"label":"kept"}},)"
      R"("inner":{"value":true,"label":"in"},"color":"Blue","maybe":[],"user_id":5})"));
  simdjson::dom::element root;
  ASSERT_EQ(parser.parse(json).get(root), simdjson::SUCCESS);
  Sample s;
  std::vector<ReadError> errors;
  const size_t count = ReadJsonElement(root, s, errors);
  EXPECT_EQ(count, 4u);
  std::vector<std::string> paths;
  for (const auto& e : errors) paths.push_back(e.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"count", "numbers[1]", "byKey.k.value", "maybe"}));
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_STREQ(errors[0].record, "Sample");
  EXPECT_STREQ(errors[2].record, "Inner");
  EXPECT_NE(errors[1].message.find("'numbers[1]': expected integer, got text"), std::string::npos) << errors[1].message;

  // Everything around the faults was read; a faulty member keeps what it held.
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.name, "Ann");
  EXPECT_EQ(s.numbers, (std::vector<int>{1, 3}));
  EXPECT_EQ(s.byKey.at("k").label, "kept");
  ASSERT_TRUE(s.inner);
  EXPECT_EQ(s.inner->value, 1);  // a flag where a number is expected is read as one
  EXPECT_EQ(s.inner->label, "in");
  EXPECT_EQ(s.color, Color::Blue);
  EXPECT_EQ(s.maybe, 9);
  EXPECT_EQ(s.userId, 5u);

  // The text form gives the first error; the call still says the document had faults.
  Sample again;
  std::string error;
  EXPECT_FALSE(ReadJson(R"({"count":"many","ratio":"x","name":"Bo"})", again, error));
  EXPECT_NE(error.find("'count'"), std::string::npos) << error;
  EXPECT_EQ(again.name, "Bo");
}

TEST(RecordMapping, ErrorsOfAHostileDocumentAreCappedButCounted) {
  std::string json = R"({"numbers":[)";
  for (int i = 0; i < 1000; ++i) json += std::string(i ? "," : "") + "\"x\"";
  json += "]}";
  simdjson::dom::parser parser;
  simdjson::padded_string padded(json);
  simdjson::dom::element root;
  ASSERT_EQ(parser.parse(padded).get(root), simdjson::SUCCESS);
  Sample s;
  std::vector<ReadError> errors;
  EXPECT_EQ(ReadJsonElement(root, s, errors), 1000u);
  EXPECT_EQ(errors.size(), ReadContext::kMaxErrors);
  EXPECT_EQ(errors.back().path, "numbers[" + std::to_string(ReadContext::kMaxErrors - 1) + "]");
}

TEST(RecordMapping, UnknownKeysAreErrorsOnlyWhenAsked) {
  const char* json = R"({"name":"Ann","nickname":"A","inner":{"value":2,"colour":"red"},"byKey":{"free":{}}})";
  for (bool strict : {false, true}) {
    simdjson::dom::parser parser;
    simdjson::padded_string padded{std::string(json)};
    simdjson::dom::element root;
    ASSERT_EQ(parser.parse(padded).get(root), simdjson::SUCCESS);
    Sample s;
    std::vector<ReadError> errors;
    ReadOptions options;
    options.missingMemberIsError = strict;
    ReadJsonElement(root, s, errors, options);
    EXPECT_EQ(s.name, "Ann");
    ASSERT_TRUE(s.inner);
    EXPECT_EQ(s.inner->value, 2);
    if (!strict) {
      EXPECT_TRUE(errors.empty());
      continue;
    }
    // Map keys name entries, not members: only the two records' stray keys count.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].path, "nickname");
    EXPECT_EQ(errors[0].message, "Could not find member 'nickname' on object of type 'Sample'");
    EXPECT_EQ(errors[1].path, "inner.colour");
    EXPECT_STREQ(errors[1].record, "Inner");
  }
}

TEST(RecordMapping, WritesJsonInOrderWithEnumsByNameOnlyWhereDeclared) {
  Sample s;
  s.success = true;
  s.userId = 7;
  s.color = Color::Blue;
  s.effect = Effect::Glow;
  s.maybe.reset();
  s.blob.data = {1, 2, 3};
  s.byId = {{1, 2}};
  Json j = ToJson(s);
  EXPECT_EQ(j.begin().key(), "success");  // base members first
  EXPECT_EQ(j["user_id"], 7);
  EXPECT_EQ(j["color"], 5);          // numbers by default
  EXPECT_EQ(j["effect"], "Glow");    // by name where declared so
  EXPECT_TRUE(j["maybe"].is_null());
  EXPECT_TRUE(j["inner"].is_null());
  EXPECT_EQ(j["blob"], "AQID");
  EXPECT_EQ(j["byId"]["1"], 2);
  EXPECT_FALSE(j.contains("computed"));  // read-only members are not written

  // Round trip through the reader.
  Sample back;
  std::string error;
  ASSERT_TRUE(ReadJson(j.dump(), back, error)) << error;
  EXPECT_EQ(back.userId, 7u);
  EXPECT_EQ(back.effect, Effect::Glow);
  EXPECT_EQ(back.blob, s.blob);
  EXPECT_FALSE(back.maybe.has_value());
}

TEST(RecordMapping, FormFieldsUseInvariantTextAndLeaveOutLists) {
  Sample s;
  s.ratio = 1.25f;
  s.color = Color::Green;
  s.plain = Plain::B;
  s.name = "a b&c";
  auto fields = ToFormFields(s);
  std::map<std::string, std::string> m(fields.begin(), fields.end());
  EXPECT_EQ(m["success"], "false");
  EXPECT_EQ(m["ratio"], "1.25");
  EXPECT_EQ(m["color"], "Green");  // enumerations by name in queries
  EXPECT_EQ(m["plain"], "7");      // no names declared: the number
  EXPECT_EQ(m["name"], "a b&c");   // escaping is the request's job
  EXPECT_EQ(m["maybe"], "9");
  EXPECT_EQ(m.count("numbers"), 0u);
  EXPECT_EQ(m.count("byKey"), 0u);
  EXPECT_EQ(m.count("inner"), 0u);
  EXPECT_EQ(m.count("computed"), 0u);
  EXPECT_EQ(fields.front().first, "success");
}

TEST(RecordMapping, MessagePackReadsThroughTheSameDeclaration) {
  msgpack::sbuffer buf;
  msgpack::packer<msgpack::sbuffer> pk(buf);
  pk.pack_map(6);
  pk.pack("success"); pk.pack(true);
  pk.pack("user_id"); pk.pack(uint64_t{123456789012ull});
  pk.pack("Name"); pk.pack("Bob");
  pk.pack("effect"); pk.pack("Glow");
  pk.pack("numbers"); pk.pack_array(2); pk.pack(-1); pk.pack(2);
  pk.pack("byKey"); pk.pack_map(1); pk.pack("k"); pk.pack_map(1); pk.pack("value"); pk.pack(5);
  Sample s;
  std::string error;
  ASSERT_TRUE(ReadMsgPack(buf.data(), buf.size(), s, error)) << error;
  EXPECT_TRUE(s.success);
  EXPECT_EQ(s.userId, 123456789012ull);
  EXPECT_EQ(s.name, "Bob");
  EXPECT_EQ(s.effect, Effect::Glow);
  EXPECT_EQ(s.numbers, (std::vector<int>{-1, 2}));
  EXPECT_EQ(s.byKey.at("k").value, 5);

  Sample bad;
  const char garbage[] = "\xc1\xc1\xc1";
  EXPECT_FALSE(ReadMsgPack(garbage, 3, bad, error));
  EXPECT_NE(error.find("Invalid MessagePack"), std::string::npos);
}

TEST(RecordMapping, Base64RejectsDamagedText) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(Base64Decode("AQIDBA==", out));
  EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_FALSE(Base64Decode("AQ*D", out));
  EXPECT_FALSE(Base64Decode("AQ==AQ", out));
  EXPECT_EQ(Base64Encode({}), "");
  EXPECT_EQ(Base64Encode({0xFF}), "/w==");
}

}  // namespace

#include "net/backend/ServerRecords.h"

namespace mapping_test {
class SampleRequest : public Vorl::Network::ServerRequestBase {
 public:
  VORL_REQUEST("api/sample", Post, HttpMethod)
  int x = 1;
};
VORL_RECORD_DERIVED(SampleRequest, Vorl::Network::ServerRequestBase, VORL_FIELD(x))
struct SampleResponse : Vorl::Network::ServerResponseErrorBase {
  int y = 0;
};
VORL_RECORD_DERIVED(SampleResponse, Vorl::Network::ServerResponseErrorBase, VORL_FIELD(y))

VORL_RECORD_IMPL(SampleRequest, SampleResponse)

}  // namespace mapping_test

namespace {
TEST(RecordMapping, RequestBodyAndEnvelope) {
  mapping_test::SampleRequest req;
  auto body = Vorl::Network::RequestBodyJson(req);
  EXPECT_EQ(body["requestName"], "api/sample");
  EXPECT_FALSE(body.contains("httpMethod"));
  EXPECT_EQ(body["bundle_id"], Vorl::Network::ServerRequestBase::AppBundleId());
  EXPECT_EQ(body["x"], 1);

  struct Case {
    const char* json;
    bool hasStatus;
    int money;
  };
  for (auto c : {Case{R"({"response":{"success":true,"y":4}})", true, 0},
                 Case{R"({"response":{"y":4},"status":{"money":12,"state":3}})", true, 12},
                 Case{R"({"response":{"y":4},"status":null})", false, 0}}) {
    Vorl::Network::ServerResponseData<mapping_test::SampleResponse> env;
    std::string error;
    ASSERT_TRUE(ReadJson(c.json, env, error)) << error;
    EXPECT_EQ(env.response.y, 4);
    EXPECT_EQ(env.status.has_value(), c.hasStatus) << c.json;
    if (env.status) {
      EXPECT_EQ(env.status->money, static_cast<uint64_t>(c.money));
    }
    EXPECT_FALSE(env.maintenance.has_value());
  }
}
}  // namespace

namespace mapping_test {
struct Opaque {
  Vorl::Records::RawJson json;
};
VORL_RAW_RECORD(Opaque)
struct Holder {
  Opaque config;
  std::vector<Opaque> list;
};
VORL_RECORD(Holder, VORL_FIELD(config), VORL_FIELD(list))

VORL_RECORD_IMPL(Holder)

}  // namespace mapping_test

namespace {
TEST(RecordMapping, RawRecordsKeepTheirJson) {
  mapping_test::Holder h;
  std::string error;
  ASSERT_TRUE(ReadJson(R"({"config":{"a":[1,2],"b":"x"},"list":[{"k":1},2]})", h, error)) << error;
  EXPECT_EQ(h.config.json.text, R"({"a":[1,2],"b":"x"})");
  ASSERT_EQ(h.list.size(), 2u);
  EXPECT_EQ(h.list[1].json.text, "2");
  EXPECT_EQ(ToJson(h)["config"]["b"], "x");
}
}  // namespace

namespace {
// A MessagePack value written back as JSON: the same text the full JSON writer gives, for plain
// texts and for every text that needs escaping or repair.
TEST(RecordMapping, MessagePackTextsAreWrittenAsTheJsonWriterWouldWriteThem) {
  const std::string texts[] = {
      "plain text 123", "", "quote \" inside", "back\\slash", "line\nbreak\ttab\x01", "caf\xc3\xa9 \xf0\x9f\x8e\x81",
      "cut \xc3", "\x7f del", "/slash/",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_map(1);
    packer.pack(text);
    packer.pack_array(2);
    packer.pack(text);
    packer.pack(-3);
    msgpack::object_handle handle;
    std::string error;
    ASSERT_TRUE(Vorl::Records::UnpackMsgPack(buffer.data(), buffer.size(), handle, error)) << error;
    nlohmann::json expected = nlohmann::json::object();
    expected[text] = nlohmann::json::array({text, -3});
    EXPECT_EQ(Vorl::Records::MsgPackNode{&handle.get()}.rawJson(),
              expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
}
}  // namespace

namespace mapping_test {
// "rate" and "rote" agree in length and in their first, middle and last letters.
struct Alike {
  int rate = 0;
  int rote = 0;
  int r = 0;
};
VORL_RECORD(Alike, VORL_FIELD(rate), VORL_FIELD(rote), VORL_FIELD(r))

VORL_RECORD_IMPL(Alike)
}  // namespace mapping_test

namespace {
TEST(RecordMapping, KeysThatLookAlikeAndNumberKeysFindTheirMembers) {
  struct Case {
    const char* json;
    int rate, rote, r;
  };
  for (auto c : {Case{R"({"rote":2,"rate":1,"r":3})", 1, 2, 3}, Case{R"({"ROTE":5,"Rate":4,"rat":9,"":1})", 4, 5, 0}}) {
    mapping_test::Alike a;
    std::string error;
    ASSERT_TRUE(ReadJson(c.json, a, error)) << error;
    EXPECT_EQ(a.rate, c.rate) << c.json;
    EXPECT_EQ(a.rote, c.rote) << c.json;
    EXPECT_EQ(a.r, c.r) << c.json;
  }
  // MessagePack maps may have number keys: they are read as their text.
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_map(1);
  packer.pack("byId");
  packer.pack_map(3);
  packer.pack(10); packer.pack(20);
  packer.pack(-3); packer.pack(4);
  packer.pack(uint64_t{4000000000}); packer.pack(1);
  Sample s;
  std::string error;
  EXPECT_FALSE(ReadMsgPack(buffer.data(), buffer.size(), s, error));
  EXPECT_EQ(error, "Map key \"4000000000\" is not a number");
  EXPECT_EQ(s.byId, (std::map<int, int>{{-3, 4}, {10, 20}}));
}
}  // namespace
