/*
 * Walks the game through its screens and popups once per language, and fails for each text that
 * cannot be read whole at a stop. A first run picks the language and keeps what the game saved for
 * it; each journey after that writes a prepared save with that language and launches afresh. A
 * journey is a script in the driver's language with stop lines added, and the stops check the
 * texts and can keep pictures. A local server stands in for downloads, and is changed between
 * journeys where one needs another answer.
 */
#include "drive/Legibility.h"
#include "platform/App.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/Folders.h"
#include "support/LevelTest.h"
#include "support/LocalServer.h"
#include "support/Publisher.h"

#include <cstdlib>
#include <fmt/format.h>

namespace qm {

// GoogleTest finds this by the argument's namespace, so it has to stand in qm beside the type.
// Failures then show the language's word instead of raw bytes.
void PrintTo(const LanguageInfo& language, std::ostream* out) {
    *out << language.word;
}

namespace test {
namespace {

/// The items of a packaged level, as frames of its `Item.svg`. Level 3's frames 21 to 23 show no item of its own.
std::vector<int> itemsOf(int level) {
    // Level 1 gives 24 items and level 2 gives 23. Level 3 runs to 24 too, but without 21 to 23
    // that leaves 21 items.
    const int last = level == 1 ? 24 : level == 2 ? 23 : 24;
    std::vector<int> items;
    for (int item = 1; item <= last; ++item) {
        if (level != 3 || (item < 21 || item > 23)) {
            items.push_back(item);
        }
    }
    return items;
}

/// From the title to the day's missions, and down to the last of them.
const std::string kMissions = R"(tap acieveMc
    wait 1000
    stop missions
    press 700 400
    move 700 100
    release 700 100
    wait 2000
    stop missions scrolled)";

/// The main save's fields for a shelf that holds boxes of these kinds.
Record shelfOf(const std::vector<int>& kinds) {
    // Both lists start with a filler entry, so the first box stands at index 1. Kinds 10 and 3
    // give a filler, 1, 1 in Arr and a filler, 10, 3 in FArr.
    List held{""};
    List shown{""};
    for (const int kind : kinds) {
        held.emplace_back(1);
        shown.emplace_back(kind);
    }
    return {{"Arr", held}, {"FArr", shown}};
}

/// A walk through some screens, from a launch with this main save, or with this game of a packaged level in progress.
/// Its lines are the driver's, `stop NAME` looks at the stage and `include-missions` plays `kMissions`.
struct Journey {
    // The name appears in failure messages and in the pictures' file names.
    std::string name;
    Record save;
    std::string walk;
    // With 0 no game in progress is written, and the field below is ignored.
    int level = 0;
    Record game = {};
};

/// Where the player reaches each text of the game: every screen and popup, in one language.
class Tour : public LevelTest, public testing::WithParamInterface<LanguageInfo> {
protected:
    Tour() {
        connectTo(server, publisher);
        // This level's download starts and then stalls, which holds the loading screen open long
        // enough for the map's journey to see it and the notice of a weak connection.
        server.reply("/quillmark_assets/assets/Kestrel_4.qmb",
                     {.body = std::string(200'000, 'x'), .ending = Reply::Ending::Stalled});
        // The sample level is signed under the name of level 5, which the journey to the rating at
        // a milestone plays to its end.
        server.serve("/quillmark_assets/assets/Kestrel_5.qmb",
                     publisher.sign("Kestrel_5", contentOf(QUILLMARK_BUILD_DIR "/tests/sample/SampleLevel.qmb")));
        server.serve("/quillmark_assets/news/news.xml", "<any><New id='3'/></any>");
        server.serve("/quillmark_assets/news/newsletter_Translated.qmb",
                     publisher.sign("newsletter_Translated", example("newsletter_Translated")));
        server.serve("/promotion_assets/assets/NewReleaseAlert.xml",
                     "<any><Changed id='1'/><NewLink id1='https://games.example/1' id2='https://games.example/2' "
                     "id3='https://games.example/3' id4='https://games.example/4'/>"
                     "<PromoID id1='a' id2='b' id3='c' id4='d'/></any>");
        server.serve("/promotion_assets/assets/NewlyReleased-Land.qmb",
                     publisher.sign("NewlyReleased-Land", example("NewlyReleased-Land")));
        // Pictures are kept only when this variable names a folder. Each language gets a folder of
        // its own in it, so the runs do not overwrite one another's.
        if (const char* const folder = std::getenv("QUILLMARK_TOUR_SHOTS")) {
            shots_ = std::filesystem::path(folder) / std::string(GetParam().word);
            std::filesystem::create_directories(shots_);
        }
    }

    static std::string example(const std::string& name) {
        return contentOf(QUILLMARK_BUILD_DIR "/examples/" + name + ".qmb");
    }

    /// Fails for each text on the stage that a player cannot read whole, and keeps a picture of the stage.
    void look(const std::string& stop) {
        const std::vector<TextFault> faults = textFaults(driver().stage());
        // An expectation, not an assertion: the tour goes on after a fault, so one run reports the
        // faults of all its stops.
        EXPECT_TRUE(faults.empty()) << "in " << GetParam().word << " at " << journey_ << ", " << stop << ":\n"
                                    << describe(faults);
        if (!shots_.empty()) {
            // The number runs on across journeys, so the pictures sort in the order of the tour,
            // as in 007 the title, settings.png.
            shot(shots_ / fmt::format("{:03} {}, {}.png", ++stops_, journey_, stop));
        }
    }

    // Runs a script line by line. Stops and the missions are handled here; everything else,
    // remarks and includes too, goes to the driver as it stands.
    void walk(const std::string& lines) {
        std::istringstream stream(lines);
        for (std::string line; std::getline(stream, line);) {
            // The scripts are indented to suit the code around them. A line of spaces alone
            // becomes empty here and is skipped below.
            line.erase(0, line.find_first_not_of(' '));
            if (line.starts_with("stop ")) {
                look(line.substr(5));
            } else if (line == "include-missions") {
                // The missions' script has no such line itself, so this goes one level deep.
                walk(kMissions);
            } else if (!line.empty()) {
                play(line);
            }
        }
    }

    /// A first run, on which the player picks the language on the panel that comes before the title.
    void chooseLanguage() {
        // The panel's buttons are numbered by the language's enum value.
        const std::string button = numberedKey("l", static_cast<int>(GetParam().language));
        journey_ = "the first run";
        walk(R"(stop logo
                until screen declaration
                wait 500
                stop splash
                until screen ganalytics
                wait 300
                stop promotion
                until screen preloader
                stop tap to start
                tap TitleBtn
                until screen LangBg
                tap )" +
             button + R"(
                stop language panel
                tap LangPanel.close_btn
                wait 500
                stop language set
                tap lagpop.okbtn
                stop title
                tap start_mc
                until frame Start_video 54
                stop comic 1
                tap NextBtn
                wait 2000
                stop comic 2
                tap NextBtn
                wait 2000
                stop comic 3
                tap NextBtn
                wait 2000
                stop comic 4
                tap NextBtn
                until screen gameselection1
                wait 500
                stop map tutorial
                tap Homebtn
                stop control room tutorial
                tap cntrlRoom
                tap map2
                tap map1
                wait 500
                stop chapters tutorial
                tap s1
                wait 600
                stop levels tutorial
                tap a1
                until level.scene start
                wait 500
                stop level start
                tap playbtn1
                until level.scene main1)");
        int step = 0;
        // The tutorial is taken move by move, because its text changes with each step. The stage
        // is looked at before a move, and after the first one only while the room itself is shown,
        // so moves made in inner views are played without a look.
        for (const Move& move : movesOf("steps/level1/tutorial.drive")) {
            if (level().scene == "main1" || step == 0) {
                look(numberedKey("level tutorial ", ++step));
            }
            // The lines after a move belong to it: its waits have to pass before the next look
            // finds a settled stage.
            play(move.action + '\n' + move.aftermath);
        }
        // The values come from the save that the game wrote, so later journeys use the form in
        // which it stores a choice. This is why the first run has to come before any journey.
        language_ = readSave().get("Language");
        languageNumber_ = readSave().get("Langstr");
    }

    void travel(const Journey& journey) {
        journey_ = journey.name;
        // The running app is ended before its saves are replaced. The walk then has to bring the
        // game up again, which most do by including steps/launch.drive.
        kill();
        Record save = seasonedPlayer();
        // The journey's fields replace those of the seasoned player: the map's 60 coins take the
        // place of 0. The language is set last, so no journey can change it.
        for (const auto& [key, value] : journey.save) {
            save.set(key, value);
        }
        save.set("Language", language_);
        save.set("Langstr", languageNumber_);
        writeSave(save);
        // A game in progress lives in a second save file, under the level's own key. The fields
        // are copied first, as the journey is constant and the mark of a saved game has to be
        // added.
        if (journey.level > 0) {
            Record game = journey.game;
            game.set("saved", "saved");
            writeSave({{numberedKey("Game", journey.level), std::move(game)}}, "File1to20.conf");
        }
        walk(journey.walk);
    }

    /// Plays a level from a game in progress in a puzzle's close-up, whose hint button is `puzzleHint`, to its end.
    /// On the way it opens the hint `hintButton` of the room below, or of the close-up `hintScene` there.
    void tourLevel(int number, const char* puzzleScene, const char* puzzleHint, const char* hintButton,
                   const char* hintScene) {
        // The start of the raw string supplies the line break that the last line of launchInto
        // lacks.
        std::string walkIn = launchInto(number) + R"(
            wait 500
            stop level start
            tap playbtn1
            wait 500
            stop game in progress
            tap btnContinue
            wait 500
            stop scene)";
        const std::vector<int> items = itemsOf(number);
        // The game starts with all of the level's items, so that each name can be shown without
        // playing the level to find them.
        const Record game = gameIn(puzzleScene, {}, items);
        travel({.name = numberedKey("level ", number),
                .save = {{"tcoin", 500}},
                .walk = walkIn,
                .level = number,
                .game = game});
        // An Arabic name has a field of its own in the display, set from the right.
        const bool arabic = GetParam().language == Language::Arabic;
        // Each name has to appear in the field for the language's direction, and the other field
        // has to stay empty, so a name shown twice or in the wrong field fails as well.
        for (const int item : items) {
            select(item);
            look(numberedKey("item ", item));
            EXPECT_NE(text(arabic ? "txtObject1" : "txtObject"), "") << item;
            EXPECT_EQ(text(arabic ? "txtObject" : "txtObject1"), "") << item;
        }
        // The walk below starts in the puzzle's close-up. If another view is open after the items,
        // it is closed first.
        if (level().scene != puzzleScene) {
            walk("tap closeBtn");
        }
        // Level 1 numbers its skip and video buttons and their popups with 1. Levels 2 and 3 use
        // skip2, video2 and videoskip2, but puzzleskip3. Without a hint scene the third
        // placeholder leaves an empty line, which walk passes over. The 500 coins of the journey's
        // save are there for the level skip that leads to the end screen.
        walk(fmt::format(R"(tap {0}
                            wait 300
                            stop puzzle skip
                            tap {4}.btn2
                            tap {1}
                            wait 300
                            stop video skip
                            tap {5}.btn2
                            tap walkthroughmc
                            wait 300
                            stop walkthrough
                            tap ConfirmMc.No_btn
                            tap {6}
                            wait 300
                            stop puzzle hint
                            tap mcHintContainer
                            tap downbtn
                            # Carrying the rusty key into the sea gate, the player waits for the gull to take it.
                            until level.locked false
                            {2}
                            tap {3}
                            wait 300
                            stop hint
                            tap mcHintContainer
                            tap settings_btn
                            wait 300
                            stop settings
                            tap pause_btn
                            wait 300
                            stop pause
                            tap pauseMc
                            tap settings_btn
                            tap Levelskip
                            wait 300
                            stop skip level
                            tap btnConfirm
                            until level.scene cong
                            wait 5000
                            stop end
                            tap MissionGet.ok_btn
                            wait 300
                            stop end screen
                            tap rate
                            wait 300
                            stop rating from the end
                            tap mcGameCong.home
                            expect screen gameselection1)",
                         numberedKey("skip", number == 1 ? 1 : 2), numberedKey("video", number == 1 ? 1 : 2),
                         *hintScene ? fmt::format("tap {}", hintScene) : "", hintButton,
                         numberedKey("puzzleskip", number == 1 ? 1 : 3), numberedKey("videoskip", number == 1 ? 1 : 2),
                         puzzleHint));
    }

