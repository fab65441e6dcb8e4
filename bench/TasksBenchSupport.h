#pragma once
// What the task lists' benchmarks share: a task as the server sends one, and the player's record
// the lists read.

#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "engine/loop/Scene.h"

namespace tasksbench {

// A gift task with one step a third done and a coin prize (every third one finished); `giftIds`
// are the step's gifts (the daily list's cards show them).
inline Vorl::Task BenchTask(uint32_t id, std::vector<uint32_t> giftIds = {}) {
  Vorl::Task task;
  task.taskId = id;
  task.title = "Send three gifts to players of the table " + std::to_string(id);
  task.isCanCancel = true;
  task.isFinished = id % 3 == 0;
  Vorl::Subtask step;
  step.description = "Gifts sent";
  step.count = 1;
  step.total = 3;
  step.giftIds = std::move(giftIds);
  task.subtasks = {step};
  Vorl::Products coins;
  coins.type = Vorl::ProductType::Coins;
  coins.count = 50;
  task.prizes.push_back(coins);
  return task;
}

// The player's record, made again after a scene reset.
inline Vorl::PlayerStats* Player() {
  static Vorl::PlayerStats* stats = nullptr;
  if (!stats || stats->isDestroyed()) stats = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  return stats;
}

}  // namespace tasksbench
