#include "social/relations/UserSubscriptionOsaList.h"

#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiLayout.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

// ---- Adapter

void UserSubscriptionOsaListAdapter::OnCreated() {
  VerticalScrollerOsaAdapter::OnCreated();
  auto self = weak<UserSubscriptionOsaListAdapter>();
  onStartDrag.Add([self] {
    if (auto* a = self.get()) a->onScroll.Invoke();
  });
  onElementUpdateVh.Add([self](const Data& data) {
    if (auto* a = self.get()) a->SubscribeRow(data);
  });
}

void UserSubscriptionOsaListAdapter::SubscribeRow(const Data& data) {
  auto row = std::dynamic_pointer_cast<UserSubscriptionElementWidgetData>(data);
  if (!row) return;
  // A row bound again is heard once: its last registration goes first.
  onScroll.RemoveRegistration(row->adapterScrollToken);
  std::weak_ptr<UserSubscriptionElementWidgetData> weakRow = row;
  row->adapterScrollToken = onScroll.Add([weakRow] {
    if (auto r = weakRow.lock()) r->onScroll.Invoke();
  });
}

void UserSubscriptionOsaListAdapter::SetRows(const UserSubscriptionRows& rows) { ReplaceData({rows.begin(), rows.end()}); }

bool UserSubscriptionOsaListAdapter::isNeedAdditionalItems(int pageSize) const {
  const int rows = count();
  if (!list() || rows == 0 || rows < pageSize) return false;
  const std::vector<int> visible = list()->VisibleIndices();
  return !visible.empty() && rows - visible.back() + 1 < pageSize;
}

// ---- Page

void UserSubscriptionPage::OnCreated() {
  BindParts();
  // Nothing shows until the page is given rows or asks for them.
  for (auto* part : {_stub, _searchStub, _spinner}) UI::Dialogs::SetShown(part, false);
}

void UserSubscriptionPage::BindParts() {
  if (_adapter) return;
  // The list's component may come after the page's own: looked for until it is there.
  _adapter = sceneObject()->FindComponentInChildren<UserSubscriptionOsaListAdapter>(true);
  // The page's parts carry its prefix ("_following", "_followers"); its type is the prefab's.
  const std::string prefix = engine::TemplateValue(sceneObject(), "prefix").value_or("");
  _type = engine::TemplateValue(sceneObject(), "pageType").value_or("") == "subscribes" ? SubscriptionPageType::Subscribes
                                                                                          : SubscriptionPageType::Followers;
  Widgets::BindPart(_stub, sceneObject(), prefix + "Stub");
  Widgets::BindPart(_searchStub, sceneObject(), prefix + "SearchStub");
  Widgets::BindPart(_spinner, sceneObject(), prefix + "Spinner");
}

void UserSubscriptionPage::Initialize(UserSubscriptionsScreen* screenModel) {
  BindParts();
  _screenModel = screenModel;
}

void UserSubscriptionPage::SetList(const UserSubscriptionRows& rows, bool searchResult) {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
  UI::Dialogs::SetShown(_searchStub, searchResult && rows.empty());
  UI::Dialogs::SetShown(_stub, !searchResult && rows.empty());
  if (!_adapter) return;
  // Rows handed in show from the top, as a list filled anew does.
  const bool scrolled = _adapter->list() && _adapter->count() > 0 && !_adapter->list()->atBeginning();
  _adapter->SetRows(rows);
  if (scrolled) _adapter->ScrollToTop();
}

void UserSubscriptionPage::AppendRows(const UserSubscriptionRows& rows) {
  if (!_adapter || rows.empty()) return;
  // Rows that come while a search is entered wait in the model until the search is cleared.
  if (_screenModel && !_screenModel->searchText().empty()) return;
  // The rows in sight stay where they are: a list at its end does not jump to the new end.
  _adapter->InsertItemsAtEnd({rows.begin(), rows.end()}, false);
}

void UserSubscriptionPage::CheckItems() {
  BindParts();
  if (_adapter && _screenModel && _adapter->isNeedAdditionalItems(_screenModel->pageSize())) RequestNextPage();
}

bool UserSubscriptionPage::RequestNextPage() {
  BindParts();
  if (!_adapter || !_screenModel || _adapter->count() == 0 || _screenModel->isEndReached(_type)) return false;
  // A list shorter than a page has nothing more to ask for.
  if (_adapter->count() < _screenModel->pageSize()) return false;
  auto self = weak<UserSubscriptionPage>();
  const bool asked = _screenModel->RequestAdditionalItems(_type, [self](std::optional<UserSubscriptionRows> rows) {
    auto* page = self.get();
    if (!page) return;
    page->onNextPageLoading.Invoke(false);
    if (rows) page->AppendRows(*rows);
  });
  // A page already on its way answers for this drag too.
  if (asked) onNextPageLoading.Invoke(true);
  return asked;
}

void UserSubscriptionPage::SetActive(bool active) { sceneObject()->SetActive(active); }
void UserSubscriptionPage::SetSearchStubActive(bool active) { UI::Dialogs::SetShown(_searchStub, active); }
bool UserSubscriptionPage::stubShown() const { return _stub && _stub->isActiveInTree(); }
bool UserSubscriptionPage::searchStubShown() const { return _searchStub && _searchStub->isActive(); }
bool UserSubscriptionPage::spinnerShown() const { return _spinner && _spinner->isActive(); }

// ---- The screen's list

void UserSubscriptionOsaList::Clear() {
  _isLoadData = false;
  for (auto* part : {_stub, _searchStub, _spinner}) UI::Dialogs::SetShown(part, false);
  if (_adapter) _adapter->Clear();
}

void UserSubscriptionOsaList::EndLoading(bool failed) {
  UI::Dialogs::SetShown(_spinner, false);
  if (failed && _adapter && _adapter->count() == 0) UI::Dialogs::SetShown(_stub, true);
}

void UserSubscriptionOsaList::TryUpdateData() {
  BindParts();
  // Nothing is asked for a list whose end was reached: no spinner either.
  if (!_adapter || !_screenModel || _adapter->count() > 0 || _isLoadData || _screenModel->isLoading(_type) ||
      _screenModel->isEndReached(_type))
    return;
  UI::Dialogs::SetShown(_stub, false);
  UI::Dialogs::SetShown(_spinner, true);
  auto self = weak<UserSubscriptionOsaList>();
  const bool asked = _screenModel->RequestAdditionalItems(_type, [self](std::optional<UserSubscriptionRows> rows) {
    auto* list = self.get();
    if (!list) return;
    // A failed first page ends its spinner with the empty stub; the next page change asks again.
    if (!rows || !list->_screenModel) return list->EndLoading(true);
    list->_isLoadData = true;
    list->SetList(list->_type == SubscriptionPageType::Subscribes ? list->_screenModel->subscribesData()
                                                                  : list->_screenModel->followersData(),
                  false);
  });
  // Nothing asked (no following page here, or a page on its way): no spinner of its own.
  if (!asked) UI::Dialogs::SetShown(_spinner, false);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kUserSubscriptionListsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UserSubscriptionOsaListAdapter>("UserSubscriptionOsaListAdapter");
  engine::ComponentRegistry::Register<Vorl::UserSubscriptionPage>("UserSubscriptionPage");
  engine::ComponentRegistry::Register<Vorl::UserSubscriptionOsaList>("UserSubscriptionOsaList");
  return true;
}();
}  // namespace
