#pragma once
// What the room's quest hints read of a quest source: the current quest's hints and conditions,
// and a notice when a quest is done.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/TaskRecords.h"

namespace Vorl {

class IHintInfoProvider {
 public:
  virtual ~IHintInfoProvider() = default;
  // The completed task id as text.
  Utils::Event<std::string> onQuestCompleted;
  // The current quest's hints, or none.
  virtual const Config::IHintInfo* hintInfo() const = 0;
  virtual std::string GetStatisticPlc() const = 0;
  virtual bool isActive() const = 0;
  // Whether the current quest lists that hint.
  bool IsHintInQuest(const std::string& hintType) const {
    const Config::IHintInfo* info = hintInfo();
    if (!info) return false;
    const auto& hints = info->GetHints();
    return std::find(hints.begin(), hints.end(), hintType) != hints.end();
  }
};

// A task's hints and conditions as the room reads them; T is the task record.
template <class T>
class ActiveTaskHint : public Config::IHintInfo {
 public:
  explicit ActiveTaskHint(std::shared_ptr<T> task) : _task(std::move(task)) {}
  const std::vector<std::string>& GetHints() const override { return _task->hints; }
  std::shared_ptr<Config::FulfillConditions> GetFulfillConditions() const override { return _task->fulfillConditions; }

 private:
  std::shared_ptr<T> _task;
};

// A task list whose tasks come with its feature: active when the feature says so, and with no
// quest of its own to hint at until they come.
class TaskListHintInfoProvider : public IHintInfoProvider {
 public:
  bool active = false;
  const Config::IHintInfo* hintInfo() const override { return nullptr; }
  std::string GetStatisticPlc() const override { return {}; }
  bool isActive() const override { return active; }
};

}  // namespace Vorl
