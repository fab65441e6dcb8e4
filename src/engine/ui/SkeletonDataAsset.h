#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The data of one skeleton as a content asset carries it: its animations with their lengths in
// seconds, in the order the asset lists them. A SkeletonAnimation given this data can play them.
struct SkeletonDataAsset {
  std::string name;
  std::vector<std::pair<std::string, float>> animations;
};

}  // namespace engine
