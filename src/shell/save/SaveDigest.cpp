#include "shell/save/SaveDigest.h"

#include "runtime/amf/Amf3.h"
#include "runtime/bundle/format/Digest.h"

namespace qm {
namespace {

// The encoding is the same for a record and for what a reader decodes from it, so both ends hash the same bytes.
std::string digestWithout(Record record) {
    record.erase(kDigestKey);
    return digestOf(amf3::encode(record));
}

} // namespace

void seal(Record& record) {
    record.erase(kDigestKey);
    record.set(kDigestKey, digestOf(amf3::encode(record)));
}

bool sealHolds(const Record& record) {
    const Value& digest = record.get(kDigestKey);
    return digest.isNull() || digest == Value(digestWithout(record));
}

} // namespace qm
