#pragma once

#include "runtime/bundle/BundleContents.h"

namespace qm {

/// Throws `BadBundle` unless the timelines keep every promise of `Timeline.h`, so that clips need check nothing.
void validateTimelines(const BundleContents& contents);

} // namespace qm
