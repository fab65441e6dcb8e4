/*
 * Holds the data side of the procedural UI as a tree of values. Component records inherit the
 * common keys from AProceduralComponentData and hold other records through PRecordHolder, whose
 * copy calls the virtual CloneRecord, so duplicating a record duplicates its subtree and keeps the
 * real class of each node. The mapping macro after a class lists the members it adds. Because
 * holders check their type at compile time, a record must be defined before the records that nest
 * it. The runtime records at the end are separate: they hold live state, are shared by pointer and
 * come from AProceduralRuntimeData::Create.
 */
#pragma once
// The records of the procedural UI definition: one record class per component class, chosen by
// the record's "componentType" when it is read. Records are values: copying one copies every
// nested record, so a built component may change its copy without touching the definition.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/mapping/RecordMapping.h"

namespace Vorl::Procedural {

// ---- Enumerations (the definition holds their numbers; their names are accepted too)

enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
// The numbers come from stored definitions, so an existing enumerator must keep its value. A new
// one goes in this list too, so that it can be given by name.
VORL_ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

enum class TextAnchor : int {
  // Numbered row by row, three to a row, so a value is row * 3 + column: MiddleRight is 1 * 3 + 2
  // = 5.
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};
VORL_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                LowerCenter, LowerRight)

enum class ImageType : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
VORL_ENUM_NAMES(ImageType, Simple, Sliced, Tiled, Filled)

