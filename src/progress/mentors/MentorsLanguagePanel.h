#pragma once
// The two panels a player meets before mentoring, shared by both mentors' screens: the welcome
// (accept or refuse) and the languages the player mentors in (at least one, from those the
// module offers).
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace Vorl {

// Sent by name.
enum class LangMentor { en = 0, tr = 1, ru = 2, es = 3, pl = 4, de = 5, fr = 6, pt = 7, it = 8, ar = 9, id = 10 };
const char* LangMentorName(LangMentor lang);

struct FlagMentor {
  LangMentor lang = LangMentor::en;
  std::string icon;
  std::string caption;
};

class MentorLangItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const FlagMentor& flag);
  const FlagMentor& flagData() const { return _flagData; }
  engine::Toggle* checkbox() const { return _checkbox; }
  bool isChecked() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Image, _flagImage);
  VORL_OPTIONAL_PART(engine::Toggle, _checkbox);
  VORL_OPTIONAL_PART(engine::Text, _caption);
  FlagMentor _flagData;
};

class MentorsLanguagePanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The flags the layout can show, one per language.
  std::vector<FlagMentor> flags = DefaultFlags();
  static std::vector<FlagMentor> DefaultFlags();

  // Rows are built once, from the free mentors module's languages; a later call only replaces
  // the callbacks.
  void Initialize(std::function<void(const std::vector<std::string>&)> acceptPressed, std::function<void()> onBackPressed);
  // The names of the checked rows, in row order.
  std::vector<std::string> GetSelectedLangs() const;
  void CheckAcceptButton();
  const std::vector<engine::Weak<MentorLangItem>>& currentLangs() const { return _currentLangs; }
  engine::Button* acceptButton() const { return _acceptButton; }
  void OnAcceptPressed();
  void OnBackPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Button, _acceptButton);
  VORL_OPTIONAL_PART(engine::Button, _langBackButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _langItemsParent);
  // The template laid out in the panel, else the panel's template of that name.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _laidOutLangItemTemplate, "_langItemTemplate");
  engine::SceneObject* _langItemTemplate = nullptr;
  std::vector<engine::Weak<MentorLangItem>> _currentLangs;
  std::vector<FlagMentor> _flagsForShow;
  std::function<void(const std::vector<std::string>&)> _acceptPressed;
  std::function<void()> _onBackPressed;
  bool _buttonsBound = false;
};

// The invitation to mentor: its two buttons call back.
class MentorsWelcomePanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(std::function<void()> onAcceptPressed, std::function<void()> onRefusePressed);
  void OnAccept();
  void OnRefuse();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Button, _welcomeAcceptButton);
  VORL_OPTIONAL_PART(engine::Button, _welcomeRefuseButton);
  std::function<void()> onAcceptPressed;
  std::function<void()> onRefusePressed;
  bool _buttonsBound = false;
};

}  // namespace Vorl
