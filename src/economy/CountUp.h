#pragma once

#include "runtime/Task.h"

namespace qm {

class Clip;

/// Makes a wallet counter pop and count to a new value. It counts from where it last got to, at first from 0, whatever
/// the counter has shown in between.
class CountUp {
public:
    /// `text` is inside `counter`. This object must outlive the counter's running count.
    void run(Clip& counter, Clip& text, int value);
    /// Shows `value` at once, unless a count is already on its way there.
    void show(Clip& text, int value);

private:
    void showScore(Clip& text, double value);

    int score_ = 0;
    int goal_ = 0;
    Task counting_;
};

} // namespace qm
