/*
 * Covers four pieces that decide what the web front lets in and hands out: the check of a
 * request's host and token, the list of host names it compares with, the token generator and the
 * lookup of media by name. The request tests put a token and the list from served_host_names into
 * access_rules and compare the verdicts, so a change in how that list is written shows in them
 * too. The media test works on real folders under the system's temporary directory. No server is
 * started.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "front/access_token.hpp"
#include "front/content_media.hpp"
#include "front/request_check.hpp"

namespace {

using front::access_verdict;

TEST(request_check, admits_only_the_token_on_a_served_host_name) {
  front::access_rules rules{"0123456789abcdef0123456789abcdef", front::served_host_names("127.0.0.1", 8765)};
  struct case_ {
    const char* host;
    const char* token;
    access_verdict verdict;
  };
  // The wrong tokens differ by the case of the last letter, by one character less and by one more,
  // so the token has to match exactly, while LOCALHOST shows that case does not count in the host.
  // The port is part of the name: 9999 or no port at all is foreign.
  for (auto& c : std::vector<case_>{
           {"127.0.0.1:8765", "0123456789abcdef0123456789abcdef", access_verdict::allowed},
           {"localhost:8765", "0123456789abcdef0123456789abcdef", access_verdict::allowed},
           {"LOCALHOST:8765", "0123456789abcdef0123456789abcdef", access_verdict::allowed},
           {"127.0.0.1:8765", "", access_verdict::missing_token},
           {"127.0.0.1:8765", "0123456789abcdef0123456789abcdeF", access_verdict::wrong_token},
           {"127.0.0.1:8765", "0123456789abcdef0123456789abcde", access_verdict::wrong_token},
           {"127.0.0.1:8765", "0123456789abcdef0123456789abcdef0", access_verdict::wrong_token},
           // A page of another site that reached us through a name it controls (DNS rebinding).
           {"evil.example:8765", "0123456789abcdef0123456789abcdef", access_verdict::foreign_host},
           {"127.0.0.1:9999", "0123456789abcdef0123456789abcdef", access_verdict::foreign_host},
           {"127.0.0.1", "0123456789abcdef0123456789abcdef", access_verdict::foreign_host},
           {"", "0123456789abcdef0123456789abcdef", access_verdict::foreign_host},
       }) {
    EXPECT_EQ(front::check_request(rules, c.host, c.token), c.verdict) << c.host << " / " << c.token;
  }
}

TEST(request_check, an_empty_server_token_admits_nobody) {
  front::access_rules rules{"", front::served_host_names("127.0.0.1", 1)};
  // Two empty strings are equal, so comparing the tokens alone would admit this request.
  EXPECT_NE(front::check_request(rules, "127.0.0.1:1", ""), access_verdict::allowed);
  EXPECT_NE(front::check_request(rules, "127.0.0.1:1", "x"), access_verdict::allowed);
}

TEST(request_check, another_address_is_served_under_its_own_name_only) {
  EXPECT_EQ(front::served_host_names("192.168.1.20", 80), std::vector<std::string>{"192.168.1.20:80"});
  // The brackets keep the colons of an IPv6 address apart from the one before the port.
  EXPECT_EQ(front::served_host_names("fe80::1", 80), std::vector<std::string>{"[fe80::1]:80"});
}

TEST(access_token, is_128_random_bits_in_hex) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    auto token = front::make_access_token();
    // 32 hex digits of 4 bits each make the 128 bits.
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST(content_media, names_cannot_leave_their_folder) {
  for (const char* name : {"seal", "a-b_C9"}) EXPECT_TRUE(front::is_media_name(name)) << name;
  for (const std::string name : {"", "../settings", "a/b", "a.b", "a b", "名"}) {
    EXPECT_FALSE(front::is_media_name(name)) << name;
  }
  // Every letter here is allowed, so only the length can refuse the name.
  EXPECT_FALSE(front::is_media_name(std::string(65, 'a')));
  // The explicit length keeps the zero byte and the x; without it the string would end at "nul",
  // which is made of allowed letters.
  EXPECT_FALSE(front::is_media_name(std::string("nul\0x", 5)));
}

// The pack's own files come first; what the build made fills in what the pack lacks.
TEST(content_media, finds_pictures_and_sounds_in_the_pack_then_in_the_built_media) {
  auto root = std::filesystem::temp_directory_path() / ("lifesim_media_" + std::to_string(::getpid()));
  auto pack = root / "pack";
  auto built = root / "built";
  std::filesystem::create_directories(pack / "pictures");
  std::filesystem::create_directories(pack / "sounds");
  std::filesystem::create_directories(built / "sounds");
  std::ofstream(pack / "pictures" / "seal.png") << "png";
  std::ofstream(pack / "sounds" / "chime.wav") << "wav";
  // Lies in the pack but outside pictures, just where the name ../settings would lead.
  std::ofstream(pack / "settings.png") << "secret";
  std::ofstream(built / "sounds" / "chime.ogg") << "built chime";
  std::ofstream(built / "sounds" / "music.ogg") << "built music";
  front::media_folders folders = {pack, built};

  auto picture = front::find_picture(folders, "seal");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->bytes, "png");
  EXPECT_EQ(picture->content_type, "image/png");
  // Both folders hold a chime, so the type tells which was taken: wav is the pack's, ogg the built
  // one.
  auto chime = front::find_sound(folders, "chime");
  ASSERT_TRUE(chime);
  EXPECT_EQ(chime->content_type, "audio/wav");
  auto music = front::find_sound(folders, "music");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->content_type, "audio/ogg");
  EXPECT_EQ(music->bytes, "built music");
  EXPECT_EQ(front::sound_names(folders), (std::vector<std::string>{"chime", "music"}));
  EXPECT_EQ(front::picture_names(folders), std::vector<std::string>{"seal"});
  EXPECT_FALSE(front::find_picture(folders, "missing"));
  EXPECT_FALSE(front::find_picture(folders, "../settings"));
  std::filesystem::remove_all(root);
}

}  // namespace