enum class AspectMode : int { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };
VORL_ENUM_NAMES(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

// Zero is no weight set: the font's own.
enum class FontWeight : int {
  // The named weights start at 100, which leaves zero free to mark an unset one; PTextData starts
  // with it.
  Unset = 0, Thin = 100, ExtraLight = 200, Light = 300, Regular = 400, Medium = 500, SemiBold = 600, Bold = 700,
  Heavy = 800, Black = 900
};
VORL_ENUM_NAMES(FontWeight, Unset, Thin, ExtraLight, Light, Regular, Medium, SemiBold, Bold, Heavy, Black)

enum class HorizontalAlignment : int { Left = 1, Center = 2, Right = 4, Justified = 8, Flush = 16, Geometry = 32 };
// The values are single bits starting at 1, so zero names no alignment. A member of this type
// therefore needs an explicit default, as PTextData gives it.
VORL_ENUM_NAMES(HorizontalAlignment, Left, Center, Right, Justified, Flush, Geometry)

enum class VerticalAlignment : int { Top = 256, Middle = 512, Bottom = 1024, Baseline = 2048, Geometry = 4096, Capline = 8192 };
// These bits start at 256, above the horizontal ones that end at 32, so one value of each can
// share an integer without clashing: Center (2) with Middle (512) makes 514.
VORL_ENUM_NAMES(VerticalAlignment, Top, Middle, Bottom, Baseline, Geometry, Capline)

// Held as text in the definition and parsed on use.
enum class ProceduralBackgroundType : int { SolidColor = 0, Gradient = 1, Image = 2, ImageToSolidColor = 3, ImageToGradient = 4 };
// A plain enum, so flags combine as ints without casts. Each style has its own bit and kFontNormal
// is 0, so naming Normal beside Bold changes nothing: 0 | 1 is 1.
enum FontStyles : int {
  kFontNormal = 0, kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontLowerCase = 8, kFontUpperCase = 16,
  kFontSmallCaps = 32, kFontStrikethrough = 64, kFontSuperscript = 128, kFontSubscript = 256, kFontHighlight = 512
};
// Has no list of names for the mapping: PagerSettings keeps the text and borderBindingParsed
// compares it with "Border", so the text "1" gives Child and not Border.
enum class BorderBindType : int { Child = 0, Border = 1 };

struct PPoint {
  double x = 0;
  double y = 0;
};
VORL_RECORD(PPoint, VORL_FIELD(x), VORL_FIELD(y))

// ---- Nested records

class AProceduralComponentData;

// A nested record of a component record: a value that copies what it holds. `Built` holders are
// records that are built as components of their own (children, layers, modifiers, elements):
// they must name a registered "componentType". Plain holders are records a component only reads
// (an "image", a "text"): their "componentType" may be absent, which makes the declared class.
template <class T, bool Built>
class PRecordHolder {
  // A record class has to be complete here, except AProceduralComponentData itself:
  // std::is_base_of is true for a class and itself even while that class is still being defined,
  // which lets the base hold a modifier of its own type.
  static_assert(std::is_base_of_v<AProceduralComponentData, T>);

 public:
  using Record = T;
  // Lets templated code that only sees the holder type tell the two kinds apart.
  static constexpr bool kBuilt = Built;

  PRecordHolder() = default;
  explicit PRecordHolder(std::unique_ptr<T> record) : _record(std::move(record)) {}
  PRecordHolder(const PRecordHolder& other) : _record(other.CloneRecord()) {}
  PRecordHolder(PRecordHolder&&) noexcept = default;
  PRecordHolder& operator=(const PRecordHolder& other) {
    // The clone is finished before the old record is released, so if cloning throws, this holder
    // keeps what it had. The check on this spares a record a pointless copy of itself.
    if (this != &other) _record = other.CloneRecord();
    return *this;
  }
  // Moving hands the record over and leaves the source empty, without cloning anything.
  PRecordHolder& operator=(PRecordHolder&&) noexcept = default;

  // Constness stops at the holder: a const holder still hands out a mutable record, so a const
  // outer record does not keep its nested records from being changed. Ownership stays with the
  // holder.
  T* get() const { return _record.get(); }
  T* operator->() const { return _record.get(); }
  // Neither this nor the arrow checks for null. Test the holder first, since many nested records
  // start empty.
  T& operator*() const { return *_record; }
  explicit operator bool() const { return _record != nullptr; }
  // With no argument this empties the holder. A previous record is destroyed either way, so
  // pointers taken with get become invalid.
  void reset(std::unique_ptr<T> record = nullptr) { _record = std::move(record); }

 private:
  // Only declared here because the body needs the full definition of AProceduralComponentData,
  // which comes further down.
  std::unique_ptr<T> CloneRecord() const;
  std::unique_ptr<T> _record;
};

template <class T>
using PNested = PRecordHolder<T, false>;
template <class T>
using PComponent = PRecordHolder<T, true>;

// ---- Component record bases

// The keys of every component record.
class AProceduralComponentData {
 public:
  // Holders delete records through base pointers, for example a PRichButtonData held as a
  // PButtonData, so destruction must be virtual.
  virtual ~AProceduralComponentData() = default;
  // A copy of the whole record, nested records included, of its own class.
  virtual std::unique_ptr<AProceduralComponentData> CloneRecord() const = 0;
  // The record class's name, as the definition's reader logs it.
  virtual const char* RecordClassName() const = 0;

  std::string name;
  // Independent of RecordClassName: a record made in code, as by PImageData::FromAddress, leaves
  // it empty while its class name is still known.
  std::string componentType;
  std::string enabledDataSource;
  // Copied with the record like any other holder, so a modifier that has a modifier of its own is
  // cloned link by link.
  PComponent<AProceduralComponentData> modifier;
  bool ignoreLayout = false;
  // Unset is -1 and not 0 because 0 counts as a size: HasLayoutSizes is true for minWidth 0 with
  // the other five left at -1. It does not look at ignoreLayout.
  double minWidth = -1;
  double minHeight = -1;
  double preferredWidth = -1;
  double preferredHeight = -1;
  double flexibleWidth = -1;
  double flexibleHeight = -1;
  FitMode fitChildrenWidth = FitMode::Unconstrained;
  FitMode fitChildrenHeight = FitMode::Unconstrained;

  // Whether any of the six layout sizes is set (a negative size is unset).
  bool HasLayoutSizes() const;
};
VORL_RECORD(AProceduralComponentData, VORL_FIELD(name), VORL_FIELD(componentType), VORL_FIELD(enabledDataSource),
            VORL_FIELD(modifier), VORL_FIELD(ignoreLayout), VORL_FIELD(minWidth), VORL_FIELD(minHeight),
            VORL_FIELD(preferredWidth), VORL_FIELD(preferredHeight), VORL_FIELD(flexibleWidth),
            VORL_FIELD(flexibleHeight), VORL_FIELD(fitChildrenWidth), VORL_FIELD(fitChildrenHeight))

// The base of the records a dynamic container builds once per collection item.
class AProceduralCollectionElementData : public AProceduralComponentData {};
// The class stays abstract, as it does not implement CloneRecord, so a filled holder of it
// contains a more derived record. It adds no keys; its use is to let
// PComponent<AProceduralCollectionElementData> accept element records only.
VORL_RECORD_DERIVED(AProceduralCollectionElementData, AProceduralComponentData)

template <class T, bool Built>
std::unique_ptr<T> PRecordHolder<T, Built>::CloneRecord() const {
  // Without this test, copying an empty holder would dereference null.
  if (!_record) return nullptr;
  std::unique_ptr<AProceduralComponentData> copy = _record->CloneRecord();
  // The copy has the same class as its source, and the source is a T, so the downcast holds
  // without a run-time check. This relies on each concrete record class overriding CloneRecord
  // itself. The release passes ownership on to the typed pointer.
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

// Every record class that can be made states its copy and its name with this line.
#define VORL_PROCEDURAL_RECORD_CLASS(Type)                                                          \
  std::unique_ptr<::Vorl::Procedural::AProceduralComponentData> CloneRecord() const override {       \
    return std::make_unique<Type>(*this);                                                          \
  }                                                                                                \
  const char* RecordClassName() const override { return #Type; }

// ---- Basic records

class PTextData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PTextData)
  std::string textChangedDataSource;
  std::string localizeKey;
  std::string defaultText;
  std::string colorName;
  int fontSize = 0;
  std::string fontStyles;
  FontWeight fontWeight = FontWeight::Unset;
  std::string fontAsset;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool enableAutoSizing = false;
  double fontSizeMin = 0;
  double fontSizeMax = 0;

  // "fontStyles" split at ",": every part that names a flag (letter case significant) is ORed
  // in, the others are skipped. Parsed once and kept with the record.
  int fontStylesParsed() const;

 private:
  // Mutable because fontStylesParsed is const yet stores its result here. Copying a record copies
  // this value along with the text, so the copy need not parse again. As a const call may write,
  // first calls on a shared record must not overlap between threads.
  mutable int _fontStylesParsed = -1;
};
// The parse cache is not listed: it is derived from fontStyles and is no key of its own.
VORL_RECORD_DERIVED(PTextData, AProceduralComponentData, VORL_FIELD(textChangedDataSource), VORL_FIELD(localizeKey),
                    VORL_FIELD(defaultText), VORL_FIELD(colorName), VORL_FIELD(fontSize), VORL_FIELD(fontStyles),
                    VORL_FIELD(fontWeight), VORL_FIELD(fontAsset), VORL_FIELD(horizontalAlignment),
                    VORL_FIELD(verticalAlignment), VORL_FIELD(enableAutoSizing), VORL_FIELD(fontSizeMin),
                    VORL_FIELD(fontSizeMax))

class PTextWithLinesAndValueData : public PTextData {
 public:
  // Repeated although PTextData already has this line: with the inherited CloneRecord a copy would
  // be a bare PTextData without the two fields below, and PRecordHolder would then cast it to the
  // wrong class.
  VORL_PROCEDURAL_RECORD_CLASS(PTextWithLinesAndValueData)
  std::string valueColorName;
  std::string dataSourceName;
};
VORL_RECORD_DERIVED(PTextWithLinesAndValueData, PTextData, VORL_FIELD(valueColorName), VORL_FIELD(dataSourceName))

class PImageData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PImageData)
  std::string imageUrl;
  // A colour by name. FromAddress leaves it empty, whereas defaultImageData sets "whiteOpaque".
  std::string imageColor;
  bool resetSize = false;
  ImageType imageType = ImageType::Simple;
  AspectMode imageFitMode = AspectMode::None;

  // The record components use where an image record is absent: opaque white, nothing else set.
  static const PImageData& defaultImageData();
  // An image record of an address shown with that aspect mode.
  static PImageData FromAddress(std::string url, AspectMode fitMode);
};
VORL_RECORD_DERIVED(PImageData, AProceduralComponentData, VORL_FIELD(imageUrl), VORL_FIELD(imageColor),
                    VORL_FIELD(resetSize), VORL_FIELD(imageType), VORL_FIELD(imageFitMode))

