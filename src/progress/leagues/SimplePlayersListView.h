/*
 * Owns the list's state: the templates that rows and separators are copied from, and weak handles
 * to the copies, in display order. The owner of the screen fills the list through Initialize and
 * hears of presses through the public callbacks.
 */
#pragma once
// The clan's member list: one row per member, best clan points first, separators between rows.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class ScrollPane;
}

namespace Vorl {
class Profile;
}

namespace Vorl::Widgets {
class PlayerDataView;
class PopupWithText;
}  // namespace Vorl::Widgets

namespace Vorl::Clans {

class SimplePlayersListView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using ProfileAction = std::function<void(const Vorl::Profile&)>;
  using Members = std::vector<std::shared_ptr<const Vorl::Profile>>;

  VORL_DECLARED_OPTIONAL_PART(engine::ScrollPane, _scroll);
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeholder);
  Vorl::Widgets::PopupWithText* _hint = nullptr;
  // Optional: a press with no callback set does nothing.
  ProfileAction onShowMemberProfile;
  ProfileAction onDeleteMember;
  ProfileAction onClickOnName;

  void Initialize(const Members& players, uint64_t ownerId, bool isCanDelete);
  void AddMember(std::shared_ptr<const Vorl::Profile> profile, uint64_t ownerId, bool isCanDelete);
  void RemoveMember(uint64_t userId);
  // A handle may come back null once its row is destroyed, so test each one before use.
  const std::vector<engine::Weak<Vorl::Widgets::PlayerDataView>>& rows() const { return _rows; }
  size_t separatorCount() const { return _separators.size(); }

 protected:
  void OnCreated() override;

 private:
  Vorl::Widgets::PlayerDataView* MakeRow(int number, std::shared_ptr<const Vorl::Profile> profile, uint64_t ownerId, bool isCanDelete);
  void MakeSeparator();
  void ShowPointsHint(engine::SceneObject* pointsRect);

  // Found by name in OnCreated and null until then.
  engine::SceneObject* _rowTemplate = nullptr;
  engine::SceneObject* _separatorTemplate = nullptr;
  std::vector<engine::Weak<Vorl::Widgets::PlayerDataView>> _rows;
  // Kept in step with the rows: separator i stands between rows i and i + 1, which RemoveMember
  // relies on to choose the one to drop.
  std::vector<engine::Weak<engine::SceneObject>> _separators;
};

}  // namespace Vorl::Clans
