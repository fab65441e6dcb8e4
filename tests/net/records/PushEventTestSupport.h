#pragma once
// Reading push events the way the dispatcher does, and table rows that read an event's "data",
// compare what it holds (written back under its wire keys) with the expected values, and check
// that writing and reading it again changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "net/backend/ServerRecords.h"

namespace eventtest {

// What a test does with a push-event record, through the record's own functions (defined in its
// group's source): a test over the whole table instantiates no reader or writer of its own.
struct EventOps {
  const Vorl::Records::RecordOps* record;
  std::shared_ptr<Vorl::Network::IEvent> (*toEvent)(const std::shared_ptr<void>& record);

};

template <class T>
const EventOps& OpsOf() {
  static const EventOps ops{&VorlRecordOps(static_cast<const T*>(nullptr)), +[](const std::shared_ptr<void>& record) {
                              return std::shared_ptr<Vorl::Network::IEvent>(record, static_cast<T*>(record.get()));
                            }};
  return ops;
}

// "data" read with nulls ignored, then the record's hook with the raw data.
// `made`, when given, receives the record as its group's functions know it (to write it back).
inline std::shared_ptr<Vorl::Network::IEvent> ReadEventWith(const EventOps& ops, const std::string& data,
                                                           std::string* error = nullptr,
                                                           std::shared_ptr<void>* made = nullptr) {
  simdjson::dom::parser parser;
  simdjson::padded_string padded(data);
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) != simdjson::SUCCESS) {
    ADD_FAILURE() << "test data is not JSON: " << data;
    return nullptr;
  }
  auto record = ops.record->make();
  std::string readError;
  if (!Vorl::Records::ReadJsonElementWith(root, *ops.record, record.get(), readError,
                                          Vorl::Records::ReadOptions{Vorl::Records::NullHandling::Ignore})) {
    if (error) *error = readError;
    return nullptr;
  }
  auto event = ops.toEvent(record);
  event->OnDeserialized(root);
  if (made) *made = record;
  return event;
}

template <class T>
std::shared_ptr<T> ReadEvent(const std::string& data, std::string* error = nullptr) {
  return std::static_pointer_cast<T>(ReadEventWith(OpsOf<T>(), data, error));
}

// Every key of `expected` is in `actual` with an equal value; objects, and the elements of arrays
// of equal length, are compared this way again, plain values exactly.
inline ::testing::AssertionResult JsonContains(const nlohmann::json& actual, const nlohmann::json& expected,
                                               const std::string& path = "") {
  if (expected.is_array() && actual.is_array() && expected.size() == actual.size()) {
    for (size_t i = 0; i < expected.size(); ++i) {
      auto r = JsonContains(actual[i], expected[i], path + "[" + std::to_string(i) + "]");
      if (!r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (expected.is_object()) {
    if (!actual.is_object())
      return ::testing::AssertionFailure() << path << ": expected an object, got " << actual.dump();
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key)) return ::testing::AssertionFailure() << path << "." << key << " is missing";
      auto r = JsonContains(actual.at(key), value, path + "." + key);
      if (!r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (actual != expected)
    return ::testing::AssertionFailure() << (path.empty() ? "(root)" : path) << ": expected " << expected.dump()
                                         << ", got " << actual.dump();
  return ::testing::AssertionSuccess();
}

struct EventRow {
  std::string name;
  std::function<::testing::AssertionResult()> check;
};

// Reads `data` as T; the record written back must contain `expected`, and reading that text
// again must give the same record.
template <class T>
EventRow Row(std::string name, std::string data, std::string expected) {
  return EventRow{std::move(name), [data = std::move(data), expected = std::move(expected)]() {
                    std::string error;
                    auto event = ReadEvent<T>(data, &error);
                    if (!event) return ::testing::AssertionFailure() << "not read: " << error;
                    const auto written = nlohmann::json::parse(Vorl::Records::WriteJson(*event));
                    auto r = JsonContains(written, nlohmann::json::parse(expected));
                    if (!r) return r;
                    auto again = ReadEvent<T>(written.dump(), &error);
                    if (!again) return ::testing::AssertionFailure() << "written form not read back: " << error;
                    const auto rewritten = nlohmann::json::parse(Vorl::Records::WriteJson(*again));
                    if (rewritten != written)
                      return ::testing::AssertionFailure() << "round trip changed " << written.dump() << " into "
                                                           << rewritten.dump();
                    return ::testing::AssertionSuccess();
                  }};
}

inline void RunRows(const std::vector<EventRow>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(row.check()) << row.name;
  }
}

}  // namespace eventtest
