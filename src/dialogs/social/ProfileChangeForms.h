#pragma once
// What the name and age dialogs share, in their plain and their dating-story forms: the checks of
// a typed name or age, the two input forms (the field, the save button and the error line) and
// the two saves with the reload of the own record that follows them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine
namespace Vorl::Widgets {
class ValidateInfoPanel;
}

namespace Vorl::FeatureDialogs {

// ---- The checks

// The longest name the server takes: the options' limit, 20 when they give none.
int32_t NameLimitInForce();
// "The name can not be longer than N characters" with the limit in force.
std::string NameTooLongText(int32_t limit);

// A typed name: `accepted` names the text to keep; otherwise the field goes back to the last
// accepted name, with the length message when `tooLong`.
struct NameEntryCheck {
  bool accepted = false;
  bool tooLong = false;
};
// `limit` counts UTF-16 code units, as the field does.
NameEntryCheck CheckNameEntry(const std::string& text, int32_t limit);

// The oldest age the dialogs take: a larger number is a typing slip, not an age.
constexpr int32_t kOldestAge = 120;
constexpr int64_t kSecondsPerMeanYear = 31556926;

// A typed age: digits of any script read as Latin ones; valid from the minimum age in force up to
// kOldestAge. The birthday is `now` less the years, in 64 bits.
struct AgeEntryCheck {
  bool parsed = false;
  bool valid = false;
  int32_t age = 0;
  int64_t birthday = 0;
  // Empty when valid.
  std::string error;
};
AgeEntryCheck CheckAgeEntry(const std::string& text, int64_t now, int32_t minAge);
// The text with every decimal digit of another script written as its Latin digit.
std::string ToLatinDigits(const std::string& text);

// ---- The forms

// The name's field, save button and error line. The save button follows the name as it is typed:
// on while the text is one the server would take. At the end of editing a refused entry puts the
// last accepted name back.
class NameChangeForm {
 public:
  void Bind(engine::InputField* input, engine::Button* save, Widgets::ValidateInfoPanel* validate);
  // The own first name, or empty; the field's limit is the default one.
  void Initialize(const std::string& ownName);
  void OnValueChanged(const std::string& text);
  void OnEndEditing(const std::string& text);
  // Puts the kept name into the field and focuses it.
  void FillAndFocus();
  void ShowError(const std::string& text);
  const std::string& name() const { return _name; }

  static constexpr int32_t kFieldLimit = 20;

 private:
  engine::InputField* _input = nullptr;
  engine::Button* _save = nullptr;
  Widgets::ValidateInfoPanel* _validate = nullptr;
  std::string _name;
};

// The age's field, save button, error line and the optional hide toggle. The save button follows
// the age as it is typed; what is wrong with it is said when editing ends, and an empty field
// says nothing (the player has not answered yet).
class AgeChangeForm {
 public:
  void Bind(engine::InputField* input, engine::Button* save, Widgets::ValidateInfoPanel* validate, engine::Toggle* hideAge);
  void Initialize();
  void OnValueChanged(const std::string& text);
  void OnEndEditing(const std::string& text);
  void Focus();
  void ShowError(const std::string& text);
  bool valid() const { return _valid; }
  int32_t age() const { return _age; }
  int64_t birthday() const { return _birthdayTimestamp; }
  // Hidden only with a toggle that is on.
  bool hidden() const;

 private:
  // Takes the entry as read; returns its check.
  AgeEntryCheck Read(const std::string& text);
  engine::InputField* _input = nullptr;
  engine::Button* _save = nullptr;
  Widgets::ValidateInfoPanel* _validate = nullptr;
  engine::Toggle* _hideAge = nullptr;
  // The last entry as read: its years, the birthday they give (seconds) and whether it passed.
  int32_t _age = 0;
  int64_t _birthdayTimestamp = 0;
  bool _valid = false;
};

// ---- The saves

// How a name save ended.
enum class NameSaveOutcome { failed, refused, moderation, accepted };
// Sends the name ("api/me/confirm_name"); the outcome says how the server answered. Logs every
// ending but acceptance.
engine::Routine SendNameChange(std::string name, std::shared_ptr<NameSaveOutcome> outcome);
// Sends the age ("api/me/confirm_birthday"); `state` fails with the server's text, which the
// dialog logs under its own name.
engine::Routine SendAgeChange(Merovint::Utils::ProgressStatePtr state, int64_t birthday, bool isHidden, int32_t age);
// Whether the own first name is `name` already.
bool IsOwnFirstName(const std::string& name);
// The own first name, empty without a profile.
std::string OwnFirstName();

}  // namespace Vorl::FeatureDialogs
