/*
 * Bakes a small bundle against translation catalogues and checks what reaches the bundle, which
 * gaps are complained of and what a refresh writes back. The fixture lays out a drawing, a list of
 * texts and one German catalogue; the tests then bake or refresh that same folder, changing files
 * in between.
 */
#include "Bakery.h"

namespace qm::bake {
namespace {

using testing::HasSubstr;
using testing::Not;

class Catalogues : public Bakery {
protected:
    Catalogues() {
        draw("Shop/A.svg", R"(<text data-box="90 20" data-note="a verb">Pay {coins} "coins"</text>
            <text data-box="9 9" data-literal="">Quillmark</text><text data-box="9 9">{n} / 3</text>)");
        write("Shop/texts.xml",
              R"(<texts><text id="piece" context="chess">King</text><text id="man">King</text></texts>)");
        // Two entries share the msgid King and are told apart by context alone. The second is
        // marked fuzzy, and Gone is used by no text.
        write("translations/german.po", R"(# Informal.
msgid "Pay {coins} \"coins\""
msgstr "Zahle "
"{coins}"

msgctxt "chess"
msgid "King"
msgstr "König"
#, fuzzy
msgid "King"
msgstr "Kaiser"

msgid "Gone"
msgstr "Fort"
)");
    }

    std::string refresh() {
        Problems problems;
        writeCatalogues({folder / "Shop"}, workshop, problems);
        return problems.report();
    }

    std::string german() const { return test::contentOf(folder / "translations/german.po"); }
};

TEST_F(Catalogues, ABundleIsGivenTheEntriesItUses) {
    bundle = baked();
    EXPECT_EQ(bundle->translate("Pay {coins} \"coins\"", "", Language::German), "Zahle {coins}");
    EXPECT_EQ(bundle->text("piece", Language::German), "König");
    // A fuzzy entry counts as untranslated, so the source text is returned.
    EXPECT_EQ(bundle->text("man", Language::German), "King");
    EXPECT_EQ(bundle->text("piece", Language::Greek), "King");
    EXPECT_EQ(bundle->translate("Gone", "", Language::German), "Gone");

    // The bundle's own catalogue supplies the entry that is only fuzzy in the shared one.
    write("Shop/translations/german.po", "msgid \"King\"\nmsgstr \"Fürst\"");
    EXPECT_EQ(baked()->text("man", Language::German), "Fürst");
}

TEST_F(Catalogues, GapsAndChangedPlaceholdersFailTheBuild) {
    // German is missing between french and greek because its catalogue does translate this text.
    EXPECT_THAT(bake(true), HasSubstr("\"coins\"\" is not translated into arabic, french, greek,"));
    write("translations/greek.po", "\nmsgid \"Pay {coins} \\\"coins\\\"\"\nmsgstr \"{κέρματα}\"");
    EXPECT_THAT(bake(), HasSubstr("greek.po:3: error: the placeholders differ"));
}

TEST_F(Catalogues, RefreshingKeepsTranslationsAndDropsWhatIsGone) {
    ASSERT_EQ(refresh(), "");
    EXPECT_THAT(german(), testing::EndsWith(R"(
# Informal.
#. a verb
#. Shop/A, box 90x20, size 16
msgid "Pay {coins} \"coins\""
msgstr "Zahle {coins}"

#. Shop/texts.xml, piece
msgctxt "chess"
msgid "King"
msgstr "König"

#. Shop/texts.xml, man
#, fuzzy
msgid "King"
msgstr "Kaiser"
)"));
    // Only the German catalogue existed before; the refresh creates the others.
    EXPECT_EQ(filesBelow(folder / "translations", ".po").size(), 20);

    // Texts that vanish because their file is broken are not gone.
    const std::string before = german();
    write("Shop/A.svg", "<svg");
    EXPECT_THAT(refresh(), Not(""));
    EXPECT_EQ(german(), before);
}

} // namespace
} // namespace qm::bake
