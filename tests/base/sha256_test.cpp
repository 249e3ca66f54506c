/*
 * Checks SHA-256 against published digests, once through the single call and once through an
 * object fed piece by piece.
 */
#include "base/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(Sha256, PublishedTestVectors) {
  struct Case {
    std::string input;
    const char* digest;
  };
  // The inputs are 0, 3, 56 and 112 bytes long. At 56 the padding byte and the 8-byte length no
  // longer fit into the 64-byte block, so a second one is needed.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlm"
       "nopqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
  };
  for (const Case& c : cases) EXPECT_EQ(base::sha256_hex(c.input), c.digest) << c.input;
}

TEST(Sha256, MillionLettersInUnevenPieces) {
  base::Sha256 sha;
  // 997 is 15 blocks of 64 and 37 bytes more, so pieces end inside blocks; the last piece is 9
  // bytes.
  const std::string piece(997, 'a');
  std::size_t left = 1000000;
  while (left > 0) {
    const std::size_t n = std::min(left, piece.size());
    sha.add(std::string_view(piece).substr(0, n));
    left -= n;
  }
  EXPECT_EQ(sha.hex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
