// Gallery samples of the emoticon editor and the feature lists: relations, wards, the relations
// summary, a relation setting, the carrom bets and top, the clan invitation list and VIP benefits.
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "dialogs/social/SettingItemViewModel.h"
#include "engine/loop/Scene.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "sandbox/SkeletonSamples.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "games/minigames/CarromBetsLobbySlider.h"
#include "games/minigames/MiniGameModels.h"
#include "data/player/InvitePlayerProfile.h"
#include "progress/mentors/WardModel.h"
#include "progress/mentors/WardsStatScrollPanel.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "shop/payments/LoopBenefitData.h"
#include "shop/payments/LoopBenefitsPanel.h"
#include "social/relations/AdvancedRelationsScrollPanel.h"
#include "social/relations/IRelationViewModel.h"
#include "data/player/RelationsProgressListItemModel.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"
#include "ui/widgets/effects/EmoticonPreview.h"
#include "ui/widgets/effects/EmoticonSlotView.h"
#include "ui/widgets/effects/EmoticonsDialogAnimator.h"
#include "social/relations/AdvancedRelationsAdapter.h"
#include "games/minigames/CarromBetsOsaListAdapter.h"
#include "ui/widgets/lists/CarromRatingsOsaListAdapter.h"
#include "progress/leagues/ClanInviteOsaListAdapter.h"
#include "ui/widgets/effects/EmoticonsOsaListAdapter.h"
#include "shop/payments/LoopBenefitsOsaListAdapter.h"
#include "social/relations/RelationListAdapters.h"
#include "progress/mentors/WardsOsaListAdapter.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

// Fills the emoticon editor and several feature lists with made-up records. Most samples look up
// their parts by child name under the first made object; the named children are expected to exist,
// while a part without the wanted component is passed over. Where an adapter has an Initialization
// or Initialize call, it comes before the data. People come from Person, with a separate id range
// for each longer list, so the same name can turn up in several lists under different ids. The
// skeleton samples at the end work on whole widgets instead.
std::shared_ptr<ShortProfile> Person(uint64_t id, const std::string& name) {
  auto p = std::make_shared<ShortProfile>();
  p->userId = id;
  p->firstName = name;
  return p;
}

// The placeholder a content server's picture would cover.
void Picture(engine::SceneObject* root, const std::string& emoji) {
  // A null root, no _placeholder child or no Text on it each end here without an effect, so
  // callers can pass cells of any make.
  if (engine::SceneObject* p = root ? root->FindChild("_placeholder") : nullptr)
    if (auto* text = p->FindComponent<engine::Text>()) text->SetText(emoji);
}

