#pragma once
#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/utils/common/EnumParsing.h"

namespace Vorl::Utils::Extensions {

// The enumeration value named by the text (exact case unless ignoreCase; a decimal number is
// accepted too); none when it does not parse. Never fails.
template <class E>
std::optional<E> SafeParse(std::string_view text, bool ignoreCase = false) {
  return EnumParsing::ParseOne<E>(text, ignoreCase);
}

// True for a missing or empty list.
template <class C>
bool IsNullOrEmpty(const C* list) {
  return !list || std::empty(*list);
}
template <class C>
bool IsNullOrEmpty(const std::shared_ptr<C>& list) {
  return !list || std::empty(*list);
}
template <class C>
bool IsNullOrEmpty(const std::optional<C>& list) {
  return !list || std::empty(*list);
}
template <class C>
  requires requires(const C& c) { std::empty(c); }
bool IsNullOrEmpty(const C& list) {
  return std::empty(list);
}

// The element with the largest key; on equal keys the later one. An empty sequence throws
// std::invalid_argument.
template <class Seq, class KeyOf>
auto GetMax(const Seq& data, KeyOf f) {
  auto it = std::begin(data);
  const auto end = std::end(data);
  if (it == end) throw std::invalid_argument("GetMax of an empty sequence");
  auto best = *it;
  for (++it; it != end; ++it)
    if (!(f(*it) < f(best))) best = *it;
  return best;
}

// The sequence followed by itself once.
template <class Seq>
auto MakeDouble(const Seq& source) {
  using T = std::decay_t<decltype(*std::begin(source))>;
  std::vector<T> once(std::begin(source), std::end(source));
  std::vector<T> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  return twice;
}

// Shuffles the list in place by random keys.
template <class T>
void MakeMixList(std::vector<T>& list) {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> key(0, std::numeric_limits<int>::max());
  std::vector<std::pair<int, T>> keyed;
  keyed.reserve(list.size());
  for (auto& item : list) keyed.emplace_back(key(random), std::move(item));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  list.clear();
  for (auto& [k, item] : keyed) list.push_back(std::move(item));
}

// Moves every element that satisfies the predicate to the end of outputList, in list order;
// returns how many moved.
template <class T, class Pred>
int RemoveAllInto(std::vector<T>& list, Pred criteria, std::vector<T>& outputList) {
  // One pass, so a predicate is asked once per element.
  std::vector<T> kept;
  int moved = 0;
  for (auto& item : list) {
    if (criteria(item)) {
      outputList.push_back(std::move(item));
      ++moved;
    } else {
      kept.push_back(std::move(item));
    }
  }
  if (moved) list.swap(kept);
  return moved;
}

void LogWarningLine(const std::string& line);

// One warning line: "------- " then each row, every element followed by " ", every row by a tab.
template <class Matrix>
void Print2DArray(const Matrix& matrix) {
  std::ostringstream out;
  out << "------- ";
  for (const auto& row : matrix) {
    for (const auto& element : row) out << element << ' ';
    out << '\t';
  }
  LogWarningLine(out.str());
}

// Adds `value` to the integer preference `key` (0 when missing); the sum saturates at the
// integer's limits instead of wrapping.
void IncrementPrefs(const std::string& key, int value);

}  // namespace Vorl::Utils::Extensions
