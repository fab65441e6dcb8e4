#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

// Members reached by their place in a new record, enumerations read and written through the
// readers of their underlying type, and the records that cannot be made on their own (whose
// members are reached member by member).
namespace members_test {

enum class Small : uint8_t { Zero = 0, Big = 200 };
enum class Wide : int64_t { Low = -5, High = 5000000000 };
enum class Named : int16_t { Off = 0, On = 3 };
VORL_ENUM_NAMES(Named, Off, On)

struct Base {
  int32_t level = 2;
  std::string title = "base";
};
VORL_RECORD(Base, VORL_FIELD(level), VORL_FIELD(title))

struct Kinds : Base {
  Small small = Small::Big;
  Wide wide = Wide::High;
  Named named = Named::On;
  std::optional<Small> maybe;
  std::vector<Wide> list;
};
VORL_RECORD_DERIVED(Kinds, Base, VORL_FIELD(small), VORL_FIELD(wide), VORL_FIELD(named), VORL_FIELD(maybe),
                    VORL_FIELD(list))

// Abstract: it has no instance of its own to measure.
struct Shape {
  virtual ~Shape() = default;
  virtual int Corners() const = 0;
  int32_t size = 4;
  Wide wide = Wide::High;
};
VORL_RECORD(Shape, VORL_FIELD(size), VORL_FIELD(wide))

struct Square : Shape {
  int Corners() const override { return 4; }
  std::string color;
};
VORL_RECORD_DERIVED(Square, Shape, VORL_FIELD(color))

// Made only from a value.
struct Pinned {
  explicit Pinned(int v) : value(v) {}
  int value;
  std::string name;
};
VORL_RECORD(Pinned, VORL_FIELD(value), VORL_FIELD(name))

VORL_RECORD_IMPL(Base, Kinds, Shape, Square, Pinned)

}  // namespace members_test

using namespace members_test;
using namespace Vorl::Records;

namespace {

TEST(RecordMembers, EnumerationsOfEveryWidthAreReadAndWrittenByNumber) {
  struct Case {
    const char* json;
    Small small;
    Wide wide;
    Named named;
    const char* error;  // a part of the first error; "" when none
  };
  for (const auto& c : {
           Case{R"({"small":200,"wide":-5,"named":"on"})", Small::Big, Wide::Low, Named::On, ""},
           Case{R"({"small":"0","wide":"5000000000","named":0})", Small::Zero, Wide::High, Named::Off, ""},
           Case{R"({"small":null,"wide":null,"named":null,"level":null})", Small::Big, Wide::High, Named::On, ""},
           Case{R"({"small":0,"wide":"many"})", Small::Zero, Wide::Low, Named::Off,
                "Error reading 'wide': expected enumeration, got text (Unknown value \"many\")"},
           Case{R"({"small":[1]})", Small::Zero, Wide::Low, Named::Off, "Error reading 'small': expected integer, got array"},
       }) {
    SCOPED_TRACE(c.json);
    Kinds k;
    // Members keep what they hold where the document says nothing; a null gives a new record's value.
    k.small = Small::Zero;
    k.wide = Wide::Low;
    k.named = Named::Off;
    k.level = 9;
    std::string error;
    EXPECT_EQ(ReadJson(c.json, k, error), *c.error == '\0');
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(k.small, c.small);
    EXPECT_EQ(k.wide, c.wide);
    EXPECT_EQ(k.named, c.named);
    EXPECT_EQ(k.level, std::string_view(c.json).find("\"level\":null") != std::string_view::npos ? 2 : 9);
  }

  Kinds k;
  k.maybe = Small::Big;
  k.list = {Wide::Low, Wide::High};
  EXPECT_EQ(WriteJson(k),
            R"({"level":2,"title":"base","small":200,"wide":5000000000,"named":3,"maybe":200,"list":[-5,5000000000]})");
  Kinds back;
  std::string error;
  ASSERT_TRUE(ReadJson(WriteJson(k), back, error)) << error;
  EXPECT_EQ(back.maybe, Small::Big);
  EXPECT_EQ(back.list, k.list);
}

TEST(RecordMembers, RecordsThatCannotBeMadeAreReadAndWrittenMemberByMember) {
  Square square;
  Shape& shape = square;
  std::string error;
  // Without a new record of its own, a null gives the member type's zero.
  ASSERT_TRUE(ReadJson(R"({"size":7,"wide":null,"color":"red"})", shape, error)) << error;
  EXPECT_EQ(square.size, 7);
  EXPECT_EQ(square.wide, Wide{});
  EXPECT_EQ(square.color, "");  // not a member of the record read
  EXPECT_EQ(ToJson(shape).dump(), R"({"size":7,"wide":0})");
  EXPECT_EQ(VorlRecordOps(static_cast<const Shape*>(nullptr)).make, nullptr);

  ASSERT_TRUE(ReadJson(R"({"size":3,"wide":-5,"color":"blue"})", square, error)) << error;
  EXPECT_EQ(ToJson(square).dump(), R"({"size":3,"wide":-5,"color":"blue"})");
  auto made = VorlRecordOps(static_cast<const Square*>(nullptr)).make();
  EXPECT_EQ(static_cast<Square*>(made.get())->size, 4);

  Pinned pinned(5);
  ASSERT_TRUE(ReadJson(R"({"name":"x","value":null})", pinned, error)) << error;
  EXPECT_EQ(pinned.value, 0);
  EXPECT_EQ(pinned.name, "x");
  EXPECT_EQ(ToJson(pinned).dump(), R"({"value":0,"name":"x"})");
}

}  // namespace