class PGradientData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PGradientData)
  std::string gradientName;
  PNested<PImageData> imageData;
};
VORL_RECORD_DERIVED(PGradientData, AProceduralComponentData, VORL_FIELD(gradientName), VORL_FIELD(imageData))

class PEmptyData : public AProceduralComponentData {
 public:
  // Adds no keys but is a class of its own, so it can carry the common ones such as the layout
  // sizes. PCoinsPanelData uses it for its separator.
  VORL_PROCEDURAL_RECORD_CLASS(PEmptyData)
};
VORL_RECORD_DERIVED(PEmptyData, AProceduralComponentData)

class PLoaderMainData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PLoaderMainData)
};
VORL_RECORD_DERIVED(PLoaderMainData, AProceduralComponentData)

class PBackgroundData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PBackgroundData)
  std::string bgType;
  std::string colorName;
  std::string gradientName;
  std::string transitionDataSource;
  bool blockRaycasts = false;
  bool imageExpandHeight = false;
  bool imageExpandWidth = false;
  bool imageControlHeight = false;
  bool imageControlWidth = false;
  bool extendToScreenBottom = false;
  // These paddings are whole numbers, while the gradient paddings below are separate members that
  // can hold fractions.
  int paddingTop = 0;
  int paddingLeft = 0;
  int paddingRight = 0;
  int paddingBottom = 0;
  double transitionLowerBorder = 0;
  double transitionUpperBorder = 0;
  double gradientPaddingLeft = 0;
  double gradientPaddingBottom = 0;
  double gradientPaddingRight = 0;
  double gradientPaddingTop = 0;
  // bgTypeParsed looks only at the text, so it can return Image while this holder is empty. Check
  // the holder before use.
  PNested<PImageData> imageData;
  TextAnchor imageAlignment = TextAnchor::UpperLeft;

  // "bgType" by name or number, letter case ignored; anything else is SolidColor. Parsed at
  // every use.
  ProceduralBackgroundType bgTypeParsed() const;
};
VORL_RECORD_DERIVED(PBackgroundData, AProceduralComponentData, VORL_FIELD(bgType), VORL_FIELD(colorName),
                    VORL_FIELD(gradientName), VORL_FIELD(transitionDataSource), VORL_FIELD(blockRaycasts),
                    VORL_FIELD(imageExpandHeight), VORL_FIELD(imageExpandWidth), VORL_FIELD(imageControlHeight),
                    VORL_FIELD(imageControlWidth), VORL_FIELD(extendToScreenBottom), VORL_FIELD(paddingTop),
                    VORL_FIELD(paddingLeft), VORL_FIELD(paddingRight), VORL_FIELD(paddingBottom),
                    VORL_FIELD(transitionLowerBorder), VORL_FIELD(transitionUpperBorder),
                    VORL_FIELD(gradientPaddingLeft), VORL_FIELD(gradientPaddingBottom),
                    VORL_FIELD(gradientPaddingRight), VORL_FIELD(gradientPaddingTop), VORL_FIELD(imageData),
                    VORL_FIELD(imageAlignment))

class PTextWithBackData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PTextWithBackData)
  PNested<PTextData> text;
  // The three parts are held separately and start empty, so a record may have a text without a
  // background.
  PNested<PBackgroundData> background;
  PNested<PImageData> additionalImage;
};
VORL_RECORD_DERIVED(PTextWithBackData, AProceduralComponentData, VORL_FIELD(text), VORL_FIELD(background),
                    VORL_FIELD(additionalImage))

class PNameWithIconsData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PNameWithIconsData)
  std::string dataSourceName;
  std::string nameColor;
  double fontSize = 0;
};
VORL_RECORD_DERIVED(PNameWithIconsData, AProceduralComponentData, VORL_FIELD(dataSourceName), VORL_FIELD(nameColor),
                    VORL_FIELD(fontSize))

class PPlayerIconData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PPlayerIconData)
  std::string dataSourceName;
  std::string pressedCallLine;
};
VORL_RECORD_DERIVED(PPlayerIconData, AProceduralComponentData, VORL_FIELD(dataSourceName), VORL_FIELD(pressedCallLine))

class PNoticeBalloonData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PNoticeBalloonData)
  PNested<PTextData> text;
  PNested<PImageData> subtractImage;
};
VORL_RECORD_DERIVED(PNoticeBalloonData, AProceduralComponentData, VORL_FIELD(text), VORL_FIELD(subtractImage))

class POnScreenMessageData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(POnScreenMessageData)
  double showDuration = 2.5;
  double appearDuration = 0.25;
  std::string messageDataSource;
  std::string nextMessageCallLine;
};
VORL_RECORD_DERIVED(POnScreenMessageData, AProceduralComponentData, VORL_FIELD(showDuration),
                    VORL_FIELD(appearDuration), VORL_FIELD(messageDataSource), VORL_FIELD(nextMessageCallLine))

