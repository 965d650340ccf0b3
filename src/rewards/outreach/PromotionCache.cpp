/*
 * Brings a signed content bundle from the server into storage and passes it to the caller's
 * opener. Both routes of load() end in loadPromotion(): a kept file is read straight away, while a
 * missing one is first downloaded and written by keep(). Every step is asynchronous and starts the
 * next from its callback, and step_ holds the request of the current one. A bundle that cannot be
 * read, verified or used is removed again.
 */
#include "rewards/outreach/PromotionCache.h"

#include "platform/Log.h"
#include "platform/Web.h"
#include "runtime/bundle/BundleLoader.h"
#include "shell/AssetClassRegistry.h"
#include "shell/Descriptor.h"

namespace qm {
namespace {

constexpr std::string_view kName = "NewlyReleased-Land";
// 16 << 20 is 16 * 1,048,576 = 16,777,216 bytes, and bounds both the download and the later read
// of the file.
constexpr std::size_t kSizeCap = 16 << 20;

} // namespace

PromotionCache::PromotionCache(const Stage& stage, Files& files, Web& web, std::string folder,
                               std::optional<PublicKey> key)
    : stage_(stage), files_(files), web_(web), folder_(std::move(folder)), key_(key),
      file_(files.places().storage / std::string(kName).append(kBundleExtension)) {}

void PromotionCache::ChangePromo(Action PromoFileDeleted) {
    step_ = files_.removeAsync(file_, [goOn = std::move(PromoFileDeleted)](const Status& removed) {
        if (removed) {
            goOn();
        }
    });
}

void PromotionCache::load(Opener open) {
    opener_ = std::move(open);
    if (files_.exists(file_)) {
        loadPromotion();
        return;
    }
    step_ = web_.get({
        .url = uncached(folder_ + file_.filename().string(), stage_),
        .cap = kSizeCap,
        .done = [this](Result<Bytes> download) { keep(std::move(download)); },
    });
}

void PromotionCache::keep(Result<Bytes> download) {
    if (!download) {
        return;
    }
    step_ = files_.replaceAsync(file_, std::move(*download), [this](const Status& written) {
        if (written) {
            loadPromotion();
        }
    });
}

void PromotionCache::loadPromotion() {
    step_ = files_.readAsync(file_, kSizeCap, [this](Result<Bytes> file) {
        if (const Status opened = file ? open(std::move(*file)) : Failure{file.error()}; !opened) {
            logLine("Cannot load the promotion: " + opened.error());
            ChangePromo([] {});
        }
    });
}

Status PromotionCache::open(Bytes file) const {
    // The opener only sees a bundle that loadSignedBundle has accepted for this name and key.
    const LoadedBundle bundle = loadSignedBundle(std::move(file), kName, key_);
    return bundle ? opener_(*bundle) : Failure{bundle.error()};
}

} // namespace qm
