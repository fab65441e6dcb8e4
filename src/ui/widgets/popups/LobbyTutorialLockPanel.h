#pragma once
// A lighter lock than the hard lock: it marks a target and shows the info bubble of a hint type by
// it. The lobbies point at a new game with it (the mini-games lobby at its spy game).

#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace Vorl::UI {

class LobbyTutorialLockPanel : public engine::Component, public virtual DeclaredParts {
 public:
  // Hint bubbles by type: a layout setting (the panel's "hintsSettings", as the bubble's table
  // reads it), or filled by the view.
  Widgets::PopupWithTextInfoData _hintsData;
  Widgets::PopupWithTextInfo* _popupWithTextInfo = nullptr;
  void ShowHint(const std::string& type, engine::SceneObject* targetObject, std::function<void()> onClose, bool isShowFromBottom);
  void Hide();
  // What the bubble shows, empty without one.
  const std::string& shownHint() const { return _shownHint; }

 protected:
  void OnCreated() override;

 private:
  engine::Weak<engine::SceneObject> _target;
  std::string _shownHint;
  // The bubble as the template names it; the public field keeps one set first.
  VORL_NAMED_OPTIONAL_PART(Widgets::PopupWithTextInfo, _popupWithTextInfoPart, "_popupWithTextInfo");
};

}  // namespace Vorl::UI