class PHandTutorialData : public AProceduralComponentData {
 public:
  // The position is a plain value, so it is always present, and one that was never set cannot be
  // told from (0, 0).
  VORL_PROCEDURAL_RECORD_CLASS(PHandTutorialData)
  PPoint handPosition;
};
VORL_RECORD_DERIVED(PHandTutorialData, AProceduralComponentData, VORL_FIELD(handPosition))

class PHardLockTutorialData : public AProceduralComponentData {
 public:
  // Has the same keys as PHandTutorialData but is not related to it by inheritance, so a holder of
  // one cannot take the other.
  VORL_PROCEDURAL_RECORD_CLASS(PHardLockTutorialData)
  PPoint handPosition;
};
VORL_RECORD_DERIVED(PHardLockTutorialData, AProceduralComponentData, VORL_FIELD(handPosition))

class PButtonData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PButtonData)
  PNested<PImageData> image;
  PNested<PImageData> iconImage;
  std::string buttonCallLine;
  std::string analyticsEvent;
};
VORL_RECORD_DERIVED(PButtonData, AProceduralComponentData, VORL_FIELD(image), VORL_FIELD(iconImage),
                    VORL_FIELD(buttonCallLine), VORL_FIELD(analyticsEvent))

class PRichButtonData : public PButtonData {
 public:
  // Being a PButtonData too, this record can sit in a PNested<PButtonData>, and a copy of that
  // holder keeps the added fields because CloneRecord is virtual.
  VORL_PROCEDURAL_RECORD_CLASS(PRichButtonData)
  PNested<PTextData> text;
  PNested<PTextWithBackData> counter;
  std::string redBubbleDataSource;
  std::string timerDataSource;
  std::string timerEndedCallLine;
};
VORL_RECORD_DERIVED(PRichButtonData, PButtonData, VORL_FIELD(text), VORL_FIELD(counter),
                    VORL_FIELD(redBubbleDataSource), VORL_FIELD(timerDataSource), VORL_FIELD(timerEndedCallLine))

class PToggleButtonData : public AProceduralComponentData {
 public:
  // Text, colours and image addresses are flat strings here, not nested PTextData or PImageData
  // records, so font styles or fit modes cannot be given for a part. The on/off state is not kept
  // here either: PToggleButton has it in a ProceduralRuntimeBool.
  VORL_PROCEDURAL_RECORD_CLASS(PToggleButtonData)
  std::string bgImageUrl;
  std::string iconEnabledImageUrl;
  std::string iconDisabledImageUrl;
  std::string iconEnabledColor;
  std::string iconDisabledColor;
  std::string text;
  // A new record already has a size, unlike PTextData, which starts at 0.
  int fontSize = 18;
  std::string enabledTextColor;
  std::string disabledTextColor;
  std::string buttonCallLine;
};
VORL_RECORD_DERIVED(PToggleButtonData, AProceduralComponentData, VORL_FIELD(bgImageUrl),
                    VORL_FIELD(iconEnabledImageUrl), VORL_FIELD(iconDisabledImageUrl), VORL_FIELD(iconEnabledColor),
                    VORL_FIELD(iconDisabledColor), VORL_FIELD(text), VORL_FIELD(fontSize),
                    VORL_FIELD(enabledTextColor), VORL_FIELD(disabledTextColor), VORL_FIELD(buttonCallLine))

class PProfileMenuButtonData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PProfileMenuButtonData)
  PNested<PTextData> titleText;
  PNested<PImageData> titleIcon;
  PNested<PTextData> textInfo;
  PNested<PTextData> statusInfo;
  PNested<PImageData> iconInfo;
  PNested<PTextWithBackData> counterInfo;
  std::string buttonCallLine;
  std::string infoDataSource;
};
VORL_RECORD_DERIVED(PProfileMenuButtonData, AProceduralComponentData, VORL_FIELD(titleText), VORL_FIELD(titleIcon),
                    VORL_FIELD(textInfo), VORL_FIELD(statusInfo), VORL_FIELD(iconInfo), VORL_FIELD(counterInfo),
                    VORL_FIELD(buttonCallLine), VORL_FIELD(infoDataSource))

class PCarromLobbyPlayButtonData : public AProceduralComponentData {
 public:
  // The button is a nested record beside its text, icon and frame, not a base class. This record
  // is therefore no PButtonData, and its common keys are apart from those of the button.
  VORL_PROCEDURAL_RECORD_CLASS(PCarromLobbyPlayButtonData)
  PNested<PButtonData> button;
  PNested<PTextData> text;
  PNested<PImageData> icon;
  PNested<PGradientData> frame;
};
VORL_RECORD_DERIVED(PCarromLobbyPlayButtonData, AProceduralComponentData, VORL_FIELD(button), VORL_FIELD(text),
                    VORL_FIELD(icon), VORL_FIELD(frame))

class PCoinsPanelData : public AProceduralComponentData {
 public:
  // The constructor fills the first four holders below, so in a new record they are not null until
  // something resets them. Copying does not run that constructor: an icon removed from the source
  // stays removed in the copy.
  VORL_PROCEDURAL_RECORD_CLASS(PCoinsPanelData)
  PCoinsPanelData();
  PNested<PImageData> coinIcon;
  PNested<PImageData> plusIcon;
  PNested<PImageData> background;
  PNested<PTextData> countText;
  // Left empty by the constructor, unlike the four above, so a reader can tell whether a separator
  // was given at all.
  PNested<PEmptyData> separator;
  std::string dataSourceName;
  std::string oneLineOfferDataSourceName;
  std::string pressedCallLine;
  double spacing = 0;
  int paddingLeft = 0;
  int paddingRight = 0;
};
VORL_RECORD_DERIVED(PCoinsPanelData, AProceduralComponentData, VORL_FIELD(coinIcon), VORL_FIELD(plusIcon),
                    VORL_FIELD(background), VORL_FIELD(countText), VORL_FIELD(separator), VORL_FIELD(dataSourceName),
                    VORL_FIELD(oneLineOfferDataSourceName), VORL_FIELD(pressedCallLine), VORL_FIELD(spacing),
                    VORL_FIELD(paddingLeft), VORL_FIELD(paddingRight))

