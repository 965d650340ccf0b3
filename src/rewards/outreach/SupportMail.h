#pragma once

#include <string>

namespace qm {

class Bundle;
class Device;
class LanguageChoice;
class Links;
struct Settings;

/// The prepared e-mail to the support, in the player's language, which names the device and the game's version.
class SupportMail {
public:
    /// `texts` is the bundle that has the mail's wording.
    SupportMail(const Bundle& texts, const LanguageChoice& language, const Settings& settings, const Device& device,
                Links& links)
        : texts_(texts), language_(language), settings_(settings), device_(device), links_(links) {}

    /// Hands the mail to the device's mail app.
    void open() const;

private:
    struct Letter {
        std::string subj;
        std::string MySpecs; ///< The body.
    };

    Letter ContactDetails() const;

    const Bundle& texts_;
    const LanguageChoice& language_;
    const Settings& settings_;
    const Device& device_;
    Links& links_;
};

} // namespace qm
