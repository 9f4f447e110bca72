/*
 * Covers the layers that turn a JSON text into the characters kept in a save: des_cbc enciphers
 * bytes under a key and an initial block, base64 writes bytes as characters, and mi_class joins
 * the two with values from the engine settings. The lower layers are tested with fixed keys and no
 * settings, while the mi_class tests need the fixture because Encode and Decode depend on KEY_64
 * and IV_64. Text that is not Base64 gives an empty result; a broken cipher, deciphered bytes that
 * are not UTF-8 and an unusable key throw save_error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/settings.hpp"
#include "persistence/base64.hpp"
#include "persistence/des_cbc.hpp"
#include "persistence/mi_class.hpp"
#include "persistence/save_error.hpp"
#include "save_folder_fixture.hpp"

namespace {

using bytes = std::vector<std::uint8_t>;

bytes bytes_of(const std::string& text) { return bytes(text.begin(), text.end()); }

TEST(base64, encodes_and_decodes_the_standard_vectors) {
  // The lengths cover each ending: one byte left over gives two equals signs, two give one, and a
  // multiple of three gives none. The last row produces + and /, the two characters in which the
  // standard alphabet differs from the URL one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
      {"\xFB\xFF\xBF", "+/+/"},
  };
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(game::base64::encode(bytes_of(plain)), text);
    EXPECT_EQ(game::base64::decode(text), bytes_of(plain)) << text;
  }
}

TEST(base64, refuses_text_that_encode_would_not_write) {
  // The rows break the length, the alphabet, the place of the equals signs, or the unused bits.
  // Zh== would yield the same single byte as Zg== but has a nonzero unused bit, so accepting it
  // would allow two spellings of one value.
  for (const char* text : {"Zg=", "Zm9", "Zm9v\n", "Zm 9", "Zm9!", "Z===", "====", "Zg==Zg==", "=Zg=", "Zh==", "Zm9=",
                           "Zm-_"}) {
    EXPECT_EQ(game::base64::decode(text), std::nullopt) << text;
  }
}

TEST(des_cbc, matches_the_published_cbc_vector) {
  // The CBC example of FIPS 81: proves the cipher is plain standard DES-CBC.
  const game::des_cbc::block key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  const game::des_cbc::block iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
  const bytes expected = {0xE5, 0xC7, 0xCD, 0xDE, 0x87, 0x2B, 0xF2, 0x7C, 0x43, 0xE9, 0x34, 0x00,
                          0x8C, 0x38, 0x9C, 0x0F, 0x68, 0x37, 0x88, 0x49, 0x9A, 0x7C, 0x05, 0xF6};
  const bytes plain = bytes_of("Now is the time for all ");

  bytes cipher = game::des_cbc::encrypt(key, iv, plain);
  // The 24 plain bytes are three full blocks, so padding adds a fourth and makes 32. The published
  // example has no padding, so just the first 24 bytes are compared; in CBC a later block cannot
  // change an earlier one.
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(bytes(cipher.begin(), cipher.begin() + 24), expected);
  EXPECT_EQ(game::des_cbc::decrypt(key, iv, cipher), plain);
}

TEST(des_cbc, pads_to_the_next_block_and_a_whole_block_after_a_full_one) {
  const game::des_cbc::block key = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  for (std::size_t length : {0u, 1u, 7u, 8u, 15u, 16u}) {
    bytes plain(length, 'x');
    bytes cipher = game::des_cbc::encrypt(key, key, plain);
    // Runs from 1 to 8 and is never 0: length 7 gives 1 and length 8 gives 8. The last byte
    // therefore tells in every case how many bytes to strip.
    std::size_t padding = 8 - length % 8;
    EXPECT_EQ(cipher.size(), 8 * (length / 8 + 1)) << length;
    // Enciphering the padded bytes by hand gives the same blocks, so the padding is PKCS#7.
    bytes padded = plain;
    padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));
    // encrypt pads this input once more, which makes by_hand one block longer than cipher, so only
    // the front they share is compared.
    bytes by_hand = game::des_cbc::encrypt(key, key, padded);
    EXPECT_EQ(bytes(by_hand.begin(), by_hand.begin() + static_cast<std::ptrdiff_t>(cipher.size())), cipher) << length;
  }
}

TEST(des_cbc, refuses_a_cipher_of_broken_blocks_or_padding) {
  const game::des_cbc::block key = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  const game::des_cbc::block other = {'h', 'g', 'f', 'e', 'd', 'c', 'b', 'a'};
  bytes cipher = game::des_cbc::encrypt(key, key, bytes_of("{\"soul_fragment\":100}"));
  // encrypt writes at least one block even for an empty text, so an empty cipher cannot be one of
  // its results.
  EXPECT_THROW(game::des_cbc::decrypt(key, key, bytes{}), game::save_error);
  EXPECT_THROW(game::des_cbc::decrypt(key, key, bytes(cipher.begin(), cipher.end() - 1)), game::save_error);
  // The wrong key shows only in the padding it leaves. That depends on the exact keys and text
  // used here; other values could by chance end in a valid padding, so changing them may change
  // the outcome.
  EXPECT_THROW(game::des_cbc::decrypt(other, other, cipher), game::save_error);
  // Eight zero bytes decipher to noise, whose last byte is not a padding of 1 to 8 of itself.
  EXPECT_THROW(game::des_cbc::decrypt(key, key, bytes(8, 0)), game::save_error);
}

TEST(des_cbc, a_long_cipher_deciphers_to_the_same_bytes_in_pieces_on_several_threads) {
  const game::des_cbc::block key = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  const game::des_cbc::block iv = {'1', '2', '3', '4', '5', '6', '7', '8'};
  const game::des_cbc::block other = {'h', 'g', 'f', 'e', 'd', 'c', 'b', 'a'};
  constexpr std::size_t piece = game::des_cbc::least_bytes_a_thread;
  // Lengths about the bounds where one more thread takes a share, and ones that cut no piece at a
  // whole number of blocks.
  for (std::size_t length : {piece - 9, 2 * piece - 1, 2 * piece, 3 * piece + 5, 4 * piece + 25, 9 * piece + 7}) {
    bytes plain(length);
    // The bytes vary with their position, so a piece put in the wrong place is noticed; with one
    // repeated byte, two swapped pieces would look right.
    for (std::size_t i = 0; i < length; ++i) plain.at(i) = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    // Enciphering needs the result of the block before, whereas deciphering a block needs just two
    // cipher blocks that are already at hand. That is why only decrypt can share its work among
    // threads.
    const bytes cipher = game::des_cbc::encrypt(key, iv, plain);
    // The count is a request that may exceed the work there is: 7 threads are also asked for when
    // the text is shorter than one piece.
    for (unsigned threads : {1u, 2u, 3u, 4u, 7u}) {
      EXPECT_EQ(game::des_cbc::decrypt(key, iv, cipher, threads), plain) << length << " bytes on " << threads;
    }
    // The padding error has to reach the caller from a call that asks for several threads too.
    EXPECT_THROW(game::des_cbc::decrypt(other, other, cipher, 4), game::save_error) << length;
  }
}

TEST(des_cbc, refuses_a_weak_key) {
  // One of the few DES keys under which enciphering twice gives back the plain bytes.
  const game::des_cbc::block weak = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
  EXPECT_THROW(game::des_cbc::encrypt(weak, weak, bytes_of("{}")), game::save_error);
}

class mi_class_test : public save_folder_fixture {};

TEST_F(mi_class_test, round_trips_chinese_text_with_the_shipped_key) {
  const std::string text = "{\"player_name\":\"李逍遥\",\"soul_fragment\":100}";
  std::string encoded = game::mi_class::Encode(text);
  // Padding makes the cipher 8 * (size / 8 + 1) bytes long, and Base64 writes 4 characters for
  // each started group of 3. A 16-byte text gives 24 bytes and so 32 characters; the size counts
  // UTF-8 bytes, not characters.
  EXPECT_EQ(encoded.size(), 4 * ((8 * (text.size() / 8 + 1) + 2) / 3));
  EXPECT_EQ(game::mi_class::Decode(encoded), text);
}

TEST_F(mi_class_test, a_text_given_in_pieces_encodes_as_its_whole) {
  std::string text;
  // The characters of several bytes make some cuts fall inside a character, so an encoder must
  // treat its pieces as bytes and not check each one as text.
  for (int i = 0; i < 40; ++i) text += "{\"名\":\"云游" + std::to_string(i) + "\"},";
  const std::string whole = game::mi_class::Encode(text);
  const auto pieces_of = [&text](std::size_t length) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size(); at += length) pieces.push_back(text.substr(at, length));
    return pieces;
  };
  // Pieces shorter, as long as and longer than the group the cipher and Base64 share (24 bytes).
  for (const std::size_t length : {1u, 7u, 23u, 24u, 25u, 64u, 5000u}) {
    // An encoder carries its state from one add to the next until finish, so each length starts
    // with a new one.
    game::mi_class::encoder encoded;
    for (const std::string& piece : pieces_of(length)) encoded.add(piece);
    EXPECT_EQ(encoded.finish(), whole) << length;
    // The other way in: the caller's function pushes its pieces into a sink. The loop copies each
    // piece so that it can be moved into the sink.
    const std::string beside = game::mi_class::encode_while_written([&](const game::mi_class::piece_sink& sink) {
      for (std::string piece : pieces_of(length)) sink(std::move(piece));
    });
    EXPECT_EQ(beside, whole) << length;
  }
  // An empty piece must neither pad early nor disturb the bytes already taken in, wherever it
  // comes.
  game::mi_class::encoder with_empty_pieces;
  for (const std::string_view piece : {std::string_view{}, std::string_view(text), std::string_view{}}) with_empty_pieces.add(piece);
  EXPECT_EQ(with_empty_pieces.finish(), whole);
  // A writer that pushes nothing still gives the encoding of the empty text, which is one block of
  // padding and not an empty string.
  EXPECT_EQ(game::mi_class::encode_while_written([](const game::mi_class::piece_sink&) {}), game::mi_class::Encode(""));
}

TEST_F(mi_class_test, a_writer_that_fails_beside_its_cipher_fails_the_encoding) {
  const auto failing = [](const game::mi_class::piece_sink& sink) {
    // One piece goes in before the throw, so the failure comes when encoding may already have
    // begun; the call must still end, with the writer's own exception.
    sink(std::string(100, 'x'));
    throw std::runtime_error("the writer failed");
  };
  EXPECT_THROW(game::mi_class::encode_while_written(failing), std::runtime_error);
}

TEST_F(mi_class_test, decode_drops_a_leading_byte_order_mark) {
  // Without this a JSON reader would meet three stray bytes before the opening brace.
  EXPECT_EQ(game::mi_class::Decode(game::mi_class::Encode("\xEF\xBB\xBF{}")), "{}");
}

TEST_F(mi_class_test, decode_gives_nothing_for_text_that_is_not_base64) {
  // An empty result and no exception; the base_save tests show that loading a file with such a
  // text still ends in a save_error.
  EXPECT_EQ(game::mi_class::Decode("not base64!"), std::nullopt);
}

TEST_F(mi_class_test, decode_refuses_a_cipher_that_deciphers_to_something_other_than_utf8) {
  // The same eight characters go into both settings below, so what is enciphered here directly is
  // what Decode deciphers. Going through des_cbc allows plain bytes that are no valid text.
  const game::des_cbc::block key = {'T', 'e', 's', 't', 'K', 'e', 'y', '1'};
  engine::settings::set("KEY_64", "TestKey1");
  engine::settings::set("IV_64", "TestKey1");
  const std::vector<bytes> not_utf8 = {
      {'{', 0xC3, 0x28, '}'},  // a lead byte without its continuation
      {0xC0, 0xAF},            // an overlong "/"
      {0xED, 0xA0, 0x80},      // a surrogate half
      {0xF4, 0x90, 0x80, 0x80},  // above U+10FFFF
      {'"', 0xE4, 0xB8},       // cut in the middle of a character
      {0xFF},
  };
  for (const bytes& plain : not_utf8) {
    std::string cipher = game::base64::encode(game::des_cbc::encrypt(key, key, plain));
    EXPECT_THROW(game::mi_class::Decode(cipher), game::save_error) << cipher;
  }
  // A valid character of four bytes has to pass, so the check may not simply refuse long
  // sequences.
  const bytes four_byte_character = {0xF0, 0x9F, 0x80, 0x84};
  EXPECT_EQ(game::mi_class::Decode(game::base64::encode(game::des_cbc::encrypt(key, key, four_byte_character))),
            "\xF0\x9F\x80\x84");
}

TEST_F(mi_class_test, a_key_setting_that_is_missing_or_not_eight_ascii_characters_fails_without_showing_it) {
  // The first two values are one character too short and one too long. The last is eight bytes in
  // UTF-8, 3 + 3 + 1 + 1, but only four characters, so a check of the byte length alone would
  // accept it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"KEY_64", "seven77"}, {"KEY_64", "nine99999"}, {"IV_64", ""}, {"IV_64", "密钥12"},
  };
  for (const auto& [name, value] : cases) {
    // Each row spoils one setting, so the one spoiled before must be restored first, or the
    // message could name the wrong setting.
    reload_settings();
    engine::settings::set(name, value);
    try {
      game::mi_class::Encode("{}");
      ADD_FAILURE() << name << " = " << value << " was accepted";
    } catch (const game::save_error& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(name));
      // Every string contains the empty one, so the check below can only be made for a value that
      // has characters.
      if (!value.empty()) {
        EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr(value)));
      }
    }
  }
  engine::settings::clear();
  EXPECT_THROW(game::mi_class::Encode("{}"), game::save_error);
}

}  // namespace