// An item of "buttonSamples": not a component record.
struct PBottomNavigationPanelButtonSample {
  // The struct has no CloneRecord, but its ordinary member-wise copy is deep anyway, because the
  // counter holder clones its record.
  std::string screenName;
  std::string defaultText;
  std::string localizeKey;
  std::string activeTextColor;
  std::string inactiveTextColor;
  std::string activeImageColor;
  std::string inactiveImageColor;
  std::string activeImageUrl;
  std::string inactiveImageUrl;
  std::string buttonCallLine;
  std::string redBubbleDataSource;
  // Declared here again because the struct does not inherit the common component keys.
  std::string enabledDataSource;
  PNested<PTextWithBackData> counter;
};
VORL_RECORD(PBottomNavigationPanelButtonSample, VORL_FIELD(screenName), VORL_FIELD(defaultText),
            VORL_FIELD(localizeKey), VORL_FIELD(activeTextColor), VORL_FIELD(inactiveTextColor),
            VORL_FIELD(activeImageColor), VORL_FIELD(inactiveImageColor), VORL_FIELD(activeImageUrl),
            VORL_FIELD(inactiveImageUrl), VORL_FIELD(buttonCallLine), VORL_FIELD(redBubbleDataSource),
            VORL_FIELD(enabledDataSource), VORL_FIELD(counter))

class PBottomNavigationPanelData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PBottomNavigationPanelData)
  PNested<PImageData> background;
  PNested<PRichButtonData> buttonsConfiguration;
  // Held by value, so copying the panel copies every sample with its counter. The single
  // buttonsConfiguration above is not repeated per sample.
  std::vector<PBottomNavigationPanelButtonSample> buttonSamples;
  std::string screenNameDataSource;
};
VORL_RECORD_DERIVED(PBottomNavigationPanelData, AProceduralComponentData, VORL_FIELD(background),
                    VORL_FIELD(buttonsConfiguration), VORL_FIELD(buttonSamples), VORL_FIELD(screenNameDataSource))

class PScreenHeaderData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PScreenHeaderData)
  std::string infoCallLine;
  bool isShowInfo = false;
  PNested<PTextData> proceduralTextData;
  PNested<PImageData> backIcon;
  PNested<PImageData> infoIcon;
};
VORL_RECORD_DERIVED(PScreenHeaderData, AProceduralComponentData, VORL_FIELD(infoCallLine), VORL_FIELD(isShowInfo),
                    VORL_FIELD(proceduralTextData), VORL_FIELD(backIcon), VORL_FIELD(infoIcon))

class PSmallGameBannerData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PSmallGameBannerData)
  PNested<PImageData> bgImage;
  PNested<PImageData> mainImage;
  PNested<PTextData> text;
  std::string bannerCallLine;
  std::string analyticsEvent;
  std::string analyticsVal;
};
VORL_RECORD_DERIVED(PSmallGameBannerData, AProceduralComponentData, VORL_FIELD(bgImage), VORL_FIELD(mainImage),
                    VORL_FIELD(text), VORL_FIELD(bannerCallLine), VORL_FIELD(analyticsEvent), VORL_FIELD(analyticsVal))

class PSmallGameBannerWithTextData : public AProceduralComponentData {
 public:
  // A new record has artIcon and playIcon filled by the constructor, while proceduralTextData
  // starts empty and needs a check.
  VORL_PROCEDURAL_RECORD_CLASS(PSmallGameBannerWithTextData)
  PSmallGameBannerWithTextData();
  std::string bannerCallLine;
  PNested<PImageData> artIcon;
  PNested<PImageData> playIcon;
  PNested<PTextData> proceduralTextData;
  // A string and not a PGradientData, so it cannot bring an image record of its own.
  std::string backgroundGradient;
  std::string analyticsEvent;
  std::string analyticsVal;
};
VORL_RECORD_DERIVED(PSmallGameBannerWithTextData, AProceduralComponentData, VORL_FIELD(bannerCallLine),
                    VORL_FIELD(artIcon), VORL_FIELD(playIcon), VORL_FIELD(proceduralTextData),
                    VORL_FIELD(backgroundGradient), VORL_FIELD(analyticsEvent), VORL_FIELD(analyticsVal))

class PHallOfFameWidgetData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PHallOfFameWidgetData)
  std::string bannerCallLine;
  PNested<PTextData> proceduralTextData;
  // Three separate members and not a list, so each can be empty without shifting the others.
  PNested<PImageData> throne1;
  PNested<PImageData> throne2;
  PNested<PImageData> throne3;
  PNested<PImageData> playIcon;
  std::string backgroundGradient;
};
VORL_RECORD_DERIVED(PHallOfFameWidgetData, AProceduralComponentData, VORL_FIELD(bannerCallLine),
                    VORL_FIELD(proceduralTextData), VORL_FIELD(throne1), VORL_FIELD(throne2), VORL_FIELD(throne3),
                    VORL_FIELD(playIcon), VORL_FIELD(backgroundGradient))

