#pragma once
// Shared rows of the catalogue round-trip tables: what a request puts on the wire, and what a
// response reads and writes back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "net/backend/ServerRecords.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

namespace catalogue_test {

inline constexpr const char* kBundle = "test.bundle";

// Sets the bundle id every request carries, before the rows build their requests.
class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Vorl::Network::ServerRequestBase::SetAppBundleId(kBundle); }
};

// A request as it travels: "GET path?query" or "POST path body".
struct RequestCase {
  std::string name;
  std::function<std::string()> wire;
  std::string expected;
};

template <class R>
std::string WireText(const R& request) {
  using namespace Vorl::Network;
  std::string text = request.httpMethod() == HTTPMethod::Get ? "GET " : "POST ";
  text += request.requestName();
  if (request.httpMethod() == HTTPMethod::Get) {
    std::string query;
    for (const auto& [key, value] : Vorl::Records::ToFormFields(request))
      query += (query.empty() ? "" : "&") + key + "=" + value;
    return text + "?" + query;
  }
  return text + " " + RequestBodyJson(request).dump();
}

// `make` builds the request when the row runs, after the bundle id is set.
template <class R>
RequestCase Request(std::string name, std::function<R()> make, std::string expected) {
  return {std::move(name), [make] { return WireText(make()); }, std::move(expected)};
}

template <class R>
RequestCase Request(std::string name, std::string expected) {
  return Request<R>(std::move(name), [] { return R(); }, std::move(expected));
}

enum class Base { None, Success, Error };

template <class T>
constexpr Base BaseOf() {
  if constexpr (std::is_base_of_v<Vorl::Network::ServerResponseErrorBase, T>) return Base::Error;
  else if constexpr (std::is_base_of_v<Vorl::Network::ServerResponseBase, T>) return Base::Success;
  else return Base::None;
}

// A response read from `json` and written back; `expected` is the written text (the input when
// empty), and `base` says which checks the backend client applies to it.
struct ResponseCase {
  std::string name;
  std::function<std::string(std::string&)> roundTrip;  // written JSON, or "" with the error
  std::string json;
  std::string expected;
  Base base;
  Base expectedBase;
};

template <class T>
ResponseCase Response(std::string name, Base expectedBase, std::string json, std::string expected = {}) {
  auto roundTrip = [](const std::string& in, std::string& error) -> std::string {
    T record;
    if (!Vorl::Records::ReadJson(in, record, error)) return {};
    return Vorl::Records::ToJson(record).dump();
  };
  std::string input = json;
  return {std::move(name), [roundTrip, input](std::string& error) { return roundTrip(input, error); }, input,
          expected.empty() ? Vorl::Records::Json::parse(input).dump() : Vorl::Records::Json::parse(expected).dump(),
          BaseOf<T>(), expectedBase};
}

inline void RunRequestTable(const std::vector<RequestCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.wire(), c.expected);
  }
}

inline void RunResponseTable(const std::vector<ResponseCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(c.roundTrip(error), c.expected) << error;
    EXPECT_EQ(c.base, c.expectedBase);
  }
}

template <class T>
T ReadAnswer(const std::string& json) {
  T record;
  std::string error;
  EXPECT_TRUE(Vorl::Records::ReadJson(json, record, error)) << error;
  return record;
}

}  // namespace catalogue_test
