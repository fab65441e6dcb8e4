#pragma once
// Reading and writing configuration records in table tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "data/config/ModulesConfig.h"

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
  // The writer keeps the declaration order; the comparison is of the values, not the key order.
  EXPECT_EQ(nlohmann::json::parse(Vorl::Records::ToJson(record).dump()), nlohmann::json::parse(sample)) << name;
}

// Puts a module record into the registry as an options load does; a fixture that sets modules
// calls ResetModules() in its TearDown.
template <class T>
std::shared_ptr<T> SetModule(std::shared_ptr<T> record, bool enabled = true) {
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  auto* module = modules.GetModule<T>();
  EXPECT_NE(module, nullptr) << "the module is not registered";
  if (module) module->Setup(record, enabled);
  return record;
}

inline void ResetModules() { Vorl::Config::ModulesConfig::instance().Reset(); }

}  // namespace configtest