class PLeagueWidgetData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PLeagueWidgetData)
  bool isClanLeague = false;
  // Both icons start empty: this class has no constructor that fills them as PCoinsPanelData does.
  PNested<PImageData> timerIcon;
  PNested<PImageData> playIcon;
};
VORL_RECORD_DERIVED(PLeagueWidgetData, AProceduralComponentData, VORL_FIELD(isClanLeague), VORL_FIELD(timerIcon),
                    VORL_FIELD(playIcon))

class PLeagueStatusData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PLeagueStatusData)
  PNested<PImageData> x2Image;
  PNested<PImageData> giftImage;
};
VORL_RECORD_DERIVED(PLeagueStatusData, AProceduralComponentData, VORL_FIELD(x2Image), VORL_FIELD(giftImage))

class PLazyNotificationBellData : public AProceduralComponentData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PLazyNotificationBellData)
  std::string markerDataSourceName;
  std::string noticeEnabledDataSourceName;
  double noticeDuration = 1.4;
  std::string buttonCallLine;
  // Copying a bell follows this chain: the balloon is cloned, and its copy in turn clones text and
  // subtractImage. An empty balloon stays empty in the copy.
  PNested<PNoticeBalloonData> notice;
};
VORL_RECORD_DERIVED(PLazyNotificationBellData, AProceduralComponentData, VORL_FIELD(markerDataSourceName),
                    VORL_FIELD(noticeEnabledDataSourceName), VORL_FIELD(noticeDuration), VORL_FIELD(buttonCallLine),
                    VORL_FIELD(notice))

class PBetsInfoItemData : public AProceduralComponentData {
 public:
  // Serves as a building block: PCarromBetsPagerElementData nests it three times, for usersOnline,
  // prize and charge.
  VORL_PROCEDURAL_RECORD_CLASS(PBetsInfoItemData)
  PNested<PImageData> image;
  PNested<PTextData> text;
  PNested<PTextData> value;
};
VORL_RECORD_DERIVED(PBetsInfoItemData, AProceduralComponentData, VORL_FIELD(image), VORL_FIELD(text), VORL_FIELD(value))

// ---- Container records

class AProceduralContainerData : public AProceduralComponentData {
 public:
  // A null entry builds nothing.
  std::vector<PComponent<AProceduralComponentData>> children;
  // Containers make the record tree recursive: copying one clones its children in order, each with
  // its real class, and a null entry stays a null entry, so the indexes in the copy match the
  // source.
  double spacing = 0;
  int paddingLeft = 0;
  int paddingRight = 0;
  int paddingTop = 0;
  int paddingBottom = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool childControlWidth = false;
  bool childControlHeight = false;
};
// The class is abstract but still needs its own listing, since the container records below name it
// as their base and list only what they add.
VORL_RECORD_DERIVED(AProceduralContainerData, AProceduralComponentData, VORL_FIELD(children), VORL_FIELD(spacing),
                    VORL_FIELD(paddingLeft), VORL_FIELD(paddingRight), VORL_FIELD(paddingTop),
                    VORL_FIELD(paddingBottom), VORL_FIELD(childAlignment), VORL_FIELD(childForceExpandWidth),
                    VORL_FIELD(childForceExpandHeight), VORL_FIELD(childControlWidth), VORL_FIELD(childControlHeight))

class AProceduralDynamicContainerData : public AProceduralContainerData {
 public:
  // Typed to element records, so a PButtonData, for example, cannot be held here, while
  // noElementsData below takes any component record. It is one record however many entries the
  // list has.
  PComponent<AProceduralCollectionElementData> elementData;
  PComponent<AProceduralComponentData> noElementsData;
  // 0 or less: no limit of the definition's own (the container still caps what it builds).
  int elementsCountLimit = 0;
  // Names the list. The entries themselves are not part of the record, so their number cannot be
  // told from it.
  std::string collectionDataSource;
};
VORL_RECORD_DERIVED(AProceduralDynamicContainerData, AProceduralContainerData, VORL_FIELD(elementData),
                    VORL_FIELD(noElementsData), VORL_FIELD(elementsCountLimit), VORL_FIELD(collectionDataSource))

class PVerticalFixedContainerData : public AProceduralContainerData {
 public:
  // Adds no keys to its base. The direction is not a field: the class itself is what tells a
  // vertical container from a horizontal one.
  VORL_PROCEDURAL_RECORD_CLASS(PVerticalFixedContainerData)
};
VORL_RECORD_DERIVED(PVerticalFixedContainerData, AProceduralContainerData)

class PHorizontalFixedContainerData : public AProceduralContainerData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PHorizontalFixedContainerData)
};
VORL_RECORD_DERIVED(PHorizontalFixedContainerData, AProceduralContainerData)

class PHorizontalToggleContainerData : public AProceduralContainerData {
 public:
  // Nothing in the record requires its children to be toggles; they are ordinary component
  // records. The grouping belongs to PHorizontalToggleContainer, which provides the ToggleGroup.
  VORL_PROCEDURAL_RECORD_CLASS(PHorizontalToggleContainerData)
};
VORL_RECORD_DERIVED(PHorizontalToggleContainerData, AProceduralContainerData)

class PVerticalScrollContainerData : public AProceduralContainerData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PVerticalScrollContainerData)
  bool scrollbarVisible = false;
  // Not one of the children, so code that walks the children list does not reach it.
  PNested<PImageData> background;
};
VORL_RECORD_DERIVED(PVerticalScrollContainerData, AProceduralContainerData, VORL_FIELD(scrollbarVisible),
                    VORL_FIELD(background))

class PScreenContainerData : public AProceduralContainerData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PScreenContainerData)
  bool insideSafeArea = true;
};
VORL_RECORD_DERIVED(PScreenContainerData, AProceduralContainerData, VORL_FIELD(insideSafeArea))