// Shows the editor in the middle of a swap. The slots, the grid and the preview are filled first;
// the animator then plays its two openings over the finished contents.
WidgetSample Emoticons() {
  return {"Emoticons editor", {"Widgets/hdpi/Emoticons/EmoticonsEditor"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::SceneObject* root = made[0];
            // Slot 3 picked for a swap, slot 6 still locked.
            for (int i = 1; i <= 6; ++i) {
              // The children are numbered from 1, which is why the loop runs from 1 to 6 and not
              // from 0.
              engine::SceneObject* slotObject = root->FindChild("_slot" + std::to_string(i));
              auto* slot = slotObject ? slotObject->FindComponent<EmoticonSlotView>() : nullptr;
              if (!slot) continue;
              // The last field is false only for i = 6, and that is what locks the slot.
              slot->Setup({i, "", i, i != 6}, nullptr);
              // Every slot found gets the same number, 3, the one picked, and not its own number.
              slot->SetToEditSelectionState(3);
            }
            const char* faces[] = {"🤪", "🤭", "🧐", "🥶", "🤯", "🥵", "🤫", "🤡", "🥸", "🤓"};
            std::vector<EmoticonModel> page;
            // Eight emoticons with the ids 10 to 17. The last field is false for i = 5 and i = 7,
            // so 15 and 17 differ from the others.
            for (int i = 0; i < 8; ++i) page.push_back({10 + i, "", 0, i != 5 && i != 7});
            auto anim = std::make_shared<EmoticonDataAsset>();
            // A real skeleton of the sample maker's, drawn in the cell it animates.
            const auto sample = sandbox::skeleton_samples::Emoticon("wink");
            std::string error;
            auto skeleton = engine::ReadSkeletonData(sample.json, error);
            // The pages are loaded only if the JSON could be read. The loader ignores the name it
            // is asked for and returns the first page's data each time.
            if (skeleton)
              engine::LoadSkeletonPages(*skeleton, [&](const std::string&) { return std::optional<std::string>(sample.pages[0].second); }, error);
            // The skeleton may be null here; the asset is then still passed on, only with nothing
            // to draw.
            anim->skeletonData = skeleton;
            // The key 10 is the id of the first emoticon on the page, so the animation belongs to
            // that one cell.
            EmoticonOsaGridData group{page, nullptr, {{10, anim}}};
            if (auto* grid = root->FindChild("_emoticonEditorOsa")->FindComponent<EmoticonsOsaListAdapter>()) {
              grid->Initialization(nullptr);
              // The same group is given twice, so the list has a second entry after the one that
              // gets the faces below.
              grid->SetData({group, group});
              grid->ActualizeViewState(EmoticonDialogViewState::EditSelection);
              // Asked for only after SetData, because the view belongs to an entry of that data.
              // Null means there is no view for it, and the faces are left out.
              if (engine::SceneObject* first = grid->list()->ViewForIndex(0)) {
                int k = 0;
                // Ten faces are at hand; the remainder makes k start over after the tenth, so a
                // container with more cells does not read past the array.
                for (engine::SceneObject* cell : first->FindChild("_container")->children()) Picture(cell, faces[k++ % 10]);
              }
            }
            if (auto* preview = root->FindChild("_preview")->FindComponent<EmoticonPreview>()) preview->Init(7, "", false, nullptr);
            if (auto* animator = root->FindComponent<EmoticonsDialogAnimator>()) {
              // Both durations are cut before the play calls, so the openings are over soon enough
              // for the picture.
              animator->_editorOpenDuration = 0.2f;
              animator->_editSelectionOpenDuration = 0.2f;
              animator->PlayEditorModeOpen();
              // Played second, since choosing a slot for a swap is a step within the opened
              // editor.
              animator->PlayEditSelectionModeOpen();
            }
          }};
}

// Answers IRelationViewModel from two values fixed at construction, so the relations panel can be
// filled without any relation service behind it.
class SampleRelation : public Relations::IRelationViewModel {
 public:
  SampleRelation(std::shared_ptr<ShortProfile> p, bool isNew) : _profile(std::move(p)), _isNew(isNew) {}
  std::shared_ptr<ShortProfile> GetProfile() const override { return _profile; }
  bool IsNew() const override { return _isNew; }

 private:
  std::shared_ptr<ShortProfile> _profile;
  bool _isNew;
};

// Eight names, so an index must stay within 0 to 7. The loops use i, 7 - i and i + 3, and a longer
// loop needs more names here. One name is in Cyrillic, so the lists show more than one script.
const char* kNames[] = {"Mia", "Leo", "Аня", "Noor", "Kai", "Ivy", "Zoe", "Sam"};

