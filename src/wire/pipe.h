#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace wire {

// A connection within one process. Its only time is what `Advance` gives it, and its ends may be on two threads.
class Pipe {
public:
    enum End { game, backend };

    void SendTo(End end, std::string message);
    std::optional<std::string> ReceiveAt(End end);
    // Nothing more will arrive there.
    bool EndedAt(End end) const;

    // What is sent from now on takes that long, but overtakes nothing.
    void SetDelay(double seconds);
    void Advance(double seconds);
    // What is on its way to the game still arrives.
    void Close();
    // What is on its way is lost.
    void Cut();

private:
    struct Parcel {
        double due;
        std::string message;
    };

    mutable std::mutex mutex_;
    std::deque<Parcel> boundFor_[2];
    double now_ = 0;
    double delay_ = 0;
    bool open_ = true;
};

}  // namespace wire