    LocalServer server;
    Publisher publisher;

private:
    // The journey under way, for messages and file names; travel and the first run set it.
    std::string journey_;
    std::filesystem::path shots_;
    int stops_ = 0;
    // The two language fields of the save, read after the first run and written into the save of
    // each journey.
    Value language_;
    Value languageNumber_;
};

// The journeys share one fixture and run in this order. Settings and server answers that one of
// them changes stay changed for the next, so a new journey has to be placed with that in mind.
TEST_P(Tour, ShowsEveryTextWholeAndLegible) {
    chooseLanguage();
    travel({"the title", {}, R"(
        include steps/launch.drive
        stop title
        tap nameboard
        wait 300
        stop profile
        tap ok_btn
        tap setting_mc
        stop settings
        tap LangBtn
        stop language panel
        tap LangPanel.close_btn
        tap tutorial
        wait 500
        stop story
        press 400 440
        move 400 60
        release 400 60
        wait 3000
        stop story scrolled
        tap back_btn
        tap settingPanels.close_btn
        include-missions
        tap close_btn1
        tap Treasure_btn
        wait 500
        stop empty shelf
        tap Box.close_btn
        tap earnbtn
        wait 500
        stop free coins
        tap gems_btn
        wait 300
        stop gems
        tap ConvertBtn
        wait 300
        stop conversion
        tap convert_panel.btnClose
        tap offer_btn
        wait 300
        stop help offers
        press 306 420
        move 306 270
        move 306 130
        release 306 130
        wait 1000
        tap HCoin7
        wait 300
        stop help too dear
        tap DontHaveMc.btnClose
        tap mcEarnCoins.btnClose
        wait 500
        tap SaveMe
        wait 300
        stop backup
        tap RS
        wait 300
        stop no backup
        tap nofile.ret1
        tap BKS
        wait 0
        wait 300
        stop backed up
        key back
        wait 300
        stop exit panel
        tap BackupBtn
        wait 300
        stop exit panel backed up
        tap enter_inside
        tap moreGames
        wait 300
        stop link confirm
        tap ConfirmMc.No_btn
        tap share_btn
        wait 300
        stop shared
        wait 4000
        tap get_news
        stop news loading
        wait 0
        wait 1000
        stop news
        tap cls
        away
        return
        wait 300
        stop continue
        tap continu
        network off
        wait 300
        stop no internet
        tap internetPopup.btnClose
        network on
        wait 300
        tap SaveMe
        tap RS
        wait 0
        wait 300
        stop restored)"});
    travel({"a disk that fails", {}, "include steps/launch.drive"});
    // The fault is set after the launch, so start-up runs on a working disk. The steps that follow
    // go through walk, since travel would end the app that has the fault. Writes fail at the sync
    // step, whatever their path.
    driver().files().failWhen([](const std::filesystem::path&, WriteStep step) { return step == WriteStep::Sync; });
    walk(R"(away
        return
        tap continu
        wait 300
        stop progress not saved
        tap saveFailure.btnClose
        tap SaveMe
        tap BKS
        wait 0
        wait 300
        stop backup failed
        tap copyFailed.okbtn
        key back
        tap BackupBtn
        wait 0
        wait 300
        stop exit panel backup failed
        tap enter_inside)");
    travel({"a video", {}, R"(
        include steps/launch.drive
        tap earnbtn
        wait 500
        tap mcWatchVideo1
        wait 1000
        stop video
        until visible advert.earned
        stop video watched
        tap advert.close
        wait 500
        stop video paid)"});
    // The setting is changed before travel, whose relaunch picks it up, and is put back after the
    // journey.
    options.settings.adverts = false;
    travel({"no video", {}, R"(
        include steps/launch.drive
        tap earnbtn
        wait 500
        tap mcWatchVideo1
        wait 1000
        stop no video)"});
    options.settings.adverts = true;
    // A start-up that misses one of its bundles says which.
    kill();
    // The folder links to every packaged bundle but one, so exactly one is missing, and the
    // packaged folder itself is not touched.
    options.bundles = home / "bundles";
    create_directory(options.bundles);
    for (const auto& bundle : std::filesystem::directory_iterator(packagedBundles())) {
        if (bundle.path().filename() != "WALK_panel.qmb") {
            create_symlink(bundle.path(), options.bundles / bundle.path().filename());
        }
    }
    // The walk does without steps/launch.drive, because this start-up ends at a failure popup and
    // not at the title. Its quit button ends the app, which the last line checks.
    travel({"a missing bundle",
            {},
            "until screen preloader\nstop bundle failure\ntap bundleFailure.quitBtn\nexpect ended true"});
    kill();
    // The journeys from here on need the full set of bundles again.
    options.bundles.clear();
    // Three levels are done and the fourth is open, so tapping level 5 shows the notice for a
    // locked level, level 3 loads from the package and level 4 has to be downloaded. That download
    // is tried first without a network, for the failure message, and then with it, for the stalled
    // loading screen. The 60 coins are too few to skip a level.
    travel({"the map",
            {{"tcoin", 60},
             {"completed", Record{{"Game1", true}, {"Game2", true}, {"Game3", true}}},
             {"arrWaitingRemove", List{1, 2, 3, 4}},
             {"G_count", 3}},
            R"(
        include steps/launch.drive
        tap start_mc
        wait 500
        stop map
        press 600 300
        move 580 300
        move 560 300
        release 560 300
        wait 3000
        expect visible gallery_items2
        stop strip
        press 20 460
        move 790 460
        release 790 460
        wait 3000
        tap cntrlRoom
        wait 300
        stop control room
        tap map1
        wait 300
        stop chapters
        tap s1
        wait 600
        stop levels
        tap a5
        wait 350
        stop locked level
        tap MissionGet.ok_btn
        tap a3
        wait 1000
        stop packaged level loading
        until level.scene start
        wait 500
        stop level start
        tap howToPlay
        wait 500
        stop how to play
        tap btnnext
        wait 1000
        tap settings_btn
        tap Levelskip
        wait 300
        stop skip level too dear
        tap mcSkiplevel.btnClose
        key back
        wait 300
        stop exit panel in a level
        tap exit_btn
        wait 600
        network off
        tap a4
        until visible failmsg
        stop load failure
        network on
        tap homebtn
        wait 500
        tap a4
        wait 2300
        stop level loading
        wait 31000
        stop weak connection
        key back
        wait 300
        stop exit panel in loading
        tap enter_inside
        expect not visible exit_panel)"});
    // One launch can follow only one answer to the question, so accepting and declining each get a
    // journey with the same save.
    travel({"the rating", {{"NotRated", false}, {"PromoStart", true}}, R"(
        include steps/launch.drive
        tap start_mc
        wait 300
        stop rating asks
        tap RateMc.yes_btn
        wait 300
        stop rating invites
        tap NotReally1
        expect not visible RateMc)"});
    travel({"the rating declined", {{"NotRated", false}, {"PromoStart", true}}, R"(
        include steps/launch.drive
        tap start_mc
        wait 300
        tap RateMc.NotReally
        wait 300
        stop rating asks why
        tap NotReally2
        expect not visible RateMc)"});
    // The title's journey showed the first day's missions; each later day has others.
    for (int day = 2; day <= 6; ++day) {
        // MissionCount picks the day, so each pass shows one day's missions on the title: days 2
        // to 6, five launches.
        travel({numberedKey("the missions of day ", day),
                {{"GlobalTimerOn", true}, {"MissionCount", day}},
                "include steps/launch.drive\ninclude-missions"});
    }
    // Four levels are done and the fifth is open. Finishing it, with the sample level that the
    // server gives for it, brings up the rating over the end screen.
    travel({"the rating at a milestone",
            {{"NotRated", false},
             {"TreasurePanelVar", true},
             {"completed", Record{{"Game1", true}, {"Game2", true}, {"Game3", true}, {"Game4", true}}},
             {"arrWaitingRemove", List{1, 2, 3, 4, 5}},
             {"G_count", 4}},
            R"(
        include steps/launch.drive
        include steps/title-to-first-chapter.drive
        tap a5
        until level.scene main1
        tap finish
        wait 500
        tap MissionGet.ok_btn
        wait 300
        stop rating at a milestone
        tap RemainLater
        expect not visible RateMc)"});
    // The first box is tapped and starts to open. The second is tapped while the first is still
    // busy, which brings the message about waiting.
    travel({"the shelf", shelfOf({10, 3, 14, 15}), R"(
        include steps/launch.drive
        tap Treasure_btn
        wait 500
        stop shelf
        tap Box.b1
        wait 300
        stop box opening
        tap Box.b2
        wait 300
        stop box waiting
        tap MissionGet.ok_btn
        tap Box.close_btn
        expect screen title1)"});
    // A version far above the app's own makes the launch offer an update. The answer has to be in
    // place before travel, as the walk looks for the panel right after the launch.
    server.serve("/verxml/quillmarkHD.xml", "<versions><New id='999.0'/></versions>");
    travel({"the update", {}, R"(
        include steps/launch.drive
        wait 300
        stop update offered
        tap goStoreBtn
        tap updatepanel.closeBtn
        expect not visible updatepanel)"});
    // Now the server names the app's own version. Together with the saved mark that the update was
    // clicked, this counts as an update installed, and the reward appears.
    server.serve("/verxml/quillmarkHD.xml",
                 fmt::format("<versions><New id='{}'/></versions>", appDescriptor().version));
    travel({"the update installed", {{"IsUpdateClicked", true}}, R"(
        include steps/launch.drive
        wait 300
        stop update rewarded
        tap rewardPanel.claim)"});
    // This replaces the signed newsletter of the constructor for the rest of the test. The journey
    // to the title, which reads the news, has to come earlier; the levels below do not open it.
    server.reply("/quillmark_assets/news/newsletter_Translated.qmb", {.status = 404});
    travel({"no news", {}, R"(
        include steps/launch.drive
        tap get_news
        wait 0
        stop news not loaded
        tap closeNews)"});
    // Level 1 has its second hint in a close-up of the room, zoom16. In levels 2 and 3 the hint
    // button is in the room itself, so no scene is named.
    tourLevel(1, "zoom61", "mcHint_17", "mcHint_05", "zoom16");
    tourLevel(2, "zoom62", "mcHint_15", "mcHint_13", "");
    tourLevel(3, "zoom62", "mcHint_14", "mcHint_12", "");
}

// The empty prefix keeps the suite's name as Tour, and each language runs as a test of its own.
INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageInfo>& language) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and no two alike, so each language's word has to keep to
                             // that.
                             return std::string(language.param.word);
                         });

} // namespace
} // namespace test
} // namespace qm
