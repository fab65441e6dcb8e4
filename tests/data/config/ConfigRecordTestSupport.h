#pragma once
// Reading and writing configuration records in table tests.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

namespace configtest {

template <class T>
T Read(const std::string& json) {
  T record{};
  std::string error;
  EXPECT_TRUE(Vorl::Records::ReadJson(json, record, error)) << error << " in " << json;
  return record;
}

// The reader's error text, empty when the JSON was read.
template <class T>
std::string ReadError(const std::string& json) {
  T record{};
  std::string error;
  if (Vorl::Records::ReadJson(json, record, error)) return {};
  return error.empty() ? "error without text" : error;
}

// A sample holding every key of a record, read and written back, gives the sample again.
template <class T>
void ExpectRoundTrip(const std::string& sample, const char* name) {
  const T record = Read<T>(sample);
  EXPECT_EQ(Vorl::Records::ToJson(record), nlohmann::json::parse(sample)) << name;
}

}  // namespace configtest