WidgetSample RelationLists() {
  return {"Relations and wards", {"Widgets/hdpi/Lists/RelationLists"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::SceneObject* root = made[0];
            if (auto* relations = root->FindChild("_relationsPanel")->FindComponent<Relations::AdvancedRelationsScrollPanel>()) {
              relations->Initialization(nullptr, nullptr, nullptr);
              std::vector<RelationItem> items;
              // Ids 100 to 107; i < 2 marks the first two relations as new.
              for (int i = 0; i < 8; ++i) items.push_back(std::make_shared<SampleRelation>(Person(100 + i, kNames[i]), i < 2));
              relations->ResetData(items);
            }
            if (auto* wards = root->FindChild("_wardsPanel")->FindComponent<WardsStatScrollPanel>()) {
              wards->Initialization(nullptr, nullptr, nullptr);
              std::vector<WardItem> items;
              // The names are taken from the end, so the first ward is Sam with id 200 and the
              // last is Mia with id 207. Only the first has its flag set.
              for (int i = 0; i < 8; ++i) items.push_back(std::make_shared<WardModel>(WardModel{i == 0, Person(200 + i, kNames[7 - i])}));
              wards->InsertAtEnd(items);
            }
            if (auto* progress = root->FindChild("_relationProgress")->FindComponent<RelationProgressListAdapter>()) {
              // One model carries both groups: a single new relation, and two that have increased,
              // by 4 and 3.
              Relations::RelationsProgressListItemModel summary;
              summary.newRelations = {{Person(1, "Mia"), 1}};
              summary.increasedRelations = {{Person(2, "Leo"), 4}, {Person(3, "Noor"), 3}};
              progress->Initialize(summary, nullptr);
              // The whole summary is one list item, and the same model has already gone to
              // Initialize.
              progress->SetData({summary});
            }
            if (auto* settings = root->FindChild("_settings")->FindComponent<RelationSettingsItemsAdapter>()) {
              settings->Initialization(nullptr);
              std::vector<SettingItemViewModel> values;
              // For i = 2 the numbers are 3 and 5. The first field is true for all but the fourth
              // setting, and only the first setting starts out selected.
              for (int i = 0; i < 4; ++i) values.push_back({{i < 3, i + 1, 2 * i + 1}, {}, i == 0});
              settings->SetData(values);
              // Moves the selection from the first setting to the second after the list has its
              // data. SetData is not called again, so both changed items have to be sent through
              // UpdateItemView: one to gain the mark and one to lose it.
              values[1].isSelected = true;
              settings->UpdateItemView(values[1]);
              values[0].isSelected = false;
              settings->UpdateItemView(values[0]);
            }
          }};
}

WidgetSample CarromLists() {
  return {"Carrom bets and top", {"Widgets/hdpi/Lists/CarromLists"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::SceneObject* root = made[0];
            if (auto* slider = root->FindChild("_slider")->FindComponent<MiniGames::CarromBetsLobbySlider>()) {
              std::vector<BetItem> items;
              const int32_t prizes[] = {100, 500, 2500, 10000};
              // For i = 1 this gives bet 2 with a prize of 500, a charge of half that, 250, and
              // 1200 / 2 = 600 players online.
              for (int i = 0; i < 4; ++i) {
                auto bet = std::make_shared<MiniGames::BetModel>();
                bet->betId = static_cast<uint32_t>(i + 1);
                bet->prizeValue = prizes[i];
                bet->chargeValue = prizes[i] / 2;
                bet->usersOnline = static_cast<uint32_t>(1200 / (i + 1));
                items.push_back(bet);
              }
              // The second stake is the current one; the pager settles on it before the picture.
              items[1]->isCurrent = true;
              // Set before the slider's Init hands over the bets, so the move to the current stake
              // already uses the short time.
              if (auto* pager = root->FindChild("_bets")->FindComponent<CarromBetsOsaListAdapter>()) pager->_smoothScrollDuration = 0.2f;
              Vorl::MiniGames::BetsLobbyScreenViewParams params;
              // The list holds shared pointers, so the isCurrent mark set above is seen through
              // the params too.
              params.betsList = items;
              slider->Init(params);
            }
            if (auto* top = root->FindChild("_ratings")->FindComponent<CarromRatingsOsaListAdapter>()) {
              top->Initialization(nullptr);
              std::vector<RatingProfile> lines;
              // Points fall by 6100 a line while the place rises: the third line, i = 2, has 36000
              // points and place 3. The order is already right when the list gets it.
              for (int i = 0; i < 6; ++i) lines.push_back({Person(300 + i, kNames[i]), 48200 - 6100 * i, i + 1});
              top->SetData(lines);
            }
          }};
}

