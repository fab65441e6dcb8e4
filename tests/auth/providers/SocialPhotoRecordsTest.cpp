#include <gtest/gtest.h>

#include <ctime>

#include "auth/providers/FacebookSocialNetwork.h"
#include "auth/providers/SocialAge.h"
#include "auth/providers/SocialPhotoRecords.h"
#include "auth/providers/VkontakteSocialNetwork.h"

namespace {

using namespace Merovint::Socnet;

std::string Link(const Vorl::Photo& photo, uint32_t size) { return photo.GetPhotoLinkBySize(size).value_or("<none>"); }

TEST(SocialPhotoRecordsTest, FacebookRowsTakeTheFirstFittingImage) {
  FacebookPhoto photo;
  ASSERT_TRUE([&] {
    std::string error;
    return ReadFacebookPhoto(R"({"id":"p","images":[{"width":720,"height":960,"source":"a"},
                                {"width":480,"height":640,"source":"b"},{"width":130,"height":173,"source":"c"}],
                                "extra":1})", photo, error);
  }());
  const Vorl::Photo converted = ToPhoto(photo);
  ASSERT_EQ(converted.photoData.size(), 3u);
  EXPECT_EQ(converted.photoData[0].size, 130u);
  EXPECT_EQ(converted.photoData[1].size, 480u);
  EXPECT_EQ(converted.photoData[2].size, 960u);
  struct Ask {
    uint32_t size;
    const char* link;
  };
  for (Ask ask : {Ask{100, "c"}, Ask{200, "b"}, Ask{320, "b"}, Ask{480, "a"}, Ask{960, "a"}, Ask{2000, "a"}})
    EXPECT_EQ(Link(converted, ask.size), ask.link) << ask.size;

  for (auto [w, h] : {std::pair{225u, 300u}, std::pair{300u, 225u}}) {
    const Vorl::Photo one = ToPhoto(FacebookPhoto{"q", std::vector<FacebookPhotoLink>{{w, h, "s"}}});
    ASSERT_EQ(one.photoData.size(), 1u);
    EXPECT_EQ(one.photoData[0].size, 225u);
  }
  EXPECT_TRUE(ToPhoto(FacebookPhoto{"r", std::nullopt}).photoData.empty());
}

TEST(SocialPhotoRecordsTest, OdnoklassnikiAndVkConversions) {
  OdnoklassnikiPhoto ok;
  ok.id = "o";
  ok.pic640x480 = "m";
  ok.pic240min = "unused";
  const Vorl::Photo okPhoto = ToPhoto(ok);
  ASSERT_EQ(okPhoto.photoData.size(), 1u);
  EXPECT_EQ(okPhoto.photoData[0].size, 480u);
  EXPECT_EQ(Link(okPhoto, 1), "m");
  EXPECT_EQ(Link(okPhoto, 5000), "m");
  ok.pic128x128 = "";  // an empty text still counts as present
  EXPECT_EQ(ToPhoto(ok).photoData.size(), 2u);

  std::vector<VkontaktePhoto> vk;
  std::string error;
  ASSERT_TRUE(ReadVkontaktePhotos(R"([{"id":77,"sizes":[{"type":"x","url":"x"},{"type":"m","url":"m"},
                                     {"type":"w","url":"w"},{"type":"s","url":"s"},{"type":"o","url":"o"}]}])",
                                  vk, error))
      << error;
  const Vorl::Photo vkPhoto = ToPhoto(vk.at(0));
  EXPECT_EQ(vkPhoto.id, "77");
  ASSERT_EQ(vkPhoto.photoData.size(), 3u);
  EXPECT_EQ(vkPhoto.photoData[0].size, 604u);
  EXPECT_EQ(vkPhoto.photoData[2].size, 75u);
  EXPECT_EQ(Link(vkPhoto, 100), "x");
  EXPECT_EQ(Link(vkPhoto, 700), "s");
  EXPECT_FALSE(Vorl::Photo("empty").GetPhotoLinkBySize(10));
}

TEST(SocialPhotoRecordsTest, AgesFromTheNetworksDates) {
  std::tm noon{};
  noon.tm_year = 2024 - 1900;
  noon.tm_mon = 4;  // 17 May 2024, local noon
  noon.tm_mday = 17;
  noon.tm_hour = 12;
  const std::time_t now = std::mktime(&noon);
  struct Case {
    const char* text;
    char separator;
    int y, m, d;
    int32_t age;
  };
  for (const Case& c : {Case{"5/17/1990", '/', 2, 0, 1, 34}, Case{"11/17/1990", '/', 2, 0, 1, 33},
                        Case{"12/31", '/', 2, 0, 1, 0}, Case{"", '/', 2, 0, 1, 0}, Case{"17.5.1990", '.', 2, 1, 0, 34},
                        Case{"17.5", '.', 2, 1, 0, 0}, Case{"31.2.1990", '.', 2, 1, 0, 0}})
    EXPECT_EQ(AgeFromDate(c.text, c.separator, c.y, c.m, c.d, now), c.age) << c.text;
  EXPECT_EQ(FacebookSocialNetwork::ConvertGenderName("custom"), Gender::Unknown);
  EXPECT_EQ(VkontakteSocialNetwork::ConvertGenderId(2), Gender::Male);
  EXPECT_EQ(VkontakteSocialNetwork::ConvertGenderId(0), Gender::Unknown);
}

}  // namespace
