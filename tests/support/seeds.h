#pragma once

#include <string>

// The seeds that a run of simulated battles plays: `count` of them from `first`.
struct SeedRange {
    int first = 1;
    int count = 1;

    int end() const { return first + count; }
};

// `<prefix>SEEDS` asks for another number than `usual`, to weigh a change of the balance, and `<prefix>FIRST_SEED`
// plays again from the seed that a failure names. The sanitizers make a battle some twenty times slower: under them
// `sanitized` seeds are played unless another number is asked for.
SeedRange AskedSeeds(const std::string& prefix, int usual, int sanitized);
