/*
 * Gives links and XML as they might arrive from outside to the helpers that judge them, and checks
 * what is accepted, refused, encoded or left empty.
 */
#include "platform/Url.h"
#include "platform/Xml.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Url, OnlyWebAndMailLinksMayBeOpened) {
    // The scheme is matched whatever its case, and characters that mean something to a shell don't
    // make a link unfit.
    for (const char* url : {"https://a.example/?x=$(y)", "HTTP://a.example", "mailto:a@b.example?subject=x"}) {
        EXPECT_TRUE(isOpenableUrl(url)) << url;
    }
    // Besides other schemes, a link without a host is refused, and so is white space before,
    // inside or after it.
    for (const char* url : {"", "https://", "https:///etc", "file:///etc/passwd", "javascript:x", "--help",
                            " https://a.example", "https://a.example/a b", "https://a.example/\n"}) {
        EXPECT_FALSE(isOpenableUrl(url)) << url;
    }
    EXPECT_FALSE(isWebUrl("mailto:a@b.example"));
    EXPECT_EQ(percentEncoded("A&b c\n~é"), "A%26b%20c%0A~%C3%A9");
}

TEST(Xml, GivesAttributesByNameAndNothingForWhatIsMissing) {
    const Result<XmlElement> root = parseXml("<?xml version='1.0'?><any>text<New id='1&amp;2'/><New id='3'/></any>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->child("New").attribute("id"), "1&2");
    // A missing child can itself be asked for children and attributes, so a chain of lookups needs
    // no check at each link.
    EXPECT_EQ(root->child("Old").child("Older").attribute("id"), "");
}

TEST(Xml, RefusesWhatIsMalformedHugeOrDeep) {
    std::string deep;
    // The nesting is well formed, so its depth is the one ground for refusing it.
    for (int level = 0; level < 5000; ++level) {
        deep = "<a>" + deep + "</a>";
    }
    // The spaces alone reach the cap, and the two tags take the document seven bytes past it.
    const std::string huge = "<a>" + std::string(kMaxXmlBytes, ' ') + "</a>";
    for (const std::string& document : {std::string(), std::string("words"), std::string("<a><b></a>"), deep, huge}) {
        EXPECT_FALSE(parseXml(document)) << document.substr(0, 20);
    }
}

} // namespace
} // namespace qm
