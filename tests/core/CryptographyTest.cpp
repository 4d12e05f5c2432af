/*
 * Checks that text survives encryption and decryption, and that damaged text gives nullopt instead
 * of rubbish.
 */
#include "core/Cryptography.h"

#include <gtest/gtest.h>

namespace {

using Cryptography::DecryptAES256;
using Cryptography::EncryptAES256;

TEST(CryptographyTest, DecryptsWhatItEncrypts) {
  // Covers an empty text, one shorter than a block, one of exactly 16 bytes and one of several
  // blocks with multibyte letters.
  for (const std::string plain : {"", "a", "sixteen bytes ..", "1,베단,\"a,b\"\r\n and two more blocks"}) {
    EXPECT_EQ(DecryptAES256(*EncryptAES256(plain)), plain);
    EXPECT_EQ(DecryptAES256(*EncryptAES256(plain) + "\r\n"), plain);
  }
  // A lone 0xFF is not valid UTF-8 and comes back as the replacement character.
  EXPECT_EQ(DecryptAES256(*EncryptAES256("a\xFF")), "a\uFFFD");
}

TEST(CryptographyTest, DamagedTextGivesNothing) {
  const std::string good = *EncryptAES256("a text that fills more than two blocks");
  const std::string damaged[] = {
      "",
      "=",
      "====",
      "!" + good.substr(1),
      "=" + good.substr(1),
      good.substr(0, good.size() - 1),
      good.substr(0, good.size() - 4),
  };
  for (const std::string& text : damaged) EXPECT_EQ(DecryptAES256(text), std::nullopt) << text;
}

}  // namespace
