/*
 * Checks that XmlReader::RootChildren lists the elements directly under a named root with their
 * inner text, and gives nothing for malformed text or another root.
 */
#include "platform/XmlReader.h"

#include <gtest/gtest.h>

namespace {

using platform::XmlReader;

TEST(XmlReader, RootChildrenWithTheirInnerText) {
  const auto children = XmlReader::RootChildren(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ROOT>\n  <a>x</a>\n  <!-- note -->\n"
      "  <b>y <i>z</i></b>\n  <c><![CDATA[1 < 2]]> &amp; 3</c>\n  <d/>\n</ROOT>",
      "ROOT");
  ASSERT_TRUE(children);
  // The comment and the whitespace between elements do not count as children.
  ASSERT_EQ(children->size(), 4u);
  EXPECT_EQ((*children)[0].name, "a");
  EXPECT_EQ((*children)[0].innerText, "x");
  // Text of nested elements is joined in: "y " and "z".
  EXPECT_EQ((*children)[1].innerText, "y z");
  EXPECT_EQ((*children)[2].innerText, "1 < 2 & 3");
  EXPECT_EQ((*children)[3].innerText, "");
}

TEST(XmlReader, MalformedTextOrOtherRootGivesNothing) {
  EXPECT_FALSE(XmlReader::RootChildren("<ROOT><a>x</ROOT>", "ROOT"));
  EXPECT_FALSE(XmlReader::RootChildren("", "ROOT"));
  EXPECT_FALSE(XmlReader::RootChildren("<OTHER><a>x</a></OTHER>", "ROOT"));
}

}  // namespace
