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
  for (const auto& e : errors) d.lines.push_back(UrlRequestDetail::ParseErrorLine(e));
  if (count > errors.size()) d.lines.push_back(UrlRequestDetail::MoreParseErrorsLine(count - errors.size()));
  if (!errors.empty()) d.error = errors.back().message;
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

  // MessagePack: a document the reader takes whole is the result; any other falls back to JSON,
  // which these bytes are not.
  const std::vector<uint8_t> packed = Records::Json::to_msgpack(Records::Json::parse(json));
  const std::string bytes(packed.begin(), packed.end());
  R record;
  std::string error;
  const bool read = Records::ReadMsgPack(bytes.data(), bytes.size(), record, error);
  const Decoded fromBytes = OnWorker<R>(bytes, true, missingMembers);
  EXPECT_EQ(fromBytes.hasResult, read);
  if (read) {
    EXPECT_EQ(fromBytes.json, Records::ToJson(record).dump());
    EXPECT_TRUE(fromBytes.lines.empty());
  } else {
    ASSERT_FALSE(fromBytes.lines.empty());
    EXPECT_EQ(fromBytes.lines.front(), UrlRequestDetail::MsgPackFallbackLine(error));
  }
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
