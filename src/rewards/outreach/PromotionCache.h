#pragma once

#include "platform/Files.h"
#include "platform/Signature.h"
#include "runtime/Scope.h"

namespace qm {

class Bundle;
class Web;

/// The promotion's content bundle, downloaded once and kept in the app's storage. A step that fails calls nothing.
class PromotionCache {
public:
    /// Puts a verified bundle to use, or says why it is unfit.
    using Opener = std::function<Status(std::shared_ptr<const Bundle>)>;

    /// `folder` is the address of the server's folder, with its last slash.
    PromotionCache(const Stage& stage, Files& files, Web& web, std::string folder, std::optional<PublicKey> key);

    /// Deletes the kept bundle, and goes on once it is gone.
    void ChangePromo(Action PromoFileDeleted);
    /// Opens the kept bundle, downloading it first if there is none. One that is not the publisher's, or is unfit, is
    /// deleted, so that the next run asks the server again.
    void load(Opener open);

private:
    void keep(Result<Bytes> download);
    void loadPromotion();
    Status open(Bytes file) const;

    const Stage& stage_;
    Files& files_;
    Web& web_;
    std::string folder_;
    std::optional<PublicKey> key_;
    Files::Path file_;
    Opener opener_;
    Request step_;
};

} // namespace qm