WidgetSample InviteAndBenefits() {
  return {"Clan invite and VIP", {"Widgets/hdpi/Lists/InviteAndBenefits"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::SceneObject* root = made[0];
            if (auto* invites = root->FindChild("_invites")->FindComponent<ClanInviteOsaListAdapter>()) {
              std::vector<InvitePlayerProfile> friends;
              // Starts at the fourth name, so the three friends are Noor, Kai and Ivy. Only Kai,
              // with id 401, has the flag set.
              for (int i = 0; i < 3; ++i) friends.push_back({Person(400 + i, kNames[i + 3]), i == 1});
              invites->Initialize(friends, nullptr);
              invites->SetData(friends);
            }
            const char* benefits[] = {"Double points in every room", "A golden frame", "No adverts",
                                      "Free chance every day", "Super-VIP badge"};
            std::vector<LoopBenefitData> data;
            // The ids count from 1 and the texts from 0, so benefit 1 is "Double points in every
            // room". The bound of 5 has to match the number of texts.
            for (int i = 0; i < 5; ++i) data.push_back({i + 1, benefits[i]});
            if (auto* panel = root->FindChild("_benefitsPanel")->FindComponent<LoopBenefitsPanel>()) panel->Init(data);
          }};
}

}  // namespace

// Samples with a function of their own are simply called here. The two skeleton samples below are
// written in place inside an extra pair of parentheses: without it the preprocessor would split
// them into several arguments at the commas within the braces.
VORL_WIDGET_SAMPLE("EmoticonsEditor", Emoticons())
// The shipped sample skeletons a little way into their animations.
VORL_WIDGET_SAMPLE("SkeletonSamples", (WidgetSample{"Sample skeletons", {"Widgets/hdpi/SkeletonSamples"}, [](const std::vector<engine::SceneObject*>&) {}}))
// A rich room effect and an avatar effect that came as downloaded skeletons, in the templates the
// app draws them in, a little way into their animation.
VORL_WIDGET_SAMPLE("RichEffectSkeletons",
                   (WidgetSample{"Skeleton effects",
                                 {"Widgets/hdpi/RichEffectSkeleton", "Widgets/hdpi/PlayerIconEffectSkeleton"},
                                 [](const std::vector<engine::SceneObject*>& made) {
                                   // The first widget gets 300 and those after it 160, so the two
                                   // effects can be told apart.
                                   int hue = 300;
                                   for (engine::SceneObject* root : made) {
                                     const auto sample = sandbox::skeleton_samples::Effect("effect", 1.5f, hue);
                                     // Changed before any of the continue statements, so the
                                     // second widget gets its own hue even when the first is
                                     // passed over.
                                     hue = 160;
                                     std::string error;
                                     std::shared_ptr<engine::SkeletonDataAsset> data = engine::ReadSkeletonData(sample.json, error);
                                     // An effect that cannot be read leaves its widget as made,
                                     // and the loop goes on to the next.
                                     if (!data) continue;
                                     engine::LoadSkeletonPages(
                                         *data, [&](const std::string&) { return std::optional<std::string>(sample.pages[0].second); }, error);
                                     auto* skeleton = root->FindComponentInChildren<engine::SkeletonAnimation>(true);
                                     if (!skeleton) continue;
                                     // The data and the name of the starting animation are both
                                     // set before Initialize, so it has them when it runs.
                                     skeleton->SetSkeletonData(data);
                                     skeleton->startingAnimation = "animation";
                                     skeleton->Initialize();
                                   }
                                 }}))
VORL_WIDGET_SAMPLE("RelationLists", RelationLists())
VORL_WIDGET_SAMPLE("CarromLists", CarromLists())
VORL_WIDGET_SAMPLE("InviteAndBenefits", InviteAndBenefits())

}  // namespace Vorl::UI::GallerySamples
