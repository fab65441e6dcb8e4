/*
 * Holds the out-of-line parts of a field value and of the field list, whose lookups scan from the
 * front.
 */
#include "analytics/IntOrString.h"

namespace Vorl {

const std::string& IntOrString::text() const {
  // Static, so the reference returned for an integer or a null text stays valid after the call.
  static const std::string kEmpty;
  return _text ? *_text : kEmpty;
}

std::string IntOrString::ToString() const { return _isInt ? std::to_string(_int) : text(); }

StatisticData::const_iterator StatisticData::find(std::string_view name) const {
  for (auto it = begin(); it != end(); ++it)
    if (it->first == name) return it;
  return end();
}

StatisticData::iterator StatisticData::find(std::string_view name) {
  for (auto it = begin(); it != end(); ++it)
    if (it->first == name) return it;
  return end();
}

bool StatisticData::Add(std::string name, IntOrString value) {
  if (Contains(name)) return false;
  emplace_back(std::move(name), std::move(value));
  return true;
}

}  // namespace Vorl
