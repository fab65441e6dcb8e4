/*
 * Checks that a single field declaration per struct drives JSON reading and writing, form fields
 * and MessagePack reading. Small records with deliberately odd defaults are declared first, and
 * the tests then feed them documents and compare members, error paths and error counts. Reading
 * continues past a faulty member, so many tests assert both what was reported and what was still
 * filled in. JSON goes through ReadJson or, where every error matters, through a simdjson root and
 * ReadJsonElement. MessagePack is first opened, which checks the bytes, and then read through the
 * same declarations. Later sections declare further records beside the tests that use them.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/mapping/RecordImpl.h"

namespace mapping_test {

// The values leave a gap between 1 and 5, so a number such as 3 lies inside the range and still
// names nothing.
enum class Color { Red = 0, Green = 1, Blue = 5 };
// Declared this way, the enumeration is read from a name or a number, written to JSON as its
// number and to form fields as its name.
VORL_ENUM_NAMES(Color, Red, Green, Blue)

enum class Effect { Sparkle = 0, Glow = 1 };
// Unlike Color, this one is also written to JSON by name: Glow comes out as "Glow", not 1.
VORL_ENUM_BY_NAME(Effect, Sparkle, Glow)

enum class Plain { A = 0, B = 7 };

// Neither default is the type's own empty value, so a member that kept its default can be told
// from one that was zeroed or cleared.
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
  // Unsigned and 64 bits wide, so the tests can use 18446744073709551615, which a signed or
  // floating-point detour would damage.
  uint64_t userId = 0;
  // Non-zero on purpose of the null tests: falling back to the default gives 3, while plain
  // zeroing would give 0.
  int32_t count = 3;
  float ratio = 0.5f;
  std::string name = "default";
  Color color = Color::Red;
  Effect effect = Effect::Sparkle;
  Plain plain = Plain::A;
  std::vector<int> numbers;
  std::map<std::string, Inner> byKey;
  std::map<int, int> byId;
  // Holds a value by default, so "key absent" (stays 9) and "key null" (becomes empty) give
  // different results.
  std::optional<int> maybe = 9;
  std::shared_ptr<Inner> inner;
  // Flagged kReadOnly below: filled from a document, but left out of both JSON and form output.
  std::string computed = "only-read";
  // Keeps the JSON text of whatever value stands under its key, without interpreting it.
  Vorl::Records::RawJson raw;
  // Raw bytes in memory, Base64 text in JSON: {1, 2, 3} corresponds to "AQID".
  Vorl::Records::Bytes blob;
};
// Naming BaseRecord here is what brings "success" into Sample's reading and output, ahead of
// Sample's own fields. Only userId has a wire name that differs from its member name.
VORL_RECORD_DERIVED(Sample, BaseRecord, VORL_FIELD_AS(userId, "user_id"), VORL_FIELD(count), VORL_FIELD(ratio),
                    VORL_FIELD(name), VORL_FIELD(color), VORL_FIELD(effect), VORL_FIELD(plain), VORL_FIELD(numbers),
                    VORL_FIELD(byKey), VORL_FIELD(byId), VORL_FIELD(maybe), VORL_FIELD(inner),
                    VORL_FIELD_FLAGS(computed, "computed", Vorl::Records::kReadOnly), VORL_FIELD(raw),
                    VORL_FIELD(blob))

// Enumerations read by number: a named one and one known only by its underlying type.
enum class Small : uint8_t { Zero = 0 };
// The colour starts at Green rather than Red, so a refused value that was turned into zero would
// show up as a change.
struct Colored {
  Color color = Color::Green;
  // No names are declared for Small, so the only check left is whether the number fits uint8_t:
  // 200 is taken, 300 is refused.
  Small small = Small::Zero;
  // Keys arrive as text in JSON and go through the same check as enumeration values: "5" becomes
  // Blue, "99" is an error.
  std::map<Color, int> byColor;
};
VORL_RECORD(Colored, VORL_FIELD(color), VORL_FIELD(small), VORL_FIELD(byColor))

// One list that leaves out what it cannot read, one that does not, and lists inside elements.
struct Palette {
  // Elements with any fault are dropped from this list silently, without an error being recorded.
  std::vector<Colored> kept;
  // Same element type without the flag. A faulty element is reported, yet the record itself stays
  // in the list.
  std::vector<Colored> strict;
  // The flag belongs to the outer list only; a row with one bad colour is dropped as a whole.
  std::vector<std::vector<Color>> rows;
};
VORL_RECORD(Palette, VORL_FIELD_FLAGS(kept, "kept", Vorl::Records::kSkipsUnreadable), VORL_FIELD(strict),
            VORL_FIELD_FLAGS(rows, "rows", Vorl::Records::kSkipsUnreadable))

VORL_RECORD_IMPL(Inner, BaseRecord, Sample, Colored, Palette)

}  // namespace mapping_test

using namespace mapping_test;
using namespace Vorl::Records;

namespace {

// Uses EXPECT rather than ASSERT because a fatal assertion returns without a value, which a
// function returning Sample cannot do. After a failed read the caller therefore still gets a
// Sample, holding whatever was read.
Sample ReadOk(const std::string& json, ReadOptions opts = {}) {
  Sample s;
  std::string error;
  EXPECT_TRUE(ReadJson(json, s, error, opts)) << error;
  return s;
}

TEST(RecordMapping, ReadsJsonByWireNamesWithDefaultsAndCaseFallback) {
  // One document covers many rules at once: user_id is the largest uint64, "COUNT" differs from
  // its member in case, ratio is a whole number for a float, color comes by number and effect by
  // name, and "unknown" must be passed over with everything nested in it. "maybe" is left out
  // deliberately.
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
  // The key is absent, which is not the same as null: the optional keeps the 9 it started with.
  EXPECT_EQ(s.maybe, 9);
  ASSERT_TRUE(s.inner);
  // The pointer was empty before, so the reader created an Inner; "value" was not in the document
  // and shows Inner's default.
  EXPECT_EQ(s.inner->value, -1);
  EXPECT_EQ(s.computed, "set");
  EXPECT_EQ(s.raw.text, R"({"k":[1,{"z":null}]})");
  EXPECT_EQ(s.blob.data, (std::vector<uint8_t>{1, 2, 3}));
}

// Runs one document of nulls through both null modes against the same prepared record, so that any
// difference comes from the mode alone.
TEST(RecordMapping, NullsSetNullInAnswersAndAreIgnoredInPushEvents) {
  const std::string json = R"({"name":null,"maybe":null,"numbers":null,"count":null,"inner":null})";
  Sample base;
  base.inner = std::make_shared<Inner>();
  base.numbers = {1};
  // 8 is neither zero nor the default 3, so kept, defaulted and zeroed can be told apart.
  base.count = 8;
  struct Case {
    const char* label;
    NullHandling mode;
    bool expectCleared;
  };
  for (auto c : {Case{"answer", NullHandling::SetNull, true}, Case{"push", NullHandling::Ignore, false}}) {
    // Each mode starts from a fresh copy. The copy shares the Inner with base, but clearing
    // s.inner drops only the copy's reference, so the second case still starts with a set pointer.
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

// First the conversions that are accepted, then a table of those that are refused, each with the
// part of the message that names the place and the kinds involved.
TEST(RecordMapping, LenientConversionsAndWrongTypeErrors) {
  // Identifiers and flags that arrive as text are read.
  Sample s = ReadOk(R"({"user_id":"42","count":"-7","success":"true","name":15,"color":"Green"})");
  EXPECT_EQ(s.userId, 42u);
  EXPECT_EQ(s.count, -7);
  EXPECT_TRUE(s.success);
  // The conversion works in the other direction too: a number where text is expected becomes its
  // digits.
  EXPECT_EQ(s.name, "15");
  EXPECT_EQ(s.color, Color::Green);

  struct Case {
    const char* json;
    const char* fragment;
  };
  // 3000000000 is an integer but exceeds the int32 maximum of 2147483647, hence "fits" instead of
  // a type complaint; -1 fails the same way for an unsigned member. Paths join members and map
  // keys with dots and put list positions in brackets. The last two have no path: "tru" already
  // fails in the parser, and an array at the root belongs to no member.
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
    // Looks for a fragment instead of the full message, so wording around it may change without
    // touching the table.
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(RecordMapping, ScalarNullsTakeTheDefaultOfTheRecordBeingRead) {
  // Inner's own default for "value" is -1; a derived default wins over the base's.
  struct Case {
    const char* json;
    int value;
  };
  // The pointer starts empty, so the null is met inside a newly created Inner and must give -1,
  // not 0.
  for (auto c : {Case{R"({"inner":{"value":null}})", -1}, Case{R"({"inner":{"value":4}})", 4}}) {
    Sample s;
    std::string error;
    ASSERT_TRUE(ReadJson(c.json, s, error)) << error;
    ASSERT_TRUE(s.inner);
    EXPECT_EQ(s.inner->value, c.value) << c.json;
  }
  Sample s;
  // The members are moved off their defaults first; otherwise a null that was simply ignored would
  // pass too. No options are given, so this also pins down that nulls reset members unless asked
  // otherwise.
  s.ratio = 7.0f;
  s.color = Color::Blue;
  s.success = true;
  std::string error;
  ASSERT_TRUE(ReadJson(R"({"ratio":null,"color":null,"success":null})", s, error)) << error;
  EXPECT_FLOAT_EQ(s.ratio, 0.5f);
  EXPECT_EQ(s.color, Color::Red);
  // "success" is declared in the base, and its default is found through the derived record as
  // well.
  EXPECT_FALSE(s.success);
}

TEST(RecordMapping, AListThatSkipsLeavesOutWhatItCannotReadAndTheOthersStillFail) {
  struct Case {
    const char* name;
    const char* json;
    bool ok;
    // Colours of the elements that survive, in order; comparing colours spares the elements an
    // equality operator.
    std::vector<Color> kept;
    // Only the length is compared, which is enough to show whether a faulty element was kept.
    size_t strict;
    // The complete list of expected error paths, so an unexpected extra error fails the case as
    // well.
    std::vector<std::string> errorPaths;
  };
  // In the second case 7 and "x" are not objects and go, leaving the single Blue. In the third,
  // "kept" loses Purple without an error, while "strict" reports strict[0].color and still has
  // both elements. The flag covers elements only: an object in place of the list is an error.
  const Case cases[] = {
      {"an unknown value leaves its element out", R"({"kept":[{"color":"Green"},{"color":"Purple"},{"color":"Blue"}]})", true,
       {Color::Green, Color::Blue}, 0, {}},
      {"an element of the wrong kind too", R"({"kept":[7,{"color":5},"x"]})", true, {Color::Blue}, 0, {}},
      {"a list without the flag still fails", R"({"kept":[{"color":"Purple"}],"strict":[{"color":"Purple"},{"color":"Red"}]})",
       false, {}, 2, {"strict[0].color"}},
      {"the list itself of the wrong kind is an error", R"({"kept":{"color":"Red"}})", false, {}, 0, {"kept"}},
      {"a list inside an element does not skip", R"({"rows":[["Red","Purple"],["Blue"]]})", true, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parsed values live in the parser, so it must outlive root and must not parse again while
    // root is in use.
    simdjson::dom::parser parser;
    simdjson::padded_string json{std::string(c.json)};
    simdjson::dom::element root;
    ASSERT_EQ(parser.parse(json).get(root), simdjson::SUCCESS);
    Palette p;
    std::vector<ReadError> errors;
    // The call returns the number of faults, so zero means a clean read.
    EXPECT_EQ(ReadJsonElement(root, p, errors) == 0, c.ok);
    std::vector<std::string> paths;
    for (const auto& e : errors) paths.push_back(e.path);
    EXPECT_EQ(paths, c.errorPaths);
    std::vector<Color> kept;
    for (const auto& k : p.kept) kept.push_back(k.color);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(p.strict.size(), c.strict);
  }
  // The element with an unknown value inside it is left out whole: the outer list skips, the
  // inner one (an element) is what failed.
  Palette rows;
  std::string error;
  EXPECT_TRUE(ReadJson(R"({"rows":[["Red","Purple"],["Blue"]]})", rows, error)) << error;
  // Red could be read, but it shares a row with Purple and goes with it.
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0], (std::vector<Color>{Color::Blue}));
}

TEST(RecordMapping, WrongTypesAreAllReportedAndTheRestIsStillRead) {
  simdjson::dom::parser parser;
  // Four faults are planted: text for count, text inside numbers, an object for byKey.k.value and
  // an array for maybe. The true in inner.value is not a fifth, since a flag converts to a number.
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
  // The same path syntax as in the messages: an index in brackets, map key and member joined by
  // dots.
  EXPECT_EQ(paths, (std::vector<std::string>{"count", "numbers[1]", "byKey.k.value", "maybe"}));
  // Must be fatal, because the lines below index into errors.
  ASSERT_EQ(errors.size(), 4u);
  // The record named is the one that directly owns the member: Sample for count, but Inner for the
  // value nested under byKey.
  EXPECT_STREQ(errors[0].record, "Sample");
  EXPECT_STREQ(errors[2].record, "Inner");
  EXPECT_NE(errors[1].message.find("'numbers[1]': expected integer, got text"), std::string::npos) << errors[1].message;

  // Everything around the faults was read; a faulty member keeps what it held.
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.name, "Ann");
  // A plain element that cannot be read leaves no placeholder: [1,"x",3] becomes two elements, so
  // later positions shift down while the error path keeps the document's index 1.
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
  // Both count and ratio are wrong here; one string can carry a single error, and it is the one
  // for count.
  EXPECT_FALSE(ReadJson(R"({"count":"many","ratio":"x","name":"Bo"})", again, error));
  EXPECT_NE(error.find("'count'"), std::string::npos) << error;
  EXPECT_EQ(again.name, "Bo");
}

// A document can hold far more faults than are worth storing, so the list of errors has a limit
// while the count does not.
TEST(RecordMapping, ErrorsOfAHostileDocumentAreCappedButCounted) {
  std::string json = R"({"numbers":[)";
  // The comma precedes every element but the first, giving a valid array of 1000 texts where
  // integers are expected.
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
  // Errors are kept from the start, not the end: the last one stored belongs to index kMaxErrors -
  // 1.
  EXPECT_EQ(errors.back().path, "numbers[" + std::to_string(ReadContext::kMaxErrors - 1) + "]");
}

TEST(RecordMapping, UnknownKeysAreErrorsOnlyWhenAsked) {
  // Two keys match no member, "nickname" in Sample and "colour" in Inner. "free" is a key of a map
  // and may be anything.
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
    // The count is not looked at; the errors list tells both modes apart. The known members must
    // be read in either mode.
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

// Writes a record, checks the shape of the JSON, then reads it back to show that reader and writer
// agree.
TEST(RecordMapping, WritesJsonInOrderWithEnumsByNameOnlyWhereDeclared) {
  Sample s;
  s.success = true;
  s.userId = 7;
  s.color = Color::Blue;
  s.effect = Effect::Glow;
  // Emptied because the default is 9: the null written for it has to survive the trip back.
  s.maybe.reset();
  s.blob.data = {1, 2, 3};
  s.byId = {{1, 2}};
  Json j = ToJson(s);
  // An object with sorted keys would begin with "blob", so this also shows that the order of
  // writing is preserved.
  EXPECT_EQ(j.begin().key(), "success");  // base members first
  EXPECT_EQ(j["user_id"], 7);
  EXPECT_EQ(j["color"], 5);          // numbers by default
  EXPECT_EQ(j["effect"], "Glow");    // by name where declared so
  EXPECT_TRUE(j["maybe"].is_null());
  EXPECT_TRUE(j["inner"].is_null());
  EXPECT_EQ(j["blob"], "AQID");
  // JSON keys are texts, so the integer key 1 is written as "1".
  EXPECT_EQ(j["byId"]["1"], 2);
  EXPECT_FALSE(j.contains("computed"));  // read-only members are not written

  // Round trip through the reader.
  Sample back;
  std::string error;
  ASSERT_TRUE(ReadJson(j.dump(), back, error)) << error;
  EXPECT_EQ(back.userId, 7u);
  EXPECT_EQ(back.effect, Effect::Glow);
  EXPECT_EQ(back.blob, s.blob);
  // A fresh Sample holds 9 here, so an empty optional proves the null was written and then obeyed.
  EXPECT_FALSE(back.maybe.has_value());
}

TEST(RecordMapping, FormFieldsUseInvariantTextAndLeaveOutLists) {
  Sample s;
  s.ratio = 1.25f;
  s.color = Color::Green;
  s.plain = Plain::B;
  s.name = "a b&c";
  // The result is an ordered sequence of name and text pairs. It is copied to a map for lookup,
  // and the original is kept for the order check at the end.
  auto fields = ToFormFields(s);
  std::map<std::string, std::string> m(fields.begin(), fields.end());
  EXPECT_EQ(m["success"], "false");
  EXPECT_EQ(m["ratio"], "1.25");
  EXPECT_EQ(m["color"], "Green");  // enumerations by name in queries
  EXPECT_EQ(m["plain"], "7");      // no names declared: the number
  EXPECT_EQ(m["name"], "a b&c");   // escaping is the request's job
  EXPECT_EQ(m["maybe"], "9");
  // Lists, maps and nested records have no flat text form and are left out. Counting is needed
  // here, since m["numbers"] would insert an empty entry instead of showing absence.
  EXPECT_EQ(m.count("numbers"), 0u);
  EXPECT_EQ(m.count("byKey"), 0u);
  EXPECT_EQ(m.count("inner"), 0u);
  EXPECT_EQ(m.count("computed"), 0u);
  EXPECT_EQ(fields.front().first, "success");
}

// Builds the bytes by hand with the packer. "Name" differs from the wire name in case, so the
// fallback is covered for this format as well.
TEST(RecordMapping, MessagePackReadsThroughTheSameDeclaration) {
  msgpack::sbuffer buf;
  msgpack::packer<msgpack::sbuffer> pk(buf);
  // The packer does not check sizes: the 6 must equal the number of key and value pairs that
  // follow, or the document is malformed.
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
  // 0xc1 is the one lead byte that MessagePack leaves unused, so no reader can accept it.
  const char garbage[] = "\xc1\xc1\xc1";
  EXPECT_FALSE(ReadMsgPack(garbage, 3, bad, error));
  EXPECT_NE(error.find("Invalid MessagePack"), std::string::npos);
}

// A number is checked as a name is: one the enumeration does not name (or cannot hold) keeps
// the member as it was and is one error with its path, from JSON and MessagePack alike.
TEST(RecordMapping, EnumerationsReadByNumberAreCheckedLikeNames) {
  struct Case {
    const char* json;
    Color color;
    // Kept as a plain number because 200 has no enumerator.
    uint8_t small;
    std::vector<Color> keys;
    const char* error;  // the only error's path, or none
  };
  // 4294967297 is 2^32 + 1; cut down to 32 bits it would be 1 and pass as Green, which is also the
  // default, so only the expected error reveals such a cut. "3" falls in the gap of Color. In the
  // last case the entry for "5" stays although "99" is refused.
  const Case cases[] = {
      {R"({"color":5,"small":200,"byColor":{"0":1}})", Color::Blue, 200, {Color::Red}, nullptr},
      {R"({"color":"5"})", Color::Blue, 0, {}, nullptr},
      {R"({"color":99})", Color::Green, 0, {}, "color"},
      {R"({"color":-1})", Color::Green, 0, {}, "color"},
      {R"({"color":"3"})", Color::Green, 0, {}, "color"},
      {R"({"color":4294967297})", Color::Green, 0, {}, "color"},
      {R"({"small":300})", Color::Green, 0, {}, "small"},
      {R"({"byColor":{"5":1,"99":2}})", Color::Green, 0, {Color::Blue}, "byColor.99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Encoding the same JSON as MessagePack lets both formats share one table of expectations.
    const std::vector<uint8_t> packed = Json::to_msgpack(Json::parse(c.json));
    for (bool msgPack : {false, true}) {
      SCOPED_TRACE(msgPack ? "MessagePack" : "JSON");
      Colored out;
      std::vector<ReadError> errors;
      size_t count = 0;
      if (msgPack) {
        MsgPackNode root;
        std::string error;
        ASSERT_TRUE(OpenMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), root, error)) << error;
        // Here the root is read directly with a context, since ReadMsgPack would give only one
        // error as text; the context collects the errors with their paths and counts them.
        ReadContext ctx;
        ReadValue(root, out, ctx);
        errors = ctx.errors;
        count = ctx.errorCount;
      } else {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        ASSERT_EQ(parser.parse(std::string(c.json)).get(root), simdjson::SUCCESS);
        count = ReadJsonElement(root, out, errors);
      }
      EXPECT_EQ(out.color, c.color);
      EXPECT_EQ(static_cast<uint8_t>(out.small), c.small);
      std::vector<Color> keys;
      for (const auto& [key, value] : out.byColor) keys.push_back(key);
      EXPECT_EQ(keys, c.keys);
      // Fatal, so errors[0] below is touched only when it exists.
      ASSERT_EQ(count, c.error ? 1u : 0u);
      if (c.error) {
        EXPECT_EQ(errors[0].path, c.error);
        EXPECT_STREQ(errors[0].record, "Colored");
      }
    }
  }
}

TEST(RecordMapping, Base64RejectsDamagedText) {
  std::vector<uint8_t> out;
  // "AQID" gives the bytes 1, 2, 3, and "BA==" gives one more, 4, with two padding signs for the
  // missing bytes.
  EXPECT_TRUE(Base64Decode("AQIDBA==", out));
  EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 4}));
  // '*' is outside the alphabet; in the next check, text goes on after the padding. Both make the
  // whole decode fail.
  EXPECT_FALSE(Base64Decode("AQ*D", out));
  EXPECT_FALSE(Base64Decode("AQ==AQ", out));
  EXPECT_EQ(Base64Encode({}), "");
  // 0xFF is split into 111111 and 110000, that is 63 and 48, which are '/' and 'w'; two signs of
  // padding fill the group.
  EXPECT_EQ(Base64Encode({0xFF}), "/w==");
}

}  // namespace

#include "net/backend/ServerRecords.h"

namespace mapping_test {
// The smallest request: a path and a method from the macro, plus one field of its own on top of
// those in the base.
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
// Checks what a request adds to its own fields, and how the envelope around a response treats its
// optional parts.
TEST(RecordMapping, RequestBodyAndEnvelope) {
  mapping_test::SampleRequest req;
  auto body = Vorl::Network::RequestBodyJson(req);
  // The path given to VORL_REQUEST travels in the body as well, whereas the method does not.
  EXPECT_EQ(body["requestName"], "api/sample");
  EXPECT_FALSE(body.contains("httpMethod"));
  EXPECT_EQ(body["bundle_id"], Vorl::Network::ServerRequestBase::AppBundleId());
  EXPECT_EQ(body["x"], 1);

  struct Case {
    const char* json;
    bool hasStatus;
    int money;
  };
  // The first case has no "status" key and still expects one with money 0: the envelope starts
  // with a status, and only an explicit null removes it.
  for (auto c : {Case{R"({"response":{"success":true,"y":4}})", true, 0},
                 Case{R"({"response":{"y":4},"status":{"money":12,"state":3}})", true, 12},
                 Case{R"({"response":{"y":4},"status":null})", false, 0}}) {
    Vorl::Network::ServerResponseData<mapping_test::SampleResponse> env;
    std::string error;
    ASSERT_TRUE(ReadJson(c.json, env, error)) << error;
    EXPECT_EQ(env.response.y, 4);
    EXPECT_EQ(env.status.has_value(), c.hasStatus) << c.json;
    // The third case has no status, so it must be checked before it is dereferenced.
    if (env.status) {
      EXPECT_EQ(env.status->money, static_cast<uint64_t>(c.money));
    }
    // Absent from all three documents and expected empty, so unlike status it does not start with
    // a value.
    EXPECT_FALSE(env.maintenance.has_value());
  }
}
}  // namespace

namespace mapping_test {
// The whole value found at its place goes into the member; "json" is not a key that appears in any
// document.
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
// Raw records work as a member and as list elements, and their content need not be an object: the
// second element is a bare 2.
TEST(RecordMapping, RawRecordsKeepTheirJson) {
  mapping_test::Holder h;
  std::string error;
  ASSERT_TRUE(ReadJson(R"({"config":{"a":[1,2],"b":"x"},"list":[{"k":1},2]})", h, error)) << error;
  EXPECT_EQ(h.config.json.text, R"({"a":[1,2],"b":"x"})");
  ASSERT_EQ(h.list.size(), 2u);
  EXPECT_EQ(h.list[1].json.text, "2");
  // Written back as structure, not as a quoted text, so the inner keys can be reached directly.
  EXPECT_EQ(ToJson(h)["config"]["b"], "x");
}
}  // namespace

namespace {
// A MessagePack value written back as JSON: the same text the full JSON writer gives, for plain
// texts and for every text that needs escaping or repair.
TEST(RecordMapping, MessagePackTextsAreWrittenAsTheJsonWriterWouldWriteThem) {
  // The text with the zero byte needs an explicit length, since construction from a plain literal
  // would stop at that byte; 15 counts 14 written characters and the literal's closing zero. The
  // last text grows a lot on output, as each \x01 takes six characters, which exercises any
  // estimate of the needed room.
  const std::string texts[] = {
      "plain text 123", "", "quote \" inside", "back\\slash", "line\nbreak\ttab\x01", "caf\xc3\xa9 \xf0\x9f\x8e\x81",
      "cut \xc3", "\x7f del", "/slash/",
      std::string("nul\0inside\x1f\b\f\r", 15),
      // The edges of well-formed UTF-8: the first and last of each length, and the last before
      // the surrogates.
      "\xc2\x80 \xdf\xbf \xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80 \xef\xbf\xbf \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf",
      // Ill-formed: overlong, surrogate, past U+10FFFF, lone and stray continuation bytes, bytes
      // that never lead, sequences cut short in the middle and at the end.
      "\xe0\x80\xaf|\xc0\xaf|\xc1\xbf", "\xed\xa0\x80|\xed\xbf\xbf", "\xf4\x90\x80\x80|\xf5\x80",
      "\x80|\xbf\xbf|\xfe\xff", "\xe2\x82x\xf0\x9f\x8ey\xf0\x9fz", "end cut \xf0\x9f\x8e", "end cut \xe2\x82",
      // Escapes and replacements many times over the room the text itself takes.
      std::string(300, '\x01') + std::string(200, '\xff') + std::string(100, '"') + "\xe2\x82\xac",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_map(1);
    // The text is used both as a key and as a value, so both ways of writing it are compared.
    packer.pack(text);
    packer.pack_array(2);
    packer.pack(text);
    packer.pack(-3);
    Vorl::Records::MsgPackNode root;
    std::string error;
    ASSERT_TRUE(Vorl::Records::OpenMsgPack(buffer.data(), buffer.size(), root, error)) << error;
    nlohmann::json expected = nlohmann::json::object();
    expected[text] = nlohmann::json::array({text, -3});
    // The arguments mean one line without indentation, UTF-8 left as it is, and ill-formed bytes
    // replaced by U+FFFD; with the default handler dump would throw on those texts.
    EXPECT_EQ(root.rawJson(),
              expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
}
}  // namespace

namespace {
// A whole document written back from MessagePack: containers, integers of every width and sign,
// the largest unsigned one, flags, nulls and texts come out as the JSON writer gives them.
TEST(RecordMapping, MessagePackDocumentsAreWrittenBackAsTheSameJson) {
  // The integers sit on both sides of each change of width: 127 and 128, 255 and 256, 65535 and
  // 65536, and below zero -32 and -33, -128 and -129, and so on. A slip in reading one width shows
  // up as a wrong number.
  const nlohmann::json document = {
      {"list", {0, 127, 128, 255, 256, 65535, 65536, 4294967295ull, 4294967296ull, 18446744073709551615ull}},
      {"negative", {-1, -32, -33, -128, -129, -32768, -32769, -2147483648ll, -2147483649ll, INT64_MIN}},
      {"flags", {true, false, nullptr}},
      {"nested", {{"empty", nlohmann::json::object()}, {"none", nlohmann::json::array()}, {"deep", {{{"a", {{"b", "c"}}}}}}}},
      {"text", "line\n\"quoted\" caf\xc3\xa9"},
  };
  const std::vector<uint8_t> packed = nlohmann::json::to_msgpack(document);
  Vorl::Records::MsgPackNode root;
  std::string error;
  ASSERT_TRUE(Vorl::Records::OpenMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), root, error)) << error;
  EXPECT_EQ(root.rawJson(), document.dump());

  // Number keys, which only MessagePack has, are written as texts.
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  // Each pair has another kind of key: small positive, negative, and the largest uint64, which
  // would turn into -1 if taken as signed.
  packer.pack_map(3);
  packer.pack(7);
  packer.pack("seven");
  packer.pack(-2);
  packer.pack(true);
  packer.pack(uint64_t(18446744073709551615ull));
  packer.pack_nil();
  // The same node is opened again over the new bytes and must show nothing of the earlier
  // document.
  ASSERT_TRUE(Vorl::Records::OpenMsgPack(buffer.data(), buffer.size(), root, error)) << error;
  EXPECT_EQ(root.rawJson(), R"({"7":"seven","-2":true,"18446744073709551615":null})");
}
}  // namespace

namespace mapping_test {
// "rate" and "rote" agree in length and in their first, middle and last letters.
struct Alike {
  // A lookup that compares only length and a few letters would confuse this member with the next;
  // the two differ in their second letter alone.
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
  // The first document gives the keys in another order than the declaration. In the second, case
  // is ignored, while "rat" and the empty key match nothing, so r stays 0.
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
  // Above 2147483647, so it cannot be a key of map<int, int>.
  packer.pack(uint64_t{4000000000}); packer.pack(1);
  Sample s;
  std::string error;
  EXPECT_FALSE(ReadMsgPack(buffer.data(), buffer.size(), s, error));
  EXPECT_EQ(error, "Map key \"4000000000\" is not a number");
  // The bad key costs only its own entry; the two that fit are kept even though the read reports
  // failure.
  EXPECT_EQ(s.byId, (std::map<int, int>{{-3, 4}, {10, 20}}));
}
}  // namespace

// ---- MessagePack read where it lies in the bytes

namespace mapping_test {
struct Point {
  int32_t v = 0;
  std::string w;
};
VORL_RECORD(Point, VORL_FIELD(v), VORL_FIELD(w))

struct Encodings {
  // Each member is paired with an encoding that is wider than needed or otherwise unusual.
  int64_t a = 0;
  uint64_t b = 0;
  double c = 0;
  std::string d;
  std::map<int, int> ids;
  std::vector<Point> list;
  Point nested;
  int64_t big = 0;
  // Comes last in the document, so a right value here shows that everything before it was passed
  // over by exactly its length.
  int32_t tail = 0;
};
VORL_RECORD(Encodings, VORL_FIELD(a), VORL_FIELD(b), VORL_FIELD(c), VORL_FIELD(d), VORL_FIELD(ids), VORL_FIELD(list),
            VORL_FIELD(nested), VORL_FIELD(big), VORL_FIELD(tail))

VORL_RECORD_IMPL(Point, Encodings)
}  // namespace mapping_test

namespace {

// Bytes written by hand, in the encoding named rather than the shortest.
std::string Be(uint64_t v, int bytes) {
  std::string out;
  // MessagePack stores numbers with the highest byte first: 70000 is 0x11170, so Be(70000, 4)
  // gives 00 01 11 70. Bits above the requested bytes are dropped.
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  return out;
}
// The field after the lead byte is a length for texts and containers, but the value itself for
// numbers: Head(0xd1, 0xfffe, 2) is the int16 -2.
std::string Head(unsigned char first, uint64_t length, int lengthBytes) {
  return std::string(1, static_cast<char>(first)) + Be(length, lengthBytes);
}
// The length sits in the low five bits of the lead byte, so the text may have at most 31 bytes.
// "ok" becomes a2 6f 6b.
std::string Fix(const std::string& text) { return static_cast<char>(0xa0 | text.size()) + text; }

// The map's head promises 13 entries; adding or removing one below means changing that number too.
TEST(RecordMapping, MessagePackOfEveryEncodingIsReadWhereItLies) {
  // Known members in wide encodings, with values of every other kind between them that no
  // member wants: each is passed over whole, the next key found right behind it.
  std::string b = Head(0xde, 13, 2);
  b += Head(0xd9, 1, 1) + "a" + Head(0xd0, 0xfb, 1);                 // str8 key, int8 -5
  // The payload contains 0xa1, the lead byte of a one-letter text, so a skip that stops short
  // would take it for the next key. The extensions below use the same bait.
  b += Fix("x1") + Head(0xc4, 2, 1) + std::string("\x00\xa1", 2);    // bin8
  b += Head(0xda, 1, 2) + "b" + Head(0xcf, 0x8000000000000001ull, 8);  // str16 key, uint64
  b += Fix("x2") + Head(0xc7, 1, 1) + "\x05" + "\xa1";               // ext8
  b += Fix("x3") + "\xd6\x05" + Be(0xa1a1a1a1, 4);                  // fixext4
  b += Fix("x4") + Head(0xdf, 1, 4) + Fix("k") + Head(0xdd, 4, 4) + "\xc0\xc3" + Head(0xca, 0x3fc00000, 4) +
       Head(0xdb, 1, 4) + "q";  // map32 of array32 [nil, true, 1.5f, str32]
  b += Fix("c") + Head(0xca, 0x3fc00000, 4);                        // float32 1.5
  b += Head(0xdb, 1, 4) + "d" + Head(0xdb, 5, 4) + "hello";          // str32 key and value
  // A key that is neither text nor number is dropped with its value and is not an error, unlike a
  // number that does not fit.
  b += Fix("ids") + "\x83" + "\x07\x01" + Head(0xd1, 0xfffe, 2) + "\x03" + "\xc2\x04";  // 7:1, -2:3, false: skipped
  // The first point has v = 0xfed4, which is -300 as int16, followed by an unwanted [[[]]]. The
  // second has its keys in reverse order and v = -2 as int32.
  b += Fix("list") + Head(0xdc, 2, 2) + "\x82" + Fix("v") + Head(0xd1, 0xfed4, 2) + Fix("deep") + "\x91\x91\x90" +
       "\x82" + Fix("w") + Fix("s") + Fix("v") + Head(0xd2, 0xfffffffe, 4);
  b += Fix("nested") + Head(0xdf, 2, 4) + Fix("v") + Head(0xce, 70000, 4) + Fix("w") + Head(0xd9, 2, 1) + "ok";
  b += Fix("big") + Head(0xd3, 5000000000ull, 8);  // int64 that is not negative
  b += Fix("tail") + "\x09";
  b += "\xc1";  // what follows the document is not read

  mapping_test::Encodings e;
  std::string error;
  ASSERT_TRUE(ReadMsgPack(b.data(), b.size(), e, error)) << error;
  EXPECT_EQ(e.a, -5);
  EXPECT_EQ(e.b, 0x8000000000000001ull);
  EXPECT_EQ(e.c, 1.5);
  EXPECT_EQ(e.d, "hello");
  EXPECT_EQ(e.ids, (std::map<int, int>{{-2, 3}, {7, 1}}));
  ASSERT_EQ(e.list.size(), 2u);
  EXPECT_EQ(e.list[0].v, -300);
  EXPECT_EQ(e.list[1].v, -2);
  EXPECT_EQ(e.list[1].w, "s");
  EXPECT_EQ(e.nested.v, 70000);
  EXPECT_EQ(e.nested.w, "ok");
  EXPECT_EQ(e.big, 5000000000ll);
  EXPECT_EQ(e.tail, 9);

  // A wrong kind deep inside names its place, and reading goes on behind it.
  std::string wrong = "\x82" + Fix("list") + "\x91\x81" + Fix("v") + Fix("no") + Fix("tail") + "\x02";
  mapping_test::Encodings w;
  // The document holds a list of one point whose v is the text "no", followed by tail = 2.
  EXPECT_FALSE(ReadMsgPack(wrong.data(), wrong.size(), w, error));
  EXPECT_EQ(error, "Error reading 'list[0].v': expected integer, got text");
  EXPECT_EQ(w.tail, 2);
}

// Damaged bytes fail as a whole before anything is read, with the words msgpack-cxx's unpacker
// gives under the same limits (it is asked too, so that the two cannot drift apart).
TEST(RecordMapping, DamagedMessagePackFailsCleanly) {
  // 63 arrays around an empty one make 64 levels, exactly the depth allowed; one more container,
  // even an empty one, is too many.
  const std::string nested64 = std::string(63, '\x91') + "\x90";
  // Announces 4294967295 bytes and supplies none. The answer is "insufficient bytes", as the
  // missing bytes are noticed before the size is judged.
  const std::string inStr = "\x81\xa1k" + Head(0xdb, 0xffffffff, 4);
  struct Case {
    std::string bytes;
    const char* problem;  // null: readable
  };
  // Containers are judged by their announced count alone: 2^22 + 1 elements overflow at once,
  // while 2^22 passes that check and then runs out of bytes. Some literals are split, as in "\x05"
  // "abc", because a, b and c are hex digits and would be drawn into the escape. Bytes after a
  // complete document do no harm, so "\x80\xc1" is readable.
  const Case cases[] = {
      {"", "insufficient bytes"},
      {"\xc1", "parse error"},
      {"\x82\xa1k\x01\xc1", "parse error"},
      {"\x82\xa1k", "insufficient bytes"},
      {std::string("\xdc\x00", 2), "insufficient bytes"},
      {"\xd9\x05" "abc", "insufficient bytes"},
      {inStr, "insufficient bytes"},
      {std::string("\xcb\x00\x00", 3), "insufficient bytes"},
      {"\xc7\x02\x01" "a", "insufficient bytes"},
      {"\xd8\x01", "insufficient bytes"},
      {Head(0xdd, (1u << 22) + 1, 4), "array size overflow"},
      {Head(0xdd, 1u << 22, 4), "insufficient bytes"},
      {Head(0xdf, (1u << 22) + 1, 4), "map size overflow"},
      {"\x91" + nested64, "depth size overflow"},
      {std::string(64, '\x91') + "\x80", "depth size overflow"},
      {std::string(64, '\x91') + "\x91\xc0", "depth size overflow"},
      {"\x82\xa4name\xa1X\xa1k", "insufficient bytes"},
      {nested64, nullptr},
      {"\x80\xc1", nullptr},
      {"\x92\xc0\xd4\x01\x02", nullptr},
  };
  // In order: array elements, map entries, then bytes of text, binary and extension, and last the
  // depth. They have to match the limits OpenMsgPack applies, or the borderline cases disagree.
  const msgpack::unpack_limit limit(1u << 22, 1u << 22, 64u << 20, 64u << 20, 64u << 20, 64);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    MsgPackNode root;
    std::string error;
    const bool opened = OpenMsgPack(c.bytes.data(), c.bytes.size(), root, error);
    EXPECT_EQ(opened, c.problem == nullptr);
    if (c.problem) {
      EXPECT_EQ(error, std::string("Invalid MessagePack: ") + c.problem);
    }
    std::string unpacked;
    try {
      // The unpacked object is thrown away; only whether it throws, and with which words, is of
      // interest.
      msgpack::unpack(c.bytes.data(), c.bytes.size(), nullptr, nullptr, limit);
    } catch (const std::exception& e) {
      unpacked = e.what();
    }
    // With no exception the string stays empty, which is what a readable case expects.
    EXPECT_EQ(unpacked, c.problem ? c.problem : "");
    if (c.problem) {
      Sample s;
      EXPECT_FALSE(ReadMsgPack(c.bytes.data(), c.bytes.size(), s, error));
      EXPECT_EQ(error, std::string("Invalid MessagePack: ") + c.problem);
      // One case has a complete "name" entry before the cut; it must not reach the record either.
      EXPECT_EQ(s.name, "default");  // nothing is read from a damaged document
    }
  }
  // Texts, binaries and extensions are judged by their length once their bytes are all there.
  struct Long {
    std::string head;
    const char* problem;
  };
  std::string buffer;
  // 64u << 20 is 67108864 bytes. That size is still allowed for a binary, and one more is refused.
  // An extension's type byte counts towards its size, so there the same announced length is
  // already one too many.
  for (const Long& l : {Long{Head(0xdb, (64u << 20) + 1, 4), "str size overflow"},
                        Long{Head(0xc6, (64u << 20) + 1, 4), "bin size overflow"},
                        Long{Head(0xc9, 64u << 20, 4) + "\x01", "ext size overflow"},
                        Long{Head(0xc6, 64u << 20, 4), nullptr}}) {
    SCOPED_TRACE(l.problem ? l.problem : "at the limit");
    buffer.assign(l.head);
    // Supplies at least as many bytes as any of the heads announces; with fewer, the result would
    // be "insufficient bytes" and the size limits would never be reached.
    buffer.resize(l.head.size() + (64u << 20) + 1, 'x');
    MsgPackNode root;
    std::string error;
    EXPECT_EQ(OpenMsgPack(buffer.data(), buffer.size(), root, error), l.problem == nullptr);
    if (l.problem) {
      EXPECT_EQ(error, std::string("Invalid MessagePack: ") + l.problem);
    }
  }
}

}  // namespace
