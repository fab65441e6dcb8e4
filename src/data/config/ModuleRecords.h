#pragma once
// A server-configured module as it travels: the module registry reads its parameters into the
// typed record of its key.

#include <string>
#include <type_traits>
#include <utility>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct Module {
  // The module key.
  std::string type;
  bool enabled = false;
  // The module's settings object, whatever its shape.
  Records::RawJson parameters;
};
VORL_RECORD(Module, VORL_FIELD(type), VORL_FIELD(enabled), VORL_FIELD(parameters))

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
