#pragma once
// The procedural UI definition: the document the app ships with every procedural screen, popup
// and block, and its reader. The reader refuses a document it cannot build safely (logging the
// path of the fault): one nested over 64 component levels or holding over 10,000 component
// records, a built record without a registered "componentType", a screen without its loader or
// with a null layer.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/procedural/ProceduralComponentData.h"

namespace Vorl::Procedural {

// The name of the bottom navigation block the voice lobby and the conversation list host.
struct ProceduralBlockName {
  static constexpr const char* BOTTOM_NAV_PANEL = "BBottomNavPanel";
};

struct PScreenData {
  std::string screenName;
  bool isRoot = false;
  std::vector<PComponent<PScreenContainerData>> layers;
  PComponent<PScreenLoaderContainerData> loader;
  std::string onShowCallLine;
  std::string beforeHideCallLine;
  std::vector<std::string> preloadedImages;
};
VORL_RECORD(PScreenData, VORL_FIELD(screenName), VORL_FIELD(isRoot), VORL_FIELD(layers), VORL_FIELD(loader),
            VORL_FIELD(onShowCallLine), VORL_FIELD(beforeHideCallLine), VORL_FIELD(preloadedImages))

struct PBlockData {
  std::string blockName;
  PComponent<AProceduralComponentData> blockComponent;
};
VORL_RECORD(PBlockData, VORL_FIELD(blockName), VORL_FIELD(blockComponent))

// The document's root.
struct ProceduralUIDefinition {
  std::vector<PScreenData> screens;
  std::vector<PBlockData> blocks;

  const PScreenData* FindScreen(const std::string& screenName) const;
  const PBlockData* FindBlock(const std::string& blockName) const;
};
VORL_RECORD(ProceduralUIDefinition, VORL_FIELD(screens), VORL_FIELD(blocks))

// The "componentType" values a definition may use, each with the record class it makes: one
// pair per component template the builder registers.
class ProceduralComponentTypes {
 public:
  struct Entry {
    const char* recordClass;
    std::unique_ptr<AProceduralComponentData> (*make)();
    bool (*readJson)(const Records::JsonNode&, AProceduralComponentData&, Records::ReadContext&);
    bool (*readMsgPack)(const Records::MsgPackNode&, AProceduralComponentData&, Records::ReadContext&);
    Records::Json (*toJson)(const AProceduralComponentData&);
  };

  // Registers a component class by its name with the record class its record is (logged).
  // False for a record class this build has no reader for.
  bool Register(const std::string& componentType, const std::string& recordClass);
  const Entry* Find(const std::string& componentType) const;
  size_t size() const { return _entries.size(); }

  // Every component class of the app with its record class.
  static const ProceduralComponentTypes& Shipped();
  // Every component class name with its record class name, as Shipped registers them.
  static const std::vector<std::pair<const char*, const char*>>& ShippedPairs();

 private:
  std::map<std::string, Entry, std::less<>> _entries;
};

// The reader's limits: nesting of component records, and component records in one document.
inline constexpr int kMaxProceduralDepth = 64;
inline constexpr size_t kMaxProceduralNodes = 10000;

// Reads a definition's text. False, with the reason (its path in the document) in `error` and
// logged, when the text is no definition or breaks the limits and rules above; `out` is then
// left empty.
bool ReadProceduralDefinition(const std::string& text, ProceduralUIDefinition& out, std::string& error,
                              const ProceduralComponentTypes& types = ProceduralComponentTypes::Shipped());

// The shipped definition's place among the app's assets.
inline constexpr const char* kProceduralDefinitionPath = "Procedural/ProceduralUIDefinition.json";

}  // namespace Vorl::Procedural
