#pragma once

#include <bitset>

namespace qm {

/// The study's board: eight tokens on 21 cells, numbered from 1 in reading order on a five-by-five grid with four
/// holes. The tokens belong on the eight inner cells.
class TokenBoard {
public:
    static constexpr int kCells = 21;
    /// In fives: the rows to the right, the rows to the left, the columns down, the columns up.
    static constexpr int kButtons = 20;

    /// The start layout.
    TokenBoard();

    /// Moves every token of the button's line one cell on, unless the edge, a hole or a stuck token is in its way.
    void push(int button);

    bool hasToken(int cell) const { return tokens_.test(static_cast<std::size_t>(cell)); }
    bool solved() const;

private:
    std::bitset<kCells + 1> tokens_;
};

} // namespace qm
