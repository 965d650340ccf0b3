/*
 * Puts a script named xdg-open first on the PATH, opens a link, and reads back the arguments the
 * script was handed.
 */
#include "platform/desktop/DesktopLinks.h"
#include "support/VirtualScreen.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

TEST(DesktopLinks, TheOpenerGetsTheLinkAsOneArgumentThatNoShellHasRead) {
    const TempFolder folder;
    // The awaited file appears only by the rename, so it is never read half written.
    const auto opener = folder.write("xdg-open", R"(#!/bin/sh
        printf '%s\n' "$@" >"$0.part" && mv "$0.part" "$0.arguments")");
    permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", (folder.path().string() + ":" + getenv("PATH")).c_str(), 1);

    const std::string link = "https://a.example/?a=$(id)&b='`id`';c=*";
    DesktopLinks().open(link);
    ASSERT_TRUE(eventually([&] { return exists(folder / "xdg-open.arguments"); }));
    EXPECT_EQ(contentOf(folder / "xdg-open.arguments"), link + "\n");
}

} // namespace
} // namespace qm::test
