// An answer decoded on the worker reads as the record reader's own entry points read the same
// document: the same members, the same errors with their paths, in the envelope and bare, from
// JSON and from MessagePack.

#include "net/backend/UrlRequest.h"

#include <gtest/gtest.h>

#include <simdjson.h>

#include "core/mapping/RecordImpl.h"

namespace answer_decode_test {

using namespace Vorl;
using namespace Vorl::Network;

struct DecodedInner {
  int k = 9;
};
VORL_RECORD(DecodedInner, VORL_FIELD(k))

struct DecodedSample {
  int n = 4;
  std::string s = "d";
  std::optional<DecodedInner> inner;
  std::map<std::string, int> counts;
};
VORL_RECORD(DecodedSample, VORL_FIELD(n), VORL_FIELD(s), VORL_FIELD(inner), VORL_FIELD(counts))

using DecodedEnvelope = ServerResponseData<DecodedSample>;

struct Decoded {
  bool hasResult = false;
  std::string json;  // the result written back
  std::string error;
  std::vector<std::string> lines;
};

template <class R>
Decoded OnWorker(const std::string& body, bool msgPack, bool missingMembers) {
  UrlRequestDetail::DecodeJob<R> job;
  job.body = std::make_shared<const std::string>(body);
  job.missingMemberIsError = missingMembers;
  if (msgPack) UrlRequestDetail::ParseMsgPack(job);
  else UrlRequestDetail::ParseJson(job);
  Decoded d{job.result != nullptr, job.result ? Records::ToJson(*job.result).dump() : "", job.error, job.errorLines};
  return d;
}

// The same document through the reader's generic entry points.
template <class R>
Decoded ByReader(const std::string& json, bool missingMembers) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  EXPECT_FALSE(parser.parse(json).get(root));
  Decoded d;
  if (root.is_null()) return d;
  R record;
  std::vector<Records::ReadError> errors;
  Records::ReadOptions options;
  options.missingMemberIsError = missingMembers;
  const size_t count = Records::ReadJsonElement(root, record, errors, options);
  // Only what tells a refusal is the answer's error: a document not of its record's kind, and an
  // error member that is no text. Every other error is a line of the log.
  constexpr bool kEnvelope = !std::is_same_v<R, DecodedSample>;
  for (const auto& e : errors) {
    d.lines.push_back(UrlRequestDetail::ParseErrorLine(e));
    if (e.path == "(root)" || (kEnvelope ? e.path == "response" || e.path == "response.error" : e.path == "error"))
      d.error = e.message;
  }
  if (count > errors.size()) d.lines.push_back(UrlRequestDetail::MoreParseErrorsLine(count - errors.size()));
  d.hasResult = true;
  d.json = Records::ToJson(record).dump();
  return d;
}

template <class R>
void ExpectSameAsReader(const std::string& json, bool missingMembers) {
  SCOPED_TRACE(json);
  const Decoded expected = ByReader<R>(json, missingMembers);
  const Decoded got = OnWorker<R>(json, false, missingMembers);
  EXPECT_EQ(got.hasResult, expected.hasResult);
  EXPECT_EQ(got.json, expected.json);
  EXPECT_EQ(got.error, expected.error);
  EXPECT_EQ(got.lines, expected.lines);

  // MessagePack: the same document reads as its JSON form does, its bad values included; one of
  // another kind than the record falls back to JSON (a JSON text reads as a small number), which
  // these bytes are not.
  const std::vector<uint8_t> packed = Records::Json::to_msgpack(Records::Json::parse(json));
  const std::string bytes(packed.begin(), packed.end());
  const Decoded fromBytes = OnWorker<R>(bytes, true, missingMembers);
  const std::string rootError = "Error reading '(root)'";
  if (expected.error.rfind(rootError, 0) == 0) {
    ASSERT_FALSE(fromBytes.lines.empty());
    EXPECT_EQ(fromBytes.lines.front(), UrlRequestDetail::MsgPackFallbackLine(expected.error));
    EXPECT_FALSE(fromBytes.hasResult);
  } else {
    EXPECT_EQ(fromBytes.hasResult, expected.hasResult);
    EXPECT_EQ(fromBytes.json, expected.json);
    EXPECT_EQ(fromBytes.error, expected.error);
    EXPECT_EQ(fromBytes.lines, expected.lines);
  }

  // Bytes that are no MessagePack value fall back to JSON, which these are not.
  const std::string broken = bytes.substr(0, bytes.size() - 1);
  if (broken.empty()) return;
  R record;
  std::string error;
  if (Records::ReadMsgPack(broken.data(), broken.size(), record, error)) return;
  if (error.find("Invalid MessagePack") == std::string::npos) return;
  const Decoded fallback = OnWorker<R>(broken, true, missingMembers);
  ASSERT_FALSE(fallback.lines.empty());
  EXPECT_EQ(fallback.lines.front(), UrlRequestDetail::MsgPackFallbackLine(error));
}

struct DocumentCase {
  const char* json;
  bool missingMembers;
};

const DocumentCase kDocuments[] = {
    {R"({"response":{"n":1,"s":"a","inner":{"k":2},"counts":{"x":1}},"status":{"roomId":3,"money":5},)"
     R"("maintenance":{"seconds":7},"newVersionPopup":{"title":"t","canClose":true}})",
     false},
    {R"({"response":null,"status":null,"maintenance":null})", false},
    {R"({})", false},
    {R"({"RESPONSE":{"N":2,"Inner":null},"Status":{"roomid":1}})", false},
    {R"({"response":{"n":"x","s":[],"inner":{"k":"y"},"counts":{"a":"b"}},"status":{"roomId":"z"},"maintenance":5})", false},
    {R"({"response":5,"n":"bare"})", false},
    {R"([1,2])", false},
    {R"({"response":{"n":1,"extra":2},"other":3,"n":2,"more":4})", true},
    {R"(null)", false},
};

TEST(AnswerDecodeTest, TheEnvelopeReadsAsTheReaderReadsIt) {
  for (const auto& c : kDocuments) ExpectSameAsReader<DecodedEnvelope>(c.json, c.missingMembers);
}

TEST(AnswerDecodeTest, ABareRecordReadsAsTheReaderReadsIt) {
  for (const auto& c : kDocuments) ExpectSameAsReader<DecodedSample>(c.json, c.missingMembers);
}

VORL_RECORD_IMPL(DecodedInner, DecodedSample)

}  // namespace answer_decode_test