class PScreenLoaderContainerData : public AProceduralContainerData {
 public:
  // fullScreenComponent is a built record outside the children list, so a change meant for every
  // built record has to visit it too. The same holds for the inherited modifier.
  VORL_PROCEDURAL_RECORD_CLASS(PScreenLoaderContainerData)
  PComponent<AProceduralComponentData> fullScreenComponent;
};
VORL_RECORD_DERIVED(PScreenLoaderContainerData, AProceduralContainerData, VORL_FIELD(fullScreenComponent))

class PSimpleDynamicContainerData : public AProceduralDynamicContainerData {
 public:
  // Makes the dynamic container record concrete: its two container bases do not implement
  // CloneRecord and so cannot be made. PVerticalDynamicContainer is a component that takes it as
  // its data.
  VORL_PROCEDURAL_RECORD_CLASS(PSimpleDynamicContainerData)
};
VORL_RECORD_DERIVED(PSimpleDynamicContainerData, AProceduralDynamicContainerData)

struct PagerButtonsSettings {
  // The two images are independent holders, so one side may be empty while the other is set.
  PNested<PImageData> leftButtonImage;
  PNested<PImageData> rightButtonImage;
  double buttonsPosX = 0;
  double buttonsPosY = 0;
  double pressedAreaWidth = 0;
  double pressedAreaHeight = 0;
  double buttonsSpacing = 0;
};
VORL_RECORD(PagerButtonsSettings, VORL_FIELD(leftButtonImage), VORL_FIELD(rightButtonImage), VORL_FIELD(buttonsPosX),
            VORL_FIELD(buttonsPosY), VORL_FIELD(pressedAreaWidth), VORL_FIELD(pressedAreaHeight),
            VORL_FIELD(buttonsSpacing))

struct PagerSettings {
  bool startFromLast = false;
  double lerpCoeff = 7.5;
  double swipeDistance = 50;
  double velocityThreshold = 1;
  // Kept as text and compared whenever borderBindingParsed is called, so an empty or misspelt
  // value acts as Child. Spaces are not trimmed: " Border" is Child as well.
  std::string borderBinding;
  // Optional, so that having no button settings can be told from settings whose numbers are all 0.
  // Check it before reading.
  std::optional<PagerButtonsSettings> buttonsSettings;

  // "borderBinding" by its value's name, letter case significant; anything else is Child.
  BorderBindType borderBindingParsed() const;
};
VORL_RECORD(PagerSettings, VORL_FIELD(startFromLast), VORL_FIELD(lerpCoeff), VORL_FIELD(swipeDistance),
            VORL_FIELD(velocityThreshold), VORL_FIELD(borderBinding), VORL_FIELD(buttonsSettings))

class PHorizontalPagerDynamicContainerData : public AProceduralDynamicContainerData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PHorizontalPagerDynamicContainerData)
  PNested<PImageData> background;
  std::string scrollLockDataSource;
  std::string scrollToDataSource;
  // Held by value, so a pager record always has settings. In a new one lerpCoeff is 7.5,
  // swipeDistance 50 and velocityThreshold 1, and buttonsSettings is empty.
  PagerSettings pagerSettings;
};
VORL_RECORD_DERIVED(PHorizontalPagerDynamicContainerData, AProceduralDynamicContainerData, VORL_FIELD(background),
                    VORL_FIELD(scrollLockDataSource), VORL_FIELD(scrollToDataSource), VORL_FIELD(pagerSettings))

// ---- Records that hold containers or are collection elements

class PLazyNotificationListData : public AProceduralComponentData {
 public:
  // containerData is a plain holder, so the container may leave out its "componentType" and is
  // then a PSimpleDynamicContainerData. The elementData inside it is a built holder and does have
  // to name its class.
  VORL_PROCEDURAL_RECORD_CLASS(PLazyNotificationListData)
  PNested<PSimpleDynamicContainerData> containerData;
  PNested<PImageData> rootBg;
  PNested<PImageData> bellBg;
  PNested<PImageData> bell;
  PNested<PImageData> subtract;
};
VORL_RECORD_DERIVED(PLazyNotificationListData, AProceduralComponentData, VORL_FIELD(containerData),
                    VORL_FIELD(rootBg), VORL_FIELD(bellBg), VORL_FIELD(bell), VORL_FIELD(subtract))

class PGameBannerData : public AProceduralCollectionElementData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PGameBannerData)
  PNested<PBackgroundData> background;
  PNested<PImageData> mainImage;
  PNested<PImageData> logoImage;
  PNested<PImageData> playArrowImage;
  std::string bannerCallLine;
  std::string analyticsEvent;
  std::string analyticsVal;
  bool isComingSoon = false;
};
VORL_RECORD_DERIVED(PGameBannerData, AProceduralCollectionElementData, VORL_FIELD(background), VORL_FIELD(mainImage),
                    VORL_FIELD(logoImage), VORL_FIELD(playArrowImage), VORL_FIELD(bannerCallLine),
                    VORL_FIELD(analyticsEvent), VORL_FIELD(analyticsVal), VORL_FIELD(isComingSoon))

class PCarromBetsPagerElementData : public AProceduralCollectionElementData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PCarromBetsPagerElementData)
  PNested<PImageData> betImage;
  PNested<PImageData> bg;
  PNested<PImageData> shine;
  PNested<PImageData> shadow;
  // The active frame is a gradient record and the inactive one an image record, so the two cannot
  // be handled alike: the image of a PGradientData sits one level deeper, in its imageData, and
  // may be empty.
  PNested<PGradientData> bgActiveFrame;
  PNested<PImageData> bgInactiveFrame;
  PNested<PBetsInfoItemData> usersOnline;
  PNested<PBetsInfoItemData> prize;
  PNested<PBetsInfoItemData> charge;
  PNested<PButtonData> button;
};
VORL_RECORD_DERIVED(PCarromBetsPagerElementData, AProceduralCollectionElementData, VORL_FIELD(betImage),
                    VORL_FIELD(bg), VORL_FIELD(shine), VORL_FIELD(shadow), VORL_FIELD(bgActiveFrame),
                    VORL_FIELD(bgInactiveFrame), VORL_FIELD(usersOnline), VORL_FIELD(prize), VORL_FIELD(charge),
                    VORL_FIELD(button))

