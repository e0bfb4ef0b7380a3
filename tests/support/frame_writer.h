#pragma once

#include "support/client.h"

// A game that writes frame after frame, each holding the same number under two keys of one of its slots, so that a
// frame half applied shows. At most a few frames wait for their acknowledgement at once.
class FrameWriter {
public:
    explicit FrameWriter(Client& game) : game_(game) {}

    // Takes the answers that came, and writes one more frame if there is room.
    void Step();
    // Takes the answers that came.
    void Settle();

    // Every acknowledged frame is there, and every frame is there whole.
    void Check(const DataNode& node) const;
    std::int64_t Acknowledged() const { return std::ranges::max(acknowledged_); }
    bool Settled() const { return pending_.empty(); }
    std::int64_t Frames() const { return next_ - 1; }
    Client& Game() const { return game_; }

    static constexpr int kSlots = 64;  // frames write to these in turn, so that the node stays small

private:
    void Write();

    Client& game_;
    std::int64_t next_ = 1;
    std::vector<std::pair<std::int64_t, Task<>>> pending_;
    std::array<std::int64_t, kSlots> acknowledged_{};
};

// The games take turns frame by frame, each writing, until `done`; false when the time ran out first.
[[nodiscard]] bool WriteTogetherUntil(const std::vector<FrameWriter*>& writers, const std::function<bool()>& done,
                                      double seconds = 30);
// Until each has one more frame acknowledged, so that its link is back.
[[nodiscard]] bool WriteUntilAcknowledged(const std::vector<FrameWriter*>& writers);
void WriteFor(const std::vector<FrameWriter*>& writers, std::chrono::milliseconds time);
// Until every frame is acknowledged, writing no more; false when that takes too long.
[[nodiscard]] bool Finish(const std::vector<FrameWriter*>& writers);
