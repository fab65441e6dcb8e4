#pragma once
// Table helpers of the catalogue tests: what a request puts on the wire (path, method, JSON body
// or query fields) and reading an answer into a response record.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/backend/ServerRecords.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

namespace recordtest {

using Vorl::Network::HTTPMethod;
using Json = Vorl::Records::Json;

// What a request sends.
struct Sent {
  std::string path;
  HTTPMethod method = HTTPMethod::Get;
  Json body;                                  // a POST body
  std::map<std::string, std::string> fields;  // the text fields of a query or form
};

template <class R>
Sent Send(const R& request) {
  Sent s;
  s.path = request.requestName();
  s.method = request.httpMethod();
  s.body = Vorl::Network::RequestBodyJson(request);
  for (auto& [key, text] : Vorl::Records::ToFormFields(request)) s.fields[key] = text;
  return s;
}

// One row: a request, where it goes, and some keys of its body (POST) or query (GET) with their
// expected values; `absent` lists keys that must not travel.
struct RequestCase {
  const char* name;
  Sent sent;
  const char* path;
  HTTPMethod method;
  Json expected;  // object: key -> value (query values are compared as text)
  std::vector<std::string> absent;
};

inline void CheckRequests(const std::vector<RequestCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.sent.path, c.path);
    EXPECT_EQ(c.sent.method, c.method);
    const bool post = c.method == HTTPMethod::Post;
    for (const auto& [key, value] : c.expected.items()) {
      if (post) {
        ASSERT_TRUE(c.sent.body.contains(key)) << key << " in " << c.sent.body.dump();
        EXPECT_EQ(c.sent.body.at(key), value) << key;
      } else {
        ASSERT_TRUE(c.sent.fields.count(key)) << key;
        EXPECT_EQ(c.sent.fields.at(key), value.is_string() ? value.get<std::string>() : value.dump()) << key;
      }
    }
    for (const auto& key : c.absent) {
      if (post) { EXPECT_FALSE(c.sent.body.contains(key)) << key << " in " << c.sent.body.dump(); }
      else EXPECT_EQ(c.sent.fields.count(key), 0u) << key;
    }
    // A GET query never carries the two request properties.
    if (!post) {
      EXPECT_EQ(c.sent.fields.count("requestName"), 0u);
      EXPECT_EQ(c.sent.fields.count("httpMethod"), 0u);
    }
  }
}

// The body keys of a POST record that hides neither, one or both of its properties.
inline Json BothProperties(const char* path) { return Json{{"requestName", path}, {"httpMethod", 1}}; }

// One row of answers: a record read from JSON as an HTTP answer and what it must hold.
struct ResponseCase {
  const char* name;
  std::function<bool()> holds;
};

inline void CheckResponses(const std::vector<ResponseCase>& cases) {
  for (const auto& c : cases) EXPECT_TRUE(c.holds()) << c.name;
}

template <class T>
T Read(const std::string& json) {
  T record{};
  std::string error;
  EXPECT_TRUE(Vorl::Records::ReadJson(json, record, error)) << error << " in " << json;
  return record;
}

}  // namespace recordtest
