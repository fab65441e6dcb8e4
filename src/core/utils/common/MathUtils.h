#pragma once
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace Vorl {

// Works on any vector type with float members x, y (and z).
class MathUtils {
 public:
  // The angle from a to b in degrees, 0 to below 360, counter-clockwise about z.
  template <class V3>
  static float AngleBetween360(const V3& a, const V3& b) {
    const float cross = a.x * b.y - a.y * b.x + std::numeric_limits<float>::denorm_min();
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z;
    float angle = std::atan2(cross, dot) * 57.29578f;
    if (angle < 0) angle += 360.0f;
    return angle;
  }

  // A quarter turn counter-clockwise.
  template <class V2>
  static V2 Perpendicular(const V2& v) {
    V2 out = v;
    out.x = -v.y;
    out.y = v.x;
    return out;
  }

  // Every combination of one element from each inner sequence, the last one changing fastest,
  // computed as it is read. An empty inner sequence logs an error and gives nothing; at most
  // about 10,000 combinations are produced.
  template <class T>
  class Combinations;

  template <class Outer>
  static auto YieldAllCombinations(const Outer& sequences) {
    using Inner = std::decay_t<decltype(*std::begin(sequences))>;
    using T = std::decay_t<decltype(*std::begin(std::declval<const Inner&>()))>;
    std::vector<std::vector<T>> copies;
    for (const auto& inner : sequences) copies.emplace_back(std::begin(inner), std::end(inner));
    return Combinations<T>(std::move(copies));
  }

  static void LogEmptyEnumerator();
  static constexpr int kMaxCombinationSteps = 10'000;
};

template <class T>
class MathUtils::Combinations {
 public:
  explicit Combinations(std::vector<std::vector<T>> inner) : _inner(std::move(inner)) {}

  class iterator {
   public:
    using value_type = std::vector<T>;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;
    using reference = const std::vector<T>&;
    using pointer = const std::vector<T>*;
    iterator() = default;
    explicit iterator(const std::vector<std::vector<T>>* inner) : _inner(inner) { Start(); }
    const std::vector<T>& operator*() const { return _current; }
    const std::vector<T>* operator->() const { return &_current; }
    iterator& operator++() {
      Advance();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      Advance();
      return before;
    }
    bool operator==(const iterator& o) const { return _done == o._done && (_done || _positions == o._positions); }

   private:
    void Start() {
      for (const auto& seq : *_inner)
        if (seq.empty()) {
          MathUtils::LogEmptyEnumerator();
          return;
        }
      if (_inner->empty()) return;
      _positions.assign(_inner->size(), 0);
      _done = false;
      Fill();
    }
    void Advance() {
      if (_done) return;
      size_t i = _positions.size();
      while (i > 0) {
        --i;
        if (++_steps > kMaxCombinationSteps) {
          _done = true;
          return;
        }
        if (++_positions[i] < (*_inner)[i].size()) {
          Fill();
          return;
        }
        _positions[i] = 0;  // reset and carry into the one before
      }
      _done = true;
    }
    void Fill() {
      _current.clear();
      for (size_t i = 0; i < _positions.size(); ++i) _current.push_back((*_inner)[i][_positions[i]]);
    }

    const std::vector<std::vector<T>>* _inner = nullptr;
    std::vector<size_t> _positions;
    std::vector<T> _current;
    int _steps = 0;
    bool _done = true;
  };

  iterator begin() const { return iterator(&_inner); }
  iterator end() const { return iterator(); }

 private:
  std::vector<std::vector<T>> _inner;
};

}  // namespace Vorl
