/*
 * Turns the text of a procedural UI definition into typed component records and writes such
 * records back as JSON. ReadProceduralDefinition puts a read state on the calling thread and runs
 * the JSON reader; VorlReadCustom then picks each held record's class from its "componentType",
 * builds it and fills it through ProceduralReadAs, which leads back here for nested holders. The
 * calls share that state, so the limits count over the whole document and one refusal stops the
 * rest. Rules about screens and blocks are checked after the read. Two tables drive the choice:
 * record classes by class name, and component types mapped onto them.
 */
#include "ui/procedural/ProceduralDefinition.h"

#include "core/mapping/RecordImpl.h"
#include "core/utils/log/Logg.h"

namespace Vorl::Procedural {

namespace {

// What one definition read has met so far. The reader runs on the calling thread only.
struct ProceduralReadState {
  // Borrowed: the caller's table, or the shipped one for a record read on its own.
  const ProceduralComponentTypes* types = nullptr;
  // Component records open around the current one; siblings do not add up.
  int depth = 0;
  // Objects met in component holders so far; it never goes down during a read.
  size_t nodes = 0;
  // Set by the first refusal; every holder reached after it fails at once.
  bool refused = false;
};
// Null outside a read. It points at a state on some caller's stack, so it has to be cleared or
// restored before that frame ends.
thread_local ProceduralReadState* tProceduralRead = nullptr;

// Looks the type name up before any record exists, since the name decides which class to build. An
// empty string or a value of another kind leaves `present` false, the same as no member at all.
template <class Node>
std::string ProceduralComponentTypeOf(const Node& node, bool& present) {
  std::string type;
  present = false;
  node.forEachMember([&](std::string_view key, const Node& value) {
    if (key != "componentType") return true;
    if (value.kind() == Records::NodeKind::String) {
      type.assign(value.string());
      present = !type.empty();
    }
    return false;
  });
  return type;
}

bool ProceduralRefuse(Records::ReadContext& ctx, const std::string& why) {
  if (tProceduralRead) tProceduralRead->refused = true;
  return ctx.Error("[ProceduralUIBuilder] Refused the definition at '" + ctx.PathText() + "': " + why);
}

// Declared ahead because VorlReadCustom calls it, while its body needs the class table, which is
// built further down from the record readers.
template <class Node>
bool ProceduralReadAs(const Node& node, AProceduralComponentData& record, Records::ReadContext& ctx);

}  // namespace

// Null empties the holder and succeeds; a value that is neither null nor an object fails. A
// refusal leaves `out` as it was, because the holder is only filled after the record's members
// have been read.
template <class Node, class Ctx, class T, bool Built>
bool VorlReadCustom(const Node& node, PRecordHolder<T, Built>& out, Ctx& ctx) {
  const Records::NodeKind kind = node.kind();
  if (kind == Records::NodeKind::Null) {
    out.reset();
    return true;
  }
  if (kind != Records::NodeKind::Object) return ctx.Fail("object", kind);

  // Without a definition read around it (a record read on its own) the record alone is counted.
  ProceduralReadState own;
  ProceduralReadState* state = tProceduralRead;
  if (!state) {
    own.types = &ProceduralComponentTypes::Shipped();
    // Holders nested in this record find the same state, so the limits cover everything below it.
    state = tProceduralRead = &own;
  }
  // Clears the thread's pointer on every way out, but only in the call that installed its own
  // state. A nested call, or one inside a definition read, has an unused `own` and leaves the
  // pointer alone. Being declared after `own`, it runs before that state is gone.
  struct Leave {
    ProceduralReadState* own;
    ~Leave() {
      if (tProceduralRead == own) tProceduralRead = nullptr;
    }
  } leave{&own};

  if (state->refused) return false;
  // Counted before the test: record 10,000 still passes and record 10,001 is refused. Nulls
  // returned earlier and are not counted.
  if (++state->nodes > kMaxProceduralNodes)
    return ProceduralRefuse(ctx, "over " + std::to_string(kMaxProceduralNodes) + " component records");
  // The outermost record sees depth 0 and the 64th level sees 63, so the 65th is refused. Testing
  // before the members are read keeps the recursion through component records bounded.
  if (state->depth >= kMaxProceduralDepth)
    return ProceduralRefuse(ctx, "nested over " + std::to_string(kMaxProceduralDepth) + " levels");

  bool present = false;
  const std::string type = ProceduralComponentTypeOf(node, present);
  std::unique_ptr<AProceduralComponentData> made;
  const ProceduralComponentTypes::Entry* entry = present ? state->types->Find(type) : nullptr;
  // A name that is given but not registered is refused even where T could be built by default, so
  // a misspelt type does not turn into a plain T.
  if (present && !entry) return ProceduralRefuse(ctx, "unknown componentType '" + type + "'");
  if (entry) {
    made = entry->make();
    // The registered class must be T or derive from it; the static_cast that fills the holder
    // below relies on this test.
    if (!dynamic_cast<T*>(made.get()))
      return ProceduralRefuse(ctx, "componentType '" + type + "' (" + entry->recordClass + ") does not fit here");
  } else if constexpr (Built || std::is_abstract_v<T>) {
    // An abstract T cannot be made, and a Built holder has to name its component, so neither has a
    // default to fall back on.
    return ProceduralRefuse(ctx, "a component record without its componentType");
  } else {
    // Elsewhere the type may be left out, and the holder's own class is used.
    made = std::make_unique<T>();
  }

  // Raised only while the members are read, so ten children of one record all see the same depth.
  ++state->depth;
  bool ok = false;
  // In the first case `entry` is set, as a missing type was refused above. In the second, a record
  // without a type goes straight to T's own reader, so T need not be in the class table.
  if constexpr (Built || std::is_abstract_v<T>) ok = ProceduralReadAs(node, *made, ctx);
  else ok = entry ? ProceduralReadAs(node, *made, ctx) : VorlReadRecord(node, static_cast<T&>(*made), ctx);
  --state->depth;
  // The holder takes ownership even when `ok` is false, so after a failed read it may hold a
  // partly filled record; the caller has to go by the result.
  out.reset(std::unique_ptr<T>(static_cast<T*>(made.release())));
  return ok;
}

// Looks types up in the shipped table, whatever table the record was read with. An empty holder
// gives a default RawJson.
template <class T, bool Built>
Records::RawJson VorlWriteCustom(const PRecordHolder<T, Built>& holder) {
  if (!holder) return {};
  const ProceduralComponentTypes::Entry* entry = ProceduralComponentTypes::Shipped().Find(holder->componentType);
  // componentType is plain data and may disagree with the object's real class. toJson casts
  // without a check, so it is used only when both class names match.
  if (entry && std::string_view(entry->recordClass) == holder->RecordClassName()) return {entry->toJson(*holder).dump()};
  if constexpr (!std::is_abstract_v<T>) {
    // Without a matching entry, only a record that is exactly a T is written as one. A derived
    // record falls through to the default result instead of losing its extra fields.
    if (std::string_view(holder->RecordClassName()) == Records::RecordName<T>())
      return {VorlRecordToJson(static_cast<const T&>(*holder)).dump()};
  }
  return {};
}

VORL_RECORD_IMPL(PPoint, PTextData, PTextWithLinesAndValueData, PImageData, PGradientData, PEmptyData, PLoaderMainData,
                 PBackgroundData, PTextWithBackData, PNameWithIconsData, PPlayerIconData, PNoticeBalloonData,
                 POnScreenMessageData, PHandTutorialData, PHardLockTutorialData, PButtonData, PRichButtonData,
                 PToggleButtonData, PProfileMenuButtonData, PCarromLobbyPlayButtonData, PCoinsPanelData,
                 PBottomNavigationPanelButtonSample, PBottomNavigationPanelData, PScreenHeaderData,
                 PSmallGameBannerData, PSmallGameBannerWithTextData, PHallOfFameWidgetData, PLeagueWidgetData,
                 PLeagueStatusData, PLazyNotificationBellData, PBetsInfoItemData, PVerticalFixedContainerData,
                 PHorizontalFixedContainerData, PHorizontalToggleContainerData, PVerticalScrollContainerData,
                 PScreenContainerData, PScreenLoaderContainerData, PSimpleDynamicContainerData, PagerButtonsSettings,
                 PagerSettings, PHorizontalPagerDynamicContainerData, PLazyNotificationListData, PGameBannerData,
                 PCarromBetsPagerElementData, PFriendListLineElementData, PLazyNotificationElementData,
                 PNoFriendsOnlineElementData, PScreenData, PBlockData, ProceduralUIDefinition)

namespace {

// Makes the table row for R. The functions cast the base reference to R unchecked, so they must
// only be given a record of that class; callers ensure it by comparing or looking up class names.
template <class R>
ProceduralComponentTypes::Entry ProceduralEntryOf() {
  return ProceduralComponentTypes::Entry{
      Records::RecordName<R>(), []() -> std::unique_ptr<AProceduralComponentData> { return std::make_unique<R>(); },
      [](const Records::JsonNode& n, AProceduralComponentData& r, Records::ReadContext& c) {
        return VorlReadRecord(n, static_cast<R&>(r), c);
      },
      [](const Records::MsgPackNode& n, AProceduralComponentData& r, Records::ReadContext& c) {
        return VorlReadRecord(n, static_cast<R&>(r), c);
      },
      [](const AProceduralComponentData& r) { return VorlRecordToJson(static_cast<const R&>(r)); }};
}

// Every record class this build reads, by its name.
const std::map<std::string, ProceduralComponentTypes::Entry, std::less<>>& ProceduralRecordClasses() {
  // Built on the first call and never destroyed, so references to it stay good even while other
  // statics are torn down at exit.
  static const auto& classes = *[] {
    auto* m = new std::map<std::string, ProceduralComponentTypes::Entry, std::less<>>;
    auto add = [m](ProceduralComponentTypes::Entry e) { m->emplace(e.recordClass, e); };
    // A class has to be added here before Register accepts it or ProceduralReadAs can read it.
    add(ProceduralEntryOf<PTextData>());
    add(ProceduralEntryOf<PTextWithLinesAndValueData>());
    add(ProceduralEntryOf<PImageData>());
    add(ProceduralEntryOf<PGradientData>());
    add(ProceduralEntryOf<PEmptyData>());
    add(ProceduralEntryOf<PLoaderMainData>());
    add(ProceduralEntryOf<PBackgroundData>());
    add(ProceduralEntryOf<PTextWithBackData>());
    add(ProceduralEntryOf<PNameWithIconsData>());
    add(ProceduralEntryOf<PPlayerIconData>());
    add(ProceduralEntryOf<PNoticeBalloonData>());
    add(ProceduralEntryOf<POnScreenMessageData>());
    add(ProceduralEntryOf<PHandTutorialData>());
    add(ProceduralEntryOf<PHardLockTutorialData>());
    add(ProceduralEntryOf<PButtonData>());
    add(ProceduralEntryOf<PRichButtonData>());
    add(ProceduralEntryOf<PToggleButtonData>());
    add(ProceduralEntryOf<PProfileMenuButtonData>());
    add(ProceduralEntryOf<PCarromLobbyPlayButtonData>());
    add(ProceduralEntryOf<PCoinsPanelData>());
    add(ProceduralEntryOf<PBottomNavigationPanelData>());
    add(ProceduralEntryOf<PScreenHeaderData>());
    add(ProceduralEntryOf<PSmallGameBannerData>());
    add(ProceduralEntryOf<PSmallGameBannerWithTextData>());
    add(ProceduralEntryOf<PHallOfFameWidgetData>());
    add(ProceduralEntryOf<PLeagueWidgetData>());
    add(ProceduralEntryOf<PLeagueStatusData>());
    add(ProceduralEntryOf<PLazyNotificationBellData>());
    add(ProceduralEntryOf<PLazyNotificationListData>());
    add(ProceduralEntryOf<PBetsInfoItemData>());
    add(ProceduralEntryOf<PGameBannerData>());
    add(ProceduralEntryOf<PCarromBetsPagerElementData>());
    add(ProceduralEntryOf<PFriendListLineElementData>());
    add(ProceduralEntryOf<PLazyNotificationElementData>());
    add(ProceduralEntryOf<PNoFriendsOnlineElementData>());
    add(ProceduralEntryOf<PVerticalFixedContainerData>());
    add(ProceduralEntryOf<PHorizontalFixedContainerData>());
    add(ProceduralEntryOf<PHorizontalToggleContainerData>());
    add(ProceduralEntryOf<PVerticalScrollContainerData>());
    add(ProceduralEntryOf<PScreenContainerData>());
    add(ProceduralEntryOf<PScreenLoaderContainerData>());
    add(ProceduralEntryOf<PSimpleDynamicContainerData>());
    add(ProceduralEntryOf<PHorizontalPagerDynamicContainerData>());
    return m;
  }();
  return classes;
}

// Finds the reader by the record's real class, not by the holder's type, so a derived record gets
// all its members read. The node type then picks the JSON or the MessagePack function.
template <class Node>
bool ProceduralReadAs(const Node& node, AProceduralComponentData& record, Records::ReadContext& ctx) {
  const auto& classes = ProceduralRecordClasses();
  auto it = classes.find(record.RecordClassName());
  if (it == classes.end()) return ctx.Error(std::string("[ProceduralUIBuilder] No reader for ") + record.RecordClassName());
  if constexpr (std::is_same_v<Node, Records::JsonNode>) return it->second.readJson(node, record, ctx);
  else return it->second.readMsgPack(node, record, ctx);
}

// The rules a record can only be checked against once the whole document is read.
bool ProceduralCheckScreens(const ProceduralUIDefinition& definition, std::string& error) {
  // Stops at the first fault, so `error` describes one problem only.
  for (size_t i = 0; i < definition.screens.size(); ++i) {
    const PScreenData& screen = definition.screens[i];
    const std::string at = "screens[" + std::to_string(i) + "] '" + screen.screenName + "'";
    if (screen.screenName.empty()) {
      error = "[ProceduralUIBuilder] Refused the definition at '" + at + "': a screen without its screenName";
      return false;
    }
    // VorlReadCustom accepts null, so a null loader gets through the read and is caught only here.
    if (!screen.loader) {
      error = "[ProceduralUIBuilder] Refused the definition at '" + at + "': a screen without its loader";
      return false;
    }
    for (size_t l = 0; l < screen.layers.size(); ++l)
      if (!screen.layers[l]) {
        // A null third layer in the second screen is reported at screens[1] '<its
        // name>'.layers[2].
        error = "[ProceduralUIBuilder] Refused the definition at '" + at + ".layers[" + std::to_string(l) +
                "]': a null layer";
        return false;
      }
  }
  for (size_t i = 0; i < definition.blocks.size(); ++i)
    if (!definition.blocks[i].blockComponent) {
      error = "[ProceduralUIBuilder] Refused the definition at 'blocks[" + std::to_string(i) + "] '" +
              definition.blocks[i].blockName + "'': a block without its blockComponent";
      return false;
    }
  return true;
}

}  // namespace

// The left name is what a definition writes, the right one a key of ProceduralRecordClasses. The
// right cannot be derived from the left: PRichButtonData serves four component types, and
// PVerticalDynamicContainer makes a PSimpleDynamicContainerData.
const std::vector<std::pair<const char*, const char*>>& ProceduralComponentTypes::ShippedPairs() {
  static const std::vector<std::pair<const char*, const char*>> pairs = {
      {"PText", "PTextData"},
      {"PTextWithLinesAndValue", "PTextWithLinesAndValueData"},
      {"PImage", "PImageData"},
      {"PGradient", "PGradientData"},
      {"PEmpty", "PEmptyData"},
      {"PLoaderMain", "PLoaderMainData"},
      {"PBackground", "PBackgroundData"},
      {"PTextWithBack", "PTextWithBackData"},
      {"PNameWithIcons", "PNameWithIconsData"},
      {"PPlayerIcon", "PPlayerIconData"},
      {"PNoticeBalloon", "PNoticeBalloonData"},
      {"POnScreenMessage", "POnScreenMessageData"},
      {"PHandTutorial", "PHandTutorialData"},
      {"PHardLockTutorial", "PHardLockTutorialData"},
      {"PButton", "PButtonData"},
      {"PButtonWithText", "PRichButtonData"},
      {"PButtonWithTextAndCounter", "PRichButtonData"},
      {"PNavigationRowButton", "PRichButtonData"},
      {"PBottomNavigationPanelButton", "PRichButtonData"},
      {"PToggleButton", "PToggleButtonData"},
      {"PProfileMenuButton", "PProfileMenuButtonData"},
      {"PCarromLobbyPlayButton", "PCarromLobbyPlayButtonData"},
      {"PCoinsPanel", "PCoinsPanelData"},
      {"PBottomNavigationPanel", "PBottomNavigationPanelData"},
      {"PScreenHeader", "PScreenHeaderData"},
      {"PSmallGameBanner", "PSmallGameBannerData"},
      {"PSmallGameBannerWithText", "PSmallGameBannerWithTextData"},
      {"PHallOfFameWidget", "PHallOfFameWidgetData"},
      {"PLeagueWidget", "PLeagueWidgetData"},
      {"PLeagueStatus", "PLeagueStatusData"},
      {"PLazyNotificationBell", "PLazyNotificationBellData"},
      {"PLazyNotificationList", "PLazyNotificationListData"},
      {"PBetsInfoItem", "PBetsInfoItemData"},
      {"PGameBanner", "PGameBannerData"},
      {"PCarromBetsPagerElement", "PCarromBetsPagerElementData"},
      {"PFriendListLineElement", "PFriendListLineElementData"},
      {"PLazyNotificationElement", "PLazyNotificationElementData"},
      {"PNoFriendsOnlineElement", "PNoFriendsOnlineElementData"},
      {"PVerticalFixedContainer", "PVerticalFixedContainerData"},
      {"PHorizontalFixedContainer", "PHorizontalFixedContainerData"},
      {"PHorizontalToggleContainer", "PHorizontalToggleContainerData"},
      {"PVerticalScrollContainer", "PVerticalScrollContainerData"},
      {"PScreenContainer", "PScreenContainerData"},
      {"PScreenLoaderContainer", "PScreenLoaderContainerData"},
      {"PVerticalDynamicContainer", "PSimpleDynamicContainerData"},
      {"PHorizontalPagerDynamicContainer", "PHorizontalPagerDynamicContainerData"},
  };
  return pairs;
}

// An unknown record class changes nothing in the table, so an earlier registration of the same
// component type stays.
bool ProceduralComponentTypes::Register(const std::string& componentType, const std::string& recordClass) {
  const auto& classes = ProceduralRecordClasses();
  auto it = classes.find(recordClass);
  if (it == classes.end()) {
    Logg::LogError("[ProceduralUIBuilder] No record class '" + recordClass + "' for componentType '" + componentType + "'");
    return false;
  }
  Logg::DebugLog("[ProceduralUIBuilder] Registering deserialization of '" + recordClass + "' as componentType '" +
                 componentType + "'");
  // Registering a component type again replaces its entry; the entry is copied, so tables do not
  // share rows.
  _entries.insert_or_assign(componentType, it->second);
  return true;
}

// The pointer leads into the table and stays valid as others are registered, since map nodes do
// not move. Registering the same name again overwrites what it points at.
const ProceduralComponentTypes::Entry* ProceduralComponentTypes::Find(const std::string& componentType) const {
  auto it = _entries.find(componentType);
  return it == _entries.end() ? nullptr : &it->second;
}

// One table for the whole process, filled on first use and never destroyed. It is handed out
// const; a caller with other component types passes its own table to ReadProceduralDefinition.
const ProceduralComponentTypes& ProceduralComponentTypes::Shipped() {
  static const ProceduralComponentTypes& types = *[] {
    auto* t = new ProceduralComponentTypes;
    for (const auto& [component, record] : ShippedPairs()) t->Register(component, record);
    return t;
  }();
  return types;
}

// Searches in document order, so the first of two screens with the same name wins. The pointer
// leads into `screens` and holds only until that vector changes.
const PScreenData* ProceduralUIDefinition::FindScreen(const std::string& screenName) const {
  for (const PScreenData& screen : screens)
    if (screen.screenName == screenName) return &screen;
  return nullptr;
}

// Works as FindScreen does: first match, null when there is none, pointer into `blocks`.
const PBlockData* ProceduralUIDefinition::FindBlock(const std::string& blockName) const {
  for (const PBlockData& block : blocks)
    if (block.blockName == blockName) return &block;
  return nullptr;
}

// Reads into a local definition and moves it to `out` only after every check has passed, so a
// caller never sees a half-read document.
bool ReadProceduralDefinition(const std::string& text, ProceduralUIDefinition& out, std::string& error,
                              const ProceduralComponentTypes& types) {
  ProceduralReadState state;
  state.types = &types;
  // Keeps the state of a read already running on this thread, so that a read started inside it
  // counts on its own.
  ProceduralReadState* const outer = std::exchange(tProceduralRead, &state);
  ProceduralUIDefinition read;
  bool ok = Records::ReadJson(text, read, error);
  // Put back before `state` goes out of scope, or later reads on this thread would use a dead
  // object.
  tProceduralRead = outer;
  // Run only after a good read, so the reader's own message is not overwritten.
  if (ok) ok = ProceduralCheckScreens(read, error);
  if (!ok) {
    // Tests whether the message starts with the tag. Refusals already carry it; other reader
    // errors get it in the log line only, and `error` goes back to the caller unchanged.
    Logg::LogError(error.rfind("[ProceduralUIBuilder]", 0) == 0 ? error
                                                                 : "[ProceduralUIBuilder] Cannot read the definition: " + error);
    // Whatever `out` held before the call is dropped as well.
    out = ProceduralUIDefinition{};
    return false;
  }
  out = std::move(read);
  return true;
}

}  // namespace Vorl::Procedural
