/*
 * Reads the same document on one thread and spread over several, from JSON and from MessagePack,
 * and expects the same record, errors and error count. Documents are built as nlohmann JSON,
 * damaged in chosen places and written out as text or bytes; helpers turn each read into strings
 * and numbers to compare. The fixture switches spreading on, and piece counters show that a split
 * took place, as two unsplit reads would agree without proving anything. The last test holds the
 * parse in pieces against the parse of the whole text, for valid and broken input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/mapping/RecordImpl.h"
#include "net/records/OptionsRecords.h"
#include "sandbox/OptionsWorld.h"

namespace spread_test {

// Shelves large enough to be split themselves, inside a list that is split.
struct Item {
  int id = 0;
  std::string name;
  std::vector<int> tags;
};
VORL_RECORD(Item, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(tags))

struct Shelf {
  int kind = 0;
  std::vector<Item> items;
};
VORL_RECORD(Shelf, VORL_FIELD(kind), VORL_FIELD(items))

VORL_RECORD_IMPL(Item, Shelf)

}  // namespace spread_test

using Vorl::Network::OptionsGetResponse;
namespace Records = Vorl::Records;
using Json = nlohmann::ordered_json;

namespace {

// What one read gives: the record in its JSON form, the errors and how many there were.
struct Outcome {
  std::string record;
  std::vector<std::string> errors;  // record, path and message of each
  // The reader's own tally, not errors.size(): it may meet more errors than it keeps, and a spread
  // read must still reach the same total.
  size_t count = 0;
  std::string first;
};

void Note(Outcome& out, const OptionsGetResponse& record, const std::vector<Records::ReadError>& errors, size_t count) {
  out.record = Records::ToJson(record).dump();
  for (const auto& e : errors) out.errors.push_back(std::string(e.record) + " | " + e.path + " | " + e.message);
  out.count = count;
}

// The read on one thread parses the whole text; the spread read parses a large text in pieces on
// the reader's threads and reads the pieces there.
Outcome ReadJsonText(const std::string& text, Records::ReadOptions options, bool spread) {
  // simdjson elements point into memory owned by the parser, so the parser has to live until the
  // read below is done.
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  Records::JsonText pieces;
  std::string error;
  // EXPECT, since a fatal ASSERT cannot stand in a function that returns a value. After a failed
  // parse the test is marked as failed, but the read still runs.
  if (spread) { EXPECT_TRUE(pieces.Parse(text, error)) << error; }
  else EXPECT_TRUE(Records::ParseJsonText(text, parser, root, error)) << error;
  OptionsGetResponse record;
  std::vector<Records::ReadError> errors;
  const size_t count = spread ? Records::ReadJsonTextSpread(pieces, record, errors, options)
                              : Records::ReadJsonElement(root, record, errors, options);
  Outcome out;
  Note(out, record, errors, count);
  if (!errors.empty()) out.first = errors.front().message;
  return out;
}

// This form reports only success and one message, so count is 0 or 1 and errors stays empty. Its
// outcome compares only with another from the same function.
Outcome ReadPacked(const std::vector<uint8_t>& bytes, Records::ReadOptions options, bool spread) {
  OptionsGetResponse record;
  std::string error;
  const auto* data = reinterpret_cast<const char*>(bytes.data());
  const bool ok = spread ? Records::ReadMsgPackSpread(data, bytes.size(), record, error, options)
                         : Records::ReadMsgPack(data, bytes.size(), record, error, options);
  Outcome out;
  out.record = Records::ToJson(record).dump();
  out.count = ok ? 0 : 1;
  out.first = error;
  return out;
}

// The MessagePack form gives only the first error; its errors are compared through a second read
// whose context keeps them all.
Outcome ReadPackedWithErrors(const std::vector<uint8_t>& bytes, Records::ReadOptions options, bool spread) {
  Outcome out = ReadPacked(bytes, options, spread);
  Records::ReadContext ctx(options);
  // A pointer, because only the spread read makes a scope. It is given ctx and declared after it,
  // so it is destroyed before ctx, and it stays alive through the ReadValue call that both ways
  // share.
  std::unique_ptr<Records::detail::SpreadScope> scope;
  Records::MsgPackNode root;
  std::string error;
  const auto* data = reinterpret_cast<const char*>(bytes.data());
  if (spread) {
    scope = std::make_unique<Records::detail::SpreadScope>(ctx);
    EXPECT_TRUE(scope->OpenMsgPack(data, bytes.size(), root, error)) << error;
  } else {
    EXPECT_TRUE(Records::OpenMsgPack(data, bytes.size(), root, error)) << error;
  }
  OptionsGetResponse record;
  Records::ReadValue(root, record, ctx);
  Note(out, record, ctx.errors, ctx.errorCount);
  out.first = ctx.error;
  return out;
}

// The members of the snapshot in another order or twice: written by hand, as a JSON object keeps
// one value per key. `before` comes ahead of the snapshot's members, `after` behind them.
std::string JsonWith(const Json& snapshot, const std::vector<std::pair<std::string, Json>>& before,
                     const std::vector<std::pair<std::string, Json>>& after) {
  std::string text = snapshot.dump();
  std::string head = "{";
  for (const auto& [key, value] : before) head += Json(key).dump() + ":" + value.dump() + ",";
  std::string tail;
  for (const auto& [key, value] : after) tail += "," + Json(key).dump() + ":" + value.dump();
  // Drops the snapshot's outer braces and sets new ones around everything: {"a":1} with b=2 before
  // and a=3 after gives {"b":2,"a":1,"a":3}. The snapshot must have members, or a comma would be
  // left with no member beside it.
  return head + text.substr(1, text.size() - 2) + tail + "}";
}

std::vector<uint8_t> PackedWith(const Json& snapshot, const std::vector<std::pair<std::string, Json>>& before,
                                const std::vector<std::pair<std::string, Json>>& after) {
  std::vector<uint8_t> packed = Json::to_msgpack(snapshot);
  // The snapshot is a map of 16 to 65535 members: 0xde and a 16-bit count.
  EXPECT_EQ(packed[0], 0xde);
  // The count is stored high byte first: 0x01 0x04 is 256 + 4 = 260, and one member before and two
  // after make 263, written as 0x01 0x07. A repeated key counts again, and the sum must stay
  // within 65535.
  const size_t count = (size_t(packed[1]) << 8 | packed[2]) + before.size() + after.size();
  std::vector<uint8_t> out = {0xde, uint8_t(count >> 8), uint8_t(count & 0xff)};
  const auto append = [&](const std::pair<std::string, Json>& member) {
    // Behind its header a MessagePack map is just key, value, key, value without separators, so
    // members can be added by joining packed parts.
    for (const Json& part : {Json(member.first), member.second}) {
      const std::vector<uint8_t> bytes = Json::to_msgpack(part);
      out.insert(out.end(), bytes.begin(), bytes.end());
    }
  };
  for (const auto& member : before) append(member);
  out.insert(out.end(), packed.begin() + 3, packed.end());
  for (const auto& member : after) append(member);
  return out;
}

// Records are long texts: a difference is told by where it begins.
::testing::AssertionResult SameText(const std::string& a, const std::string& b) {
  if (a == b) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // A difference at 100 prints from 40, and 160 characters at most. `at` stops at the end of the
  // shorter text, so neither substr starts out of range even when one text is the beginning of the
  // other.
  const size_t from = at < 60 ? 0 : at - 60;
  return ::testing::AssertionFailure() << "differ at " << at << ":\n  " << a.substr(from, 160) << "\n  " << b.substr(from, 160);
}

struct Variant {
  const char* name;
  std::function<void(Json&)> damage;
  Records::ReadOptions options;
  std::vector<std::pair<std::string, Json>> before, after;  // members added by hand
};

Records::ReadOptions Options(Records::NullHandling nulls, bool missingIsError) {
  Records::ReadOptions options;
  options.nulls = nulls;
  options.missingMemberIsError = missingIsError;
  return options;
}

class OptionsSpreadRead : public ::testing::Test {
 protected:
  // The switch outlasts a single test, so TearDown has to put it back; GoogleTest runs TearDown
  // after a failed ASSERT too.
  void SetUp() override { Records::detail::SpreadReadsForTests(true); }
  void TearDown() override { Records::detail::SpreadReadsForTests(false); }
};

TEST_F(OptionsSpreadRead, GivesWhatTheReadOnOneThreadGives) {
  using Records::NullHandling;
  const auto setNull = Options(NullHandling::SetNull, false);
  const std::vector<Variant> variants = {
      {"intact", [](Json&) {}, setNull, {}, {}},
      {"wrong types in every large member and beside them",
       [](Json& o) {
         o["bottleId"] = "three";
         o["giftsList"][5]["cost"] = "many";
         o["giftsList"][3999]["giftId"] = Json::array();
         o["giftsList"][2100]["isContestGift"] = Json::object();
         o["inventory"][7]["items"][200]["rarity"] = Json::object();
         o["inventory"][0]["items"] = "none";
         o["modules"][3]["enabled"] = "perhaps";
         o["products"]["coins"]["packs"][0]["price"] = "free";
         o["server_time"] = -5;
       },
       setNull, {}, {}},
      {"elements that are not records, and nulls in their place",
       [](Json& o) {
         // An element that is not a record can leave the result shorter than its source, as the
         // shelves test expects. Places in the two then differ, and the results of the ranges have
         // to be joined without gaps.
         o["giftsList"][0] = 7;
         o["giftsList"][1] = nullptr;
         o["giftsList"][2000] = "gift";
         o["giftsList"][3999] = Json::array();
         o["inventory"][13] = false;
         o["inventory"][4]["items"][319] = nullptr;
         o["magicBoxPacks"][20] = nullptr;
         o["modules"][1] = 12;
       },
       setNull, {}, {}},
      {"nulls for members, set or ignored",
       [](Json& o) {
         o["giftUrlTemplate"] = nullptr;
         o["giftsList"][100]["group"] = nullptr;
         o["giftsList"][101]["cost"] = nullptr;
         o["products"] = nullptr;
         o["magicBoxPacks"] = nullptr;
         o["inventory"][2]["items"][3]["id"] = nullptr;
       },
       setNull, {}, {}},
      {"nulls ignored",
       [](Json& o) {
         o["giftUrlTemplate"] = nullptr;
         o["giftsList"][100]["group"] = nullptr;
         o["giftsList"][2] = nullptr;
         o["products"] = nullptr;
         o["magicBoxPacks"] = nullptr;
       },
       Options(NullHandling::Ignore, false), {}, {}},
      {"more errors than are kept, in every piece",
       [](Json& o) {
         // Hits gifts 0, 37, 74 and so on, and item g * 7 of group g, so errors lie all along the
         // lists. Both reads must keep the same ones and agree on the total, which includes those
         // not kept.
         for (size_t i = 0; i < o["giftsList"].size(); i += 37) o["giftsList"][i]["cost"] = "x";
         for (size_t g = 0; g < o["inventory"].size(); ++g) o["inventory"][g]["items"][g * 7]["split_sex"] = "maybe";
         o["kickPrice"] = "free";
         o["leagueMinForSuperLeague"] = "ten";
       },
       setNull, {}, {}},
      {"unknown members are errors",
       [](Json& o) {
         // An ordered JSON object puts a new key behind the existing ones, so zzLateMember ends
         // the snapshot while earlyMember is written ahead of it. Unknown names are thus met
         // before, inside and after the large lists.
         o["giftsList"][17]["wrapping"] = "red";
         o["inventory"][9]["items"][12]["colour"] = 1;
         o["zzLateMember"] = 1;
       },
       Options(NullHandling::SetNull, true), {{"earlyMember", {{"a", 1}}}}, {}},
      {"members named twice: the last wins",
       [](Json&) {}, setNull, {{"giftsList", Json::array({{{"giftId", 1}, {"cost", "x"}}})}, {"bottleId", 4}},
       {{"BOTTLEID", 9}, {"inventory", Json::array({{{"type", 1}}})}}},
  };
  const Json snapshot = sandbox::MakeOptionsSnapshot();
  // The form of a record that nothing was read into. Two reads that both left their record
  // untouched would agree, so the results are held against this as well.
  const std::string empty = Records::ToJson(OptionsGetResponse{}).dump();
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    Json damaged = snapshot;
    v.damage(damaged);
    const std::string text = JsonWith(damaged, v.before, v.after);
    const std::vector<uint8_t> packed = PackedWith(damaged, v.before, v.after);
    const size_t piecesBefore = Records::detail::SpreadPiecesForTests();
    const size_t textsBefore = Records::detail::TextsParsedInPiecesForTests();
    const Outcome json = ReadJsonText(text, v.options, false);
    const Outcome jsonSpread = ReadJsonText(text, v.options, true);
    // One more after two JSON reads: the spread read cut its text and the other did not.
    EXPECT_EQ(Records::detail::TextsParsedInPiecesForTests(), textsBefore + 1);
    const Outcome pack = ReadPackedWithErrors(packed, v.options, false);
    const Outcome packSpread = ReadPackedWithErrors(packed, v.options, true);
    const Outcome packFirst = ReadPacked(packed, v.options, false);
    const Outcome packFirstSpread = ReadPacked(packed, v.options, true);
    // Both forms were split somewhere.
    EXPECT_GT(Records::detail::SpreadPiecesForTests(), piecesBefore + 4);
    EXPECT_TRUE(SameText(jsonSpread.record, json.record));
    EXPECT_EQ(jsonSpread.errors, json.errors);
    EXPECT_EQ(jsonSpread.count, json.count);
    EXPECT_EQ(jsonSpread.first, json.first);
    EXPECT_TRUE(SameText(packSpread.record, pack.record));
    EXPECT_EQ(packSpread.errors, pack.errors);
    EXPECT_EQ(packSpread.count, pack.count);
    EXPECT_EQ(packSpread.first, pack.first);
    EXPECT_TRUE(SameText(packFirstSpread.record, packFirst.record));
    EXPECT_EQ(packFirstSpread.first, packFirst.first);
    EXPECT_EQ(packFirstSpread.count, packFirst.count);
    // The two forms meet the same errors, and neither read gave an empty snapshot.
    EXPECT_EQ(pack.errors, json.errors);
    EXPECT_NE(json.record, empty);
    EXPECT_NE(pack.record, empty);
  }
}

// A document that is itself a list, of records whose own lists are split again inside the ranges
// of the outer list: shelves of one size, and shelves of very different sizes, where one shelf
// outweighs all the others together and a range of equal length would hold most of the list.
Json Shelves(const std::vector<int>& sizes) {
  // Item i of shelf s has the id i and the tags [s, i]: item 5 of shelf 2 is named "item 5" and
  // tagged [2, 5]. An item that lands in the wrong shelf or place therefore shows in the result.
  Json shelves = Json::array();
  for (size_t s = 0; s < sizes.size(); ++s) {
    Json items = Json::array();
    for (int i = 0; i < sizes[s]; ++i)
      items.push_back({{"id", i}, {"name", "item " + std::to_string(i)}, {"tags", {int(s), i}}});
    shelves.push_back({{"kind", s}, {"items", items}});
  }
  return shelves;
}

struct ShelfLayout {
  const char* name;
  std::vector<int> sizes;
  size_t morePieces;  // pieces the spread read takes at least
};

// A layout needs at least twelve shelves: index 10 is turned into a number, and the last shelf
// must still be an object whose items can be damaged.
void ReadShelvesBothWays(const ShelfLayout& layout) {
  using spread_test::Shelf;
  Json shelves = Shelves(layout.sizes);
  shelves[3]["items"][2]["id"] = "last";
  shelves[7]["items"][5] = nullptr;
  // Where a shelf has six items, index 6 is one past the end. operator[] on a mutable nlohmann
  // array grows it, so the text becomes a seventh item.
  shelves[7]["items"][6] = "not an item";
  // A number in place of a shelf yields no record, hence the expected size of one less than the
  // layout: 12 shelves give 11.
  shelves[10] = 12;
  shelves[shelves.size() - 1]["items"][1]["tags"] = "none";
  const std::string text = shelves.dump();
  const std::vector<uint8_t> packed = Json::to_msgpack(shelves);

  const auto read = [&](bool msgPack, bool spread) {
    std::vector<Shelf> out;
    std::string error;
    const auto* data = reinterpret_cast<const char*>(packed.data());
    bool ok = false;
    if (msgPack) {
      ok = spread ? Records::ReadMsgPackSpread(data, packed.size(), out, error)
                  : Records::ReadMsgPack(data, packed.size(), out, error);
    } else {
      simdjson::dom::parser parser;
      simdjson::dom::element root;
      Records::JsonText pieces;
      if (spread) { EXPECT_TRUE(pieces.Parse(text, error)); }
      else EXPECT_TRUE(Records::ParseJsonText(text, parser, root, error));
      // Without spreading, `pieces` is never parsed and must say false. With it, true shows that
      // the text was cut and not parsed as a whole after all.
      EXPECT_EQ(pieces.inPieces(), spread);
      std::vector<Records::ReadError> errors;
      const size_t count = spread ? Records::ReadJsonTextSpread(pieces, out, errors)
                                  : Records::ReadJsonElement(root, out, errors);
      ok = count == 0;
      for (const auto& e : errors) error += e.path + ": " + e.message + "\n";
    }
    return std::make_tuple(ok, error, Records::ValueToJson(out).dump(), out.size());
  };
  for (bool msgPack : {false, true}) {
    SCOPED_TRACE(msgPack ? "MessagePack" : "JSON");
    const size_t piecesBefore = Records::detail::SpreadPiecesForTests();
    const auto [ok, error, record, size] = read(msgPack, false);
    const auto [okSpread, errorSpread, recordSpread, sizeSpread] = read(msgPack, true);
    EXPECT_GT(Records::detail::SpreadPiecesForTests(), piecesBefore + layout.morePieces);
    EXPECT_FALSE(ok);
    EXPECT_EQ(okSpread, ok);
    EXPECT_EQ(errorSpread, error);
    EXPECT_EQ(size, layout.sizes.size() - 1);
    EXPECT_EQ(sizeSpread, size);
    EXPECT_TRUE(SameText(recordSpread, record));
  }
}

TEST_F(OptionsSpreadRead, SplitsListsInsideTheRangesOfAListDocument) {
  // Besides the shelf of 6000 there are 38 of 6 items and one of 900, 1128 items together. Cut
  // into four ranges of ten shelves, the third (20 to 29) would hold 6948 of the 7128 items.
  std::vector<int> unequal(40, 6);
  unequal[21] = 6000;
  unequal[22] = 900;
  const ShelfLayout layouts[] = {
      // The outer list's ranges and, inside them, the shelves' own item lists.
      {"shelves of one size", std::vector<int>(12, 3000), 40},
      {"one shelf heavier than all the others", unequal, 4},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    ReadShelvesBothWays(layout);
  }
}

// Where the `n`-th `what` (counted from 0) lies in `text`.
size_t Nth(const std::string& text, const std::string& what, size_t n) {
  // n = 0 is the first match, so Nth(text, "}]", 40) is the 41st. With fewer matches the check
  // fails and npos is returned.
  size_t at = text.find(what);
  while (n-- > 0 && at != std::string::npos) at = text.find(what, at + 1);
  EXPECT_NE(at, std::string::npos) << what;
  return at;
}

std::string AllReplaced(std::string text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text; otherwise a replacement that contains `what`
  // would be replaced without end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
  return text;
}

// Where the gift with this id begins.
size_t GiftAt(const std::string& text, int id) {
  // The comma ends the number, so that id 21 does not match 2101. It also requires another member
  // behind giftId.
  const size_t at = text.find("\"giftId\":" + std::to_string(id) + ",");
  EXPECT_NE(at, std::string::npos) << id;
  // The nearest brace to the left is the gift's own only while no other object stands ahead of
  // giftId inside it.
  return text.rfind('{', at);
}

std::string Replaced(std::string text, size_t at, size_t length, const std::string& with) {
  // Changes a copy, so offsets taken from the intact text stay valid for the next case. A length
  // of 0 inserts, and an empty `with` deletes.
  return text.replace(at, length, with);
}

// A text parsed in pieces is rejected exactly where the parse of the whole text rejects it, with
// the same message; one that is accepted reads as the whole text reads, whether it was parsed in
// pieces (a few cuts that look like commas between values lie inside texts) or not.
TEST_F(OptionsSpreadRead, ParsesInPiecesWhatTheWholeParseAccepts) {
  const std::string text = sandbox::MakeOptionsSnapshot().dump();
  // simdjson's default depth limit is 1024, so 1100 nested lists are refused; the 100 of `nested`
  // are valid and only keep the text from being cut.
  const std::string deep = std::string(1100, '[') + std::string(1100, ']');
  const std::string nested = std::string(100, '[') + std::string(100, ']');
  // One JSON text whose escaped quotes stand beside },{ and },[. A scan that overlooked the
  // backslashes would take these for borders between values.
  const std::string lookalikes = "\"\\\"},{\\\"giftId\\\":\\\"x\\\"},[\\\"\"";
  // Nine characters, 4000 times, used for two members: 72,000 bytes with a single real comma
  // between values.
  std::string fakeCommas;
  for (int i = 0; i < 4000; ++i) fakeCommas += "x\\\"},{\\\"y";
  // Rejected texts are listed as kWhole too, since they must not report having been parsed in
  // pieces. kEither skips that check and compares only the results.
  enum Pieces { kWhole, kInPieces, kEither };
  struct Case {
    const char* name;
    std::string text;
    Pieces pieces;  // how a valid text is parsed
  };
  const size_t gift = GiftAt(text, 2101);
  // The key with its quotes and colon has nine characters, so a 0 inserted at +9 turns 2101 into
  // 02101, and JSON allows no leading zero.
  const size_t giftId = text.find("\"giftId\"", gift);
  // The key with its colon has twelve characters: +12 is where the value begins, and -1 is the
  // comma ahead of the key. One case ends the three bytes from +1 with 0xc3, which opens a
  // two-byte UTF-8 character that the following e cannot complete.
  const size_t inventoryKey = text.find("\"inventory\"");
  const Case cases[] = {
      {"intact", text, kInPieces},
      {"members named twice", "{\"giftsList\":[]," + text.substr(1, text.size() - 2) + ",\"giftsList\":[{\"giftId\":3}]}", kInPieces},
      {"nesting too deep to cut, within the parser's limit", Replaced(text, gift, 0, "{\"deep\":" + nested + "},"), kWhole},
      {"texts that look like cuts",
       [&] {
         std::string t = text;
         // Puts a decoy object ahead of gifts 3600, 3510 and so on down to 90, forty in all. The
         // place is looked up in `t`, which grows with each insertion.
         for (int i = 40; i > 0; --i) t = Replaced(t, GiftAt(t, i * 90), 0, "{\"group\":" + lookalikes + "},");
         return t;
       }(),
       kEither},
      {"cuts that can only lie inside texts", "{\"a\":\"" + fakeCommas + "\",\"b\":\"" + fakeCommas + "\"}", kWhole},
      // Brackets inside texts, with and without escapes beside them, across the scan's blocks.
      {"brackets inside texts", AllReplaced(text, "\"common\"", "\"}]{[\""), kInPieces},
      {"brackets and escapes inside texts", AllReplaced(text, "\"common\"", "\"}]{[\\\"\\\\\""), kInPieces},
      {"a list document", Json::array({Json::parse(text), Json::parse(text)}).dump(), kInPieces},
      {"an empty object after spaces", std::string(80 << 10, ' ') + "{}", kWhole},
      {"broken UTF-8 in a key inside a split list", Replaced(text, giftId + 1, 4, "gi\xff\xfe"), kWhole},
      {"broken UTF-8 in the key of a split member", Replaced(text, inventoryKey + 1, 3, "in\xc3"), kWhole},
      {"a text's closing quote missing", Replaced(text, Nth(text, "\"common\"", 2500) + 7, 1, ""), kWhole},
      {"a comma missing between members", Replaced(text, inventoryKey - 1, 1, " "), kWhole},
      {"a comma missing between elements", Replaced(text, gift - 1, 1, ""), kWhole},
      {"a comma after the last element", Replaced(text, Nth(text, "}]", 40) + 1, 0, ","), kWhole},
      {"two commas", Replaced(text, gift - 1, 0, ","), kWhole},
      {"a member without a value", Replaced(text, inventoryKey + 12, 0, "}"), kWhole},
      {"nesting deeper than the parser allows", Replaced(text, gift, 0, "{\"deep\":" + deep + "},"), kWhole},
      {"a bad number", Replaced(text, giftId + 9, 0, "0"), kWhole},
      {"a control character in a text", Replaced(text, Nth(text, "\"common\"", 1900) + 3, 1, "\x01"), kWhole},
      {"a closing bracket of the wrong kind", Replaced(text, Nth(text, "}]", 40), 2, "]]"), kWhole},
      {"one closing brace too many", Replaced(text, Nth(text, "}]", 40), 0, "}"), kWhole},
      {"one closing brace too few", text.substr(0, text.size() - 1), kWhole},
      {"garbage behind the document", text + " x", kWhole},
      {"a second document behind it", text + "{}", kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps every case at 65,536 bytes or more, so that a text is not parsed whole merely for
    // being short. The leading spaces alone make 81,920.
    ASSERT_GE(c.text.size(), size_t(64) << 10);
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    std::string wholeError, piecesError;
    const bool whole = Records::ParseJsonText(c.text, parser, root, wholeError);
    Records::JsonText pieces;
    const bool parsed = pieces.Parse(c.text, piecesError);
    EXPECT_EQ(parsed, whole);
    EXPECT_EQ(piecesError, wholeError);
    if (c.pieces != kEither) {
      EXPECT_EQ(pieces.inPieces(), c.pieces == kInPieces);
    }
    Records::JsonText fromView;
    std::string viewError;
    EXPECT_EQ(fromView.Parse(std::string_view(c.text), viewError), whole);
    EXPECT_EQ(viewError, wholeError);
    if (!whole || !parsed) continue;
    // Compares the joined document itself, before any record is read from it, so a lost or
    // misplaced value shows even if no record has a member for it.
    EXPECT_EQ(pieces.root().rawJson(), simdjson::minify(root));
    EXPECT_EQ(pieces.root().size(), Records::JsonNode{root}.size());
    // The list document does not fit an options record, so its comparison ends here.
    if (pieces.root().kind() != Records::NodeKind::Object) continue;
    OptionsGetResponse one, spread;
    std::vector<Records::ReadError> oneErrors, spreadErrors;
    const size_t oneCount = Records::ReadJsonElement(root, one, oneErrors);
    const size_t spreadCount = Records::ReadJsonTextSpread(pieces, spread, spreadErrors);
    EXPECT_TRUE(SameText(Records::ToJson(spread).dump(), Records::ToJson(one).dump()));
    EXPECT_EQ(spreadCount, oneCount);
    EXPECT_EQ(spreadErrors.size(), oneErrors.size());
  }
}

}  // namespace