class PFriendListLineElementData : public AProceduralCollectionElementData {
 public:
  VORL_PROCEDURAL_RECORD_CLASS(PFriendListLineElementData)
  std::string startJoiningCallLine;
  std::string stopJoiningCallLine;
  std::string joiningToPlayerDataSource;
  std::string nameColorActive;
  std::string nameColorInactive;
  std::string iconBgColorActive;
  std::string iconBgColorInactive;
  std::string iconBgColorStop;
  PNested<PImageData> timerIcon;
  PNested<PImageData> goIcon;
  PNested<PImageData> stopIcon;
};
VORL_RECORD_DERIVED(PFriendListLineElementData, AProceduralCollectionElementData, VORL_FIELD(startJoiningCallLine),
                    VORL_FIELD(stopJoiningCallLine), VORL_FIELD(joiningToPlayerDataSource),
                    VORL_FIELD(nameColorActive), VORL_FIELD(nameColorInactive), VORL_FIELD(iconBgColorActive),
                    VORL_FIELD(iconBgColorInactive), VORL_FIELD(iconBgColorStop), VORL_FIELD(timerIcon),
                    VORL_FIELD(goIcon), VORL_FIELD(stopIcon))

class PLazyNotificationElementData : public AProceduralCollectionElementData {
 public:
  // The data of PLazyNotificationElement. One such record serves every row, so it holds what rows
  // have in common; what differs between rows comes from the LazyNotification each row is bound
  // to.
  VORL_PROCEDURAL_RECORD_CLASS(PLazyNotificationElementData)
  std::string buttonCallLine;
  std::string closeCallLine;
  std::string iconsBaseUrl;
  PNested<PTextData> header;
  PNested<PTextData> text;
  PNested<PImageData> closeIcon;
};
VORL_RECORD_DERIVED(PLazyNotificationElementData, AProceduralCollectionElementData, VORL_FIELD(buttonCallLine),
                    VORL_FIELD(closeCallLine), VORL_FIELD(iconsBaseUrl), VORL_FIELD(header), VORL_FIELD(text),
                    VORL_FIELD(closeIcon))

// A collection-element record that is also used as a plain component.
class PNoFriendsOnlineElementData : public AProceduralCollectionElementData {
 public:
  // Its base lets it fill elementData, and as that base is itself a component record, it also fits
  // in children or noElementsData. Deriving it from AProceduralComponentData directly would rule
  // out the first.
  VORL_PROCEDURAL_RECORD_CLASS(PNoFriendsOnlineElementData)
  PNested<PImageData> image;
};
VORL_RECORD_DERIVED(PNoFriendsOnlineElementData, AProceduralCollectionElementData, VORL_FIELD(image))

// ---- Runtime records: the state a built component keeps in its node across rebuilds

class AProceduralRuntimeData {
 public:
  // Records are handled as shared_ptr to this base. The virtual destructor also makes the class
  // polymorphic, so dynamic_cast can find the real type.
  virtual ~AProceduralRuntimeData() = default;
  // The record for a component's runtime type: the shared empty record for ProceduralRuntimeVoid,
  // a new one for any other runtime record class; none (logged) for a type that is not one.
  template <class T>
  static std::shared_ptr<AProceduralRuntimeData> Create();
  // Not a template and defined in the source file, so this header needs no logging include.
  static void LogNotRuntimeType();
};

// Has no data members, so one object shared between components cannot mix up their state.
class ProceduralRuntimeVoid : public AProceduralRuntimeData {
 public:
  // Returns a reference to one pointer made on first use; copying it raises a reference count and
  // makes no new record.
  static const std::shared_ptr<AProceduralRuntimeData>& Empty();
  // Elements of a list that carries nothing but its length are all alike.
  bool operator==(const ProceduralRuntimeVoid&) const { return true; }
};

class ProceduralRuntimeBool : public AProceduralRuntimeData {
 public:
  // Starts false, which is the off state for a PToggleButton given a new record.
  bool Value = false;
};

template <class T>
std::shared_ptr<AProceduralRuntimeData> AProceduralRuntimeData::Create() {
  // Tested first because ProceduralRuntimeVoid also meets the second condition and would otherwise
  // get a new object at each call.
  if constexpr (std::is_same_v<T, ProceduralRuntimeVoid>) {
    return ProceduralRuntimeVoid::Empty();
  } else if constexpr (std::is_base_of_v<AProceduralRuntimeData, T> && std::is_default_constructible_v<T>) {
    // Each call makes a separate object, so state survives only as long as somebody keeps this
    // pointer; calling Create again starts from the defaults.
    return std::make_shared<T>();
  } else {
    // Also reached by a class that inherits from the base but cannot be default constructed. The
    // branch is picked at compile time while the log line appears at run time, so callers must
    // expect a null pointer.
    LogNotRuntimeType();
    return nullptr;
  }
}

// ---- Reading: the holders' readers and writer (the definition's source defines them)

template <class Node, class Ctx, class T, bool Built>
bool VorlReadCustom(const Node& node, PRecordHolder<T, Built>& out, Ctx& ctx);
// Both template arguments are deduced from the holder, so one declaration serves PNested and
// PComponent, with Built telling them apart.
template <class T, bool Built>
Records::RawJson VorlWriteCustom(const PRecordHolder<T, Built>& holder);

}  // namespace Vorl::Procedural
