#pragma once
// The routes screen's dialogs tab: the current location's characters, each with her name, avatar,
// one mark a dialog, a bar over her dialogs and a button to her next dialog. Items are pooled;
// marks are made again at every filling. Nothing here keeps a pointer into the record: the tab is
// filled from it when shown, and a tap finds the character again by id.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "games/dating/DatingRoutesViewPool.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class DatingRoutesController;
namespace Widgets {
class CanvasGroupAppearController;
class PopupWithText;
}
namespace Config {
struct DatingRoutesDialog;
struct DatingRoutesGirl;
struct DatingRoutesLocation;
struct DatingRoutesQuest;
enum class DatingRoutesDialogStatus;
}  // namespace Config

class DatingRoutesQuestProgressPanel;

class DatingRoutesDialogItem : public virtual UI::DeclaredParts {
 public:
  enum class Icon { photo, quest };
  enum class Tint { normal, completed, active };
  explicit DatingRoutesDialogItem(engine::SceneObject* object);
  ~DatingRoutesDialogItem();
  DatingRoutesDialogItem(const DatingRoutesDialogItem&) = delete;
  DatingRoutesDialogItem& operator=(const DatingRoutesDialogItem&) = delete;
  void Initialize(const Config::DatingRoutesDialog& dialog, bool isCurrentDialog);

  bool currentMarkShown() const { return _isCurrentDialog; }
  bool questProgressShown() const { return _questShown; }
  Icon icon() const { return _icon; }
  Tint tint() const { return _tint; }
  // The current quest's remaining amount, as its panel shows it (empty without progress).
  const std::string& hintText() const { return _hintText; }
  engine::SceneObject* sceneObject() const { return _object; }

 private:
  // The quest's remaining amount on the current dialog's mark.
  void InitializeQuest(const Config::DatingRoutesDialog& dialog);
  // The icon of a dialog with a quest (the photo) or without (the quest), coloured by its status.
  void InitializeDialog(const Config::DatingRoutesDialog& dialog);
  void SetImageColorByStatus(engine::SceneObject* imageEx, Config::DatingRoutesDialogStatus status);
  // The current dialog's remaining amount fades in a moment after its mark shows.
  engine::Routine HintShowRoutine(std::weak_ptr<char> life);
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::CanvasGroupAppearController, _hintAppearController, "_hintProgress");
  engine::RoutineHandle _hintShow;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  engine::Color _defaultColor = engine::Color::FromBytes(255, 255, 255, 110);
  engine::Color _completedColor = engine::Color::FromBytes(255, 122, 168);
  engine::Color _activeColor = engine::Color::FromBytes(255, 210, 122);
  engine::SceneObject* _object = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _photoImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _questImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _currentMark);
  VORL_DECLARED_OPTIONAL_PART(DatingRoutesQuestProgressPanel, _hintProgress);
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Text, _questProgressText, "_questProgress");
  std::string _hintText;
  bool _isCurrentDialog = false, _questShown = false;
  Icon _icon = Icon::quest;
  Tint _tint = Tint::normal;
};

class DatingRoutesDialogsProgressItem : public virtual UI::DeclaredParts {
 public:
  using ActiveClick = std::function<void(const std::string& girlId, const std::string& dialogCode)>;
  DatingRoutesDialogsProgressItem(engine::SceneObject* object, engine::SceneObject* markTemplate, Widgets::PopupWithText* hint);
  ~DatingRoutesDialogsProgressItem();
  DatingRoutesDialogsProgressItem(const DatingRoutesDialogsProgressItem&) = delete;
  DatingRoutesDialogsProgressItem& operator=(const DatingRoutesDialogsProgressItem&) = delete;

  void Initialize(const Config::DatingRoutesGirl& girl, ActiveClick onDialogActiveClick, DatingRoutesController* controller);
  void SetActive(bool value);
  void OnActiveDialogButtonPressed();
  void OnClickOnDisableButton();

  const std::string& girlId() const { return _girlId; }
  const std::string& name() const { return _name; }
  bool shown() const { return _shown; }
  bool comingSoonShown() const { return _comingSoon; }
  bool allCompleteShown() const { return _allComplete; }
  bool buttonShown() const { return _buttonShown; }
  bool buttonInteractable() const { return _interactable; }
  bool isCurrentGirl() const { return _isCurrentGirl; }
  const std::string& buttonText() const { return _buttonTextValue; }
  float progress() const { return _progress; }
  const std::string& avatarUrl() const { return _avatarUrl; }
  const std::vector<std::unique_ptr<DatingRoutesDialogItem>>& marks() const { return _marks; }
  engine::SceneObject* sceneObject() const { return _object; }

