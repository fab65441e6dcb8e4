#pragma once
// The event-specific part of a reward track. Empty on purpose: the track model keeps it by this
// base and the track kinds that have one (the sticker rushes) derive their record from it. A
// plain data base, so the configuration records can derive from it below the feature layer.

namespace Vorl {

struct RewardTrackContextBase {
  virtual ~RewardTrackContextBase() = default;
};

}  // namespace Vorl
