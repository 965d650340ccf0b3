/*
 * Creates signing keys and signs bundles, one of the two per run. A key is kept on disk as a line
 * of hex holding its seed, which signing reads back before it loads the bundle. Every step returns
 * its failure upwards, and main alone turns it into an exit status.
 */
#include "platform/Signature.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Disk.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxKeyFileBytes = 1024;
// 1 << 30 is 1,073,741,824 bytes, or 1 GiB, which still fits a 32-bit int before the conversion.
constexpr std::size_t kMaxPayloadBytes = 1 << 30;

/// Never overwrites: a lost key cannot sign for the games that already trust it.
Status makeKey(const fs::path& keyFile) {
    const SecretKey key = generateSecretKey();
    Status written = createPrivateFile(keyFile, bytesOf(hexOf(key.seed) + '\n'));
    if (written) {
        // The public key is printed only once the secret one is on disk, so nobody is handed a
        // public key whose secret half was never saved.
        std::cout << hexOf(publicKeyOf(key)) << '\n';
    }
    return written;
}

Result<SecretKey> readKey(const fs::path& keyFile) {
    const Result<Bytes> bytes = readFile(keyFile, kMaxKeyFileBytes);
    if (!bytes) {
        return Failure{bytes.error()};
    }
    const std::string_view text = textOf(*bytes);
    // Only the first line counts, with either kind of line ending. Without a line break
    // find_first_of gives npos, and substr then takes the whole text.
    if (const auto seed = keyOfHex(text.substr(0, text.find_first_of("\r\n")))) {
        return SecretKey{*seed};
    }
    return Failure{keyFile.string() + " is not a key file"};
}

Status signFile(const fs::path& keyFile, const std::string& name, SignedVersion version, const fs::path& in,
                const fs::path& out) {
    const Result<SecretKey> key = readKey(keyFile);
    if (!key) {
        return Failure{key.error()};
    }
    const Result<Bytes> payload = readFile(in, kMaxPayloadBytes);
    if (!payload) {
        return Failure{payload.error()};
    }
    Status written = replaceFile(out, sign(*key, name, version, *payload));
    if (written) {
        // A web server has to read it.
        std::error_code ignored;
        // The signed file is already in place here, so a failure to widen its permissions is
        // dropped and signing still counts as done. The option add keeps the bits that are already
        // set.
        fs::permissions(out, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add, ignored);
    }
    return written;
}

} // namespace
} // namespace qm

int main(int count, char** arguments) {
    qm::CommandLine flags("quillmark-sign", "Makes a publisher's key, and signs bundles with it.");
    // Exactly one subcommand must be given, which is why a run that is not keygen can be taken for
    // sign at the end of main.
    flags.require_subcommand(1);
    std::string keyFile;
    std::string name;
    qm::SignedVersion version = 0;
    std::string in;
    std::string out;

    CLI::App* keygen = flags.add_subcommand("keygen", "Write a new secret key, and print its public key");
    keygen->add_option("KEYFILE", keyFile, "The file to create")->required();
    CLI::App* sign = flags.add_subcommand("sign", "Sign a bundle for publishing");
    sign->add_option("KEYFILE", keyFile, "The secret key")->required();
    sign->add_option("NAME", name, "What the game asks for it as, such as Kestrel_4")->required();
    sign->add_option("VERSION", version, "Higher than that of the bundle it replaces; the game refuses a lower one")
        ->required()
        ->check(CLI::NonNegativeNumber);
    sign->add_option("IN", in, "The bundle")->required();
    sign->add_option("OUT", out, "The signed bundle")->required();
    if (const std::optional<int> status = flags.read(count, arguments)) {
        return *status;
    }

    const qm::Status done = keygen->parsed() ? qm::makeKey(keyFile) : qm::signFile(keyFile, name, version, in, out);
    return done ? EXIT_SUCCESS : flags.fail(done.error());
}
