#pragma once
// The followers screen's two lists: a page of the pager holding one virtualising list of rows
// with its empty stub, its no-results stub and its spinner. The list asks the screen model for
// its first page when it is first shown empty and for the next one at the end of a drag near its
// end; the rows bound close their swipe as a drag of the list starts.

#include <cstdint>

#include "core/reactive/Event.h"
#include "social/relations/UserSubscriptionsScreen.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace Vorl {

// The virtualising list of one page's rows.
class UserSubscriptionOsaListAdapter : public Widgets::VerticalScrollerOsaAdapter {
 public:
  // Fired as a drag of the list starts; each row bound hears it through its data's `onScroll`.
  Utils::Event<> onScroll;
  // The rows shown, the rows in sight bound again where they stand.
  void SetRows(const UserSubscriptionRows& rows);
  // It holds a page of rows or more, a row is in sight and fewer than a page are left below the
  // last row in sight.
  bool isNeedAdditionalItems(int pageSize) const;

 protected:
  void OnCreated() override;

 private:
  void SubscribeRow(const Data& data);
};

// One page of the followers screen: the list of one type with its stubs, its rows handed in.
class UserSubscriptionPage : public engine::Component {
 public:
  // Fired with true as the next page of rows is asked for and with false as it ends.
  Utils::Event<bool> onNextPageLoading;
  void Initialize(UserSubscriptionsScreen* screenModel);
  // Finds the list, the stubs and the spinner below the page (once; a part's component may come
  // after the page's own).
  void BindParts();
  // Asks for the next page when the list nears its end and appends what comes.
  void CheckItems();
  // Asks for the next page unless the list holds less than a page (nothing past the end or while
  // a page is on its way: the model keeps that); false when nothing was asked.
  bool RequestNextPage();
  // Hands rows to the list; none shows the empty stub, or the no-results stub for a search.
  void SetOsaList(const UserSubscriptionRows& rows) { SetList(rows, false); }
  void SetList(const UserSubscriptionRows& rows, bool searchResult);
  void SetActive(bool active);
  void SetSearchStubActive(bool active);
  SubscriptionPageType type() const { return _type; }
  UserSubscriptionOsaListAdapter* adapter() {
    BindParts();
    return _adapter;
  }
  bool stubShown() const;
  bool searchStubShown() const;
  bool spinnerShown() const;

 protected:
  void OnCreated() override;
  void AppendRows(const UserSubscriptionRows& rows);
  UserSubscriptionsScreen* _screenModel = nullptr;
  UserSubscriptionOsaListAdapter* _adapter = nullptr;
  engine::SceneObject* _stub = nullptr;
  engine::SceneObject* _searchStub = nullptr;
  engine::SceneObject* _spinner = nullptr;
  SubscriptionPageType _type = SubscriptionPageType::Followers;
};

// The page the screen's view uses: it also loads its first page when first shown empty.
class UserSubscriptionOsaList : public UserSubscriptionPage {
 public:
  // The first page arrived.
  bool isLoadData() const { return _isLoadData; }
  // Only while the list holds no rows and its first page has not come: shows the spinner and
  // asks for it; a failed page ends with the empty stub and the next call asks again.
  void TryUpdateData();
  // The end of a drag: the next page when the list needs one.
  void OnEndDragEventTrigger() { CheckItems(); }
  // Empties the list and its stubs; the first page is asked for again.
  void Clear();
  void EndLoading(bool failed);

 private:
  bool _isLoadData = false;
};

}  // namespace Vorl
