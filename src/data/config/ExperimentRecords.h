#pragma once
// Server experiments and a ward's mentoring progress.

#include <cstdint>
#include <map>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// One experiment of the options map "experiments", keyed there by its name.
struct ExperimentConfig {
  bool inExperiment = false;
  bool isTarget = false;
  // The experiment's parameters.
  std::map<std::string, std::string> experimentData;
};
VORL_RECORD(ExperimentConfig, VORL_FIELD_AS(inExperiment, "in_experiment"), VORL_FIELD_AS(isTarget, "is_target"),
            VORL_FIELD_AS(experimentData, "exp_data"))

// A ward's progress, carried in private-message records.
struct WardData {
  int32_t dailyVisitCount = 0;
  int32_t dialogCount = 0;
  int32_t leagueLevelReached = 0;
  bool isRewardAllowed = false;
};
VORL_RECORD(WardData, VORL_FIELD(dailyVisitCount), VORL_FIELD(dialogCount), VORL_FIELD(leagueLevelReached),
            VORL_FIELD(isRewardAllowed))

}  // namespace Vorl::Config
