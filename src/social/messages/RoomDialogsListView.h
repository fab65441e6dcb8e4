/*
 * Declares a component that keeps no rows itself: it forwards them to two page views and passes
 * taps and the last-page signal back through two stored callbacks. Initialize comes first, because
 * until the parts are bound there the list calls have no page to reach.
 */
#pragma once
// The conversation list half of the in-room conversations panel: the conversation screen's two
// pages (all conversations and wards) without its search, and a single-page stub where there
// are no wards.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "social/messages/DialogsController.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class DialogsPageView;
class PlayerStats;
class ShortProfile;

class RoomDialogsListView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using DialogClicked = std::function<void(const std::shared_ptr<ShortProfile>&, bool isWard)>;

  void Initialize(PlayerStats* playerStats, int relationServiceType, std::function<void()> onLastPageReached,
                  DialogClicked onDialogElementClicked);
  void SetActive(bool isActive);
  void SetDialogsList(const std::vector<DialogItem>& rows);
  void AddToBottomDialogsList(const std::vector<DialogItem>& rows);
  void UpdateDialog(const DialogItem& row, bool isNewDialog);
  void CheckDialogsStub();
  void UpdateUnreadCounter();
  void DisableWardsTab();
  void SelectPage(int page);

  // Null until the first Initialize, and afterwards too when the layout has no such page.
  DialogsPageView* classicPage() const { return _classicPageView; }
  DialogsPageView* wardsPage() const { return _wardsPageView; }
  bool singlePageStubShown() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogsPageClassic);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogsPageWards);
  VORL_OPTIONAL_PART(engine::SceneObject, _pageTabs);
  VORL_OPTIONAL_PART(engine::SceneObject, _singlePageStub);
  // The tab buttons pass the page numbers that SelectPage compares: 0 for the classic page, 1 for
  // wards.
  VORL_OPTIONAL_BUTTON(_classicTabButton, SelectPage(0));
  VORL_OPTIONAL_BUTTON(_wardButton, SelectPage(1));
  DialogsPageView* _classicPageView = nullptr;
  DialogsPageView* _wardsPageView = nullptr;
  bool _bound = false;
  // Held as a plain pointer and not deleted here; while it is null, UpdateUnreadCounter returns
  // early.
  PlayerStats* _playerStats = nullptr;
  std::function<void()> _onLastPageReached;
  DialogClicked _onDialogElementClicked;
  int _relationServiceType = 0;
};

}  // namespace Vorl
