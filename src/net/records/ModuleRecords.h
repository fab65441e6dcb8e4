#pragma once
// A server-configured module as it travels: the module registry reads its parameters into the
// typed record of its key.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// An entry's parameters read into its key's record on another thread, before the entry is applied
// (ReadParametersAhead). The registry takes that record instead of reading the parameters again;
// a copy of the entry carries none, so each record goes to one container only.
struct ModuleReadAheadBatch;
class ModuleReadAhead {
 public:
  ModuleReadAhead() = default;
  ModuleReadAhead(std::shared_ptr<ModuleReadAheadBatch> batch, size_t index)
      : _batch(std::move(batch)), _index(index) {}
  ModuleReadAhead(const ModuleReadAhead&) noexcept {}
  ModuleReadAhead& operator=(const ModuleReadAhead&) noexcept {
    _batch.reset();
    return *this;
  }
  ModuleReadAhead(ModuleReadAhead&&) noexcept = default;
  ModuleReadAhead& operator=(ModuleReadAhead&&) noexcept = default;

  explicit operator bool() const { return _batch != nullptr; }
  ModuleReadAheadBatch* batch() const { return _batch.get(); }
  size_t index() const { return _index; }

 private:
  std::shared_ptr<ModuleReadAheadBatch> _batch;
  size_t _index = 0;
};

struct Module {
  // The module key.
  std::string type;
  bool enabled = false;
  // The module's settings object, whatever its shape.
  Records::RawJson parameters;
  // Not part of the wire form.
  ModuleReadAhead readAhead;
};
VORL_RECORD(Module, VORL_FIELD(type), VORL_FIELD(enabled), VORL_FIELD(parameters))

// Starts reading the parameters of every entry whose key has a record into that record: the work
// goes to `queue`, which runs it on another thread, and each entry remembers it. The reads work on
// copies of the keys and texts, so the entries may be moved, changed or freed meanwhile; an entry
// whose key or text has changed by its apply is read there again. Any thread may call it, once the
// registry is set up.
void ReadParametersAhead(std::vector<Module>& modules, const std::function<void(std::function<void()>)>& queue);

// A module as the registry holds it.
class IModule {
 public:
  virtual ~IModule() = default;
  virtual bool enabled() const = 0;
  virtual const std::string& type() const = 0;
  virtual void Clear() = 0;
};

class BaseModule : public IModule {
 public:
  BaseModule() = default;
  explicit BaseModule(std::string type) : _type(std::move(type)) {}

  bool enabled() const override { return _enabled; }
  void SetEnabled(bool value) { _enabled = value; }
  const std::string& type() const override { return _type; }
  void Clear() override { _enabled = false; }

 private:
  std::string _type;
  bool _enabled = false;
};

// A record type of which no record is ever made derives from BaseModule: only its module's flag
// means something.
template <class T>
inline constexpr bool kFlagOnlyModule = std::is_base_of_v<BaseModule, T>;

// The switch-only modules.
struct GiftAnimConfig : BaseModule {};
struct FakePositiveAnswerConfig : BaseModule {};
struct ForeignRoomsConfig : BaseModule {};
struct ProfileGiftsRedesignConfig : BaseModule {};
struct ReplyMessagesConfig : BaseModule {};

}  // namespace Vorl::Config
