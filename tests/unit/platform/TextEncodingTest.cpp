/*
 * Checks TextEncoding::ToUtf8 on GBK bytes, empty text, a cut-off character and an unknown
 * encoding name.
 */
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

using platform::TextEncoding;

TEST(TextEncoding, GbkBecomesUtf8) {
  // "中文,1" in GBK.
  EXPECT_EQ(TextEncoding::ToUtf8("\xD6\xD0\xCE\xC4,1\r\n", "GBK"), "中文,1\r\n");
  EXPECT_EQ(TextEncoding::ToUtf8("", "GBK"), "");
}

TEST(TextEncoding, InvalidBytesOrUnknownEncodingGiveNothing) {
  // 0xD6 opens a two-byte GBK character, and its second byte is absent.
  EXPECT_EQ(TextEncoding::ToUtf8("\xD6", "GBK"), std::nullopt);
  EXPECT_EQ(TextEncoding::ToUtf8("abc", "no-such-encoding"), std::nullopt);
}

}  // namespace
