/*
 * Stocks a local server with signed bundles and plain XML files, then points a game's settings at
 * it. The bundles are signed by a publisher made for this one object, and the settings carry that
 * publisher's key, so the two must come from the same instance.
 */
#include "abuse/player/Site.h"

#include "runtime/amf/Record.h"
#include "support/Publisher.h"
#include "support/TempFolder.h"

namespace qm::test {

Site::Site(const std::string& newestVersion) {
    const Publisher publisher;
    const auto publish = [&](const std::string& folder, const std::string& name, const std::string& built) {
        server_.serve(folder + name + ".qmb", publisher.sign(name, contentOf(QUILLMARK_BUILD_DIR + built)));
    };
    const std::string news = "/quillmark_assets/news/";
    const std::string promotion = "/promotion_assets/assets/";
    publish(news, "newsletter_Translated", "/examples/newsletter_Translated.qmb");
    publish(promotion, "NewlyReleased-Land", "/examples/NewlyReleased-Land.qmb");
    // Around the rating prompt's first milestone and the start of part two. The others fail to load.
    for (const int level : {4, 5, 6, 45, 46, 51}) {
        // The six levels share one sample bundle and differ only in the key within the address.
        publish("/quillmark_assets/assets/", numberedKey("Kestrel_", level), "/tests/sample/SampleLevel.qmb");
    }
    server_.serve(news + "news.xml", contentOf(QUILLMARK_SOURCE_DIR "/examples/news.xml"));
    server_.serve(promotion + "NewReleaseAlert.xml", contentOf(QUILLMARK_SOURCE_DIR "/examples/NewReleaseAlert.xml"));
    server_.serve("/verxml/quillmarkHD.xml", "<version><New id=\"" + newestVersion + "\"/></version>");

    // One server plays both parts; the folders in the paths keep news and promotion apart.
    settings_.assetServer = server_.address();
    settings_.promotionServer = server_.address();
    settings_.publisherKey = publisher.key();
}

} // namespace qm::test