 private:
  // A character still to come: her stub, an empty bar, no marks and no button.
  void InitComingSoonStub();
  // A new mark of a dialog, made from the template under the marks' parent (none without either).
  std::unique_ptr<DatingRoutesDialogItem> GetDialogItem();
  // The button of the character whose dialog is in progress calls for attention a moment after
  // the item shows.
  engine::Routine ButtonShowRoutine(std::weak_ptr<char> life);
  void StartButtonShow();
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Animator, _buttonAnimator, "_button");
  engine::RoutineHandle _buttonShow;
  void InitDialogs(const Config::DatingRoutesGirl& girl);
  void SetProgress(const Config::DatingRoutesGirl& girl);
  void DrawButton();
  engine::SceneObject* _object = nullptr;
  engine::SceneObject* _dialogItemPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _progressFill, "_progressBar");
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _button);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _disabledButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _girlImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_OPTIONAL_PART(engine::SceneObject, _comingSoonStubPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _allCompleteText);
  Widgets::PopupWithText* _hint = nullptr;
  int _buttonToken = 0, _disabledToken = 0;
  std::string _girlId, _name, _buttonTextValue, _avatarUrl;
  ActiveClick _onDialogActiveClick;
  std::vector<std::unique_ptr<DatingRoutesDialogItem>> _marks;
  bool _isCurrentGirl = false, _shown = false, _comingSoon = false, _allComplete = false;
  bool _buttonShown = true, _interactable = true;
  float _progress = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

// The tab's list: one pooled item a character of the location, in order.
class DatingRoutesDialogsProgressPanel {
 public:
  // The items' parent, the item and mark templates and the hint popup; any may be missing (then
  // only the state is kept).
  struct Parts {
    engine::SceneObject* content = nullptr;
    engine::SceneObject* progressItemPrefab = nullptr;
    engine::SceneObject* markTemplate = nullptr;
    Widgets::PopupWithText* hint = nullptr;
  };
  void Bind(const Parts& parts);
  void Initialize(const Config::DatingRoutesLocation& location, DatingRoutesDialogsProgressItem::ActiveClick onDialogActiveClick,
                  DatingRoutesController* datingRoutesController);
  // Every shown item goes back to the pool, hidden.
  void RemoveAllAnswers();
  DatingRoutesDialogsProgressItem& GetProgressItem();
  const std::vector<DatingRoutesDialogsProgressItem*>& items() const { return _itemsList; }

 private:
  engine::SceneObject* _progressItemPrefab = nullptr;
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _markTemplate = nullptr;
  Widgets::PopupWithText* _hint = nullptr;
  DatingRoutesViewPool<DatingRoutesDialogsProgressItem> _itemsPool;
  std::vector<DatingRoutesDialogsProgressItem*> _itemsList;
};

class DatingRoutesDialogsProgressTab {
 public:
  // The list's parts and the three placeholders; any may be missing (then only the state is kept).
  struct Parts {
    DatingRoutesDialogsProgressPanel::Parts list;
    engine::SceneObject* fakeGirlsPanel = nullptr;
    engine::SceneObject* fakeTextPanel = nullptr;
    engine::SceneObject* fakeHeroinePanel = nullptr;
  };
  void Bind(const Parts& parts);
  void Initialize(const Config::DatingRoutesLocation& location, DatingRoutesController* controller,
                  DatingRoutesDialogsProgressItem::ActiveClick onDialogActiveClick, std::function<void()> onDialogProgressHide);
  void OnClosePressed();

  const std::vector<DatingRoutesDialogsProgressItem*>& items() const { return _progressPanel.items(); }
  DatingRoutesDialogsProgressItem* FindItem(const std::string& girlId) const;
  bool heroinePlaceholderShown() const { return _heroine; }
  DatingRoutesDialogsProgressPanel& progressPanel() { return _progressPanel; }

 private:
  Parts _parts;
  DatingRoutesDialogsProgressPanel _progressPanel;
  std::function<void()> _onDialogProgressHide;
  bool _heroine = false;
};

}  // namespace Vorl
