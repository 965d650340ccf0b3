#pragma once

#include <array>

namespace qm {

/// The two linked wheels of the forge's safe. Each shows one of six signs in the window between them, and three pairs
/// of signs must be checked, in any order. Positions count from 1, clockwise.
class WheelPair {
public:
    static constexpr int kPositions = 6;
    static constexpr int kButtons = 4;
    static constexpr int kPairs = 3;

    /// One number for each part that turns: its position, or how far a button moves it.
    struct Train {
        int left = 0;
        int leftPinion = 0;
        int right = 0;
        int rightPinion = 0;
    };

    /// What turn button 1 to 4 does. The first two move both wheels, against each other; the others only the right.
    static Train stepsOf(int button);

    void turn(int button);
    /// Marks the pair in the window. False when it is none of the three.
    bool check();

    const Train& positions() const { return positions_; }
    bool marked(int pair) const { return marked_.at(pair - 1); }
    bool solved() const;

private:
    Train positions_{1, 1, 1, 1};
    std::array<bool, kPairs> marked_{};
};

} // namespace qm
