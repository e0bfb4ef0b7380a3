/*
 * Speaks the wire protocol to a built-in backend and turns the room news it gets into short lines
 * that a test can compare. `Ask` sends a numbered request and polls until `Take` has filed the
 * reply with that number. The first `EnterRooms` request opens the stream: its first reply is the
 * answer, and later replies under the same number are news. `answers_` and `heard_` are filled by
 * `Take` alone, on the caller's thread, so nothing is received between calls.
 */
#include "support/room_guest.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "wire/codec.h"

namespace {

// The leading letter keeps the wire type visible, so a byte 3 and a short 3 read as "b3" and "s3"
// and a test notices when one replaces the other.
struct ValueText {
    std::ostream& out;
    void operator()(const wire::Flag& flag) const { out << (flag.value ? "yes" : "no"); }
    void operator()(const wire::Byte& byte) const { out << 'b' << byte.value; }
    void operator()(const wire::Short& number) const { out << 's' << number.value; }
    void operator()(const wire::Int& number) const { out << 'i' << number.value; }
    void operator()(const wire::Float& number) const { out << 'f' << number.value; }
    void operator()(const wire::Vector& v) const { out << 'v' << v.x << ',' << v.y << ',' << v.z; }
    void operator()(const wire::Text& text) const { out << '"' << text.value << '"'; }
    void operator()(const wire::Custom& custom) const { out << 'c' << custom.code << ':' << custom.bytes.data; }
};

std::string Of(const wire::Values& values) {
    std::ostringstream out;
    out << '[';
    for (const wire::Value& value : values) {
        // Compares addresses, not values, so that two equal numbers still get their space: "[i5
        // i5]".
        if (&value != &values.front()) out << ' ';
        std::visit(ValueText{out}, value);
    }
    out << ']';
    return out.str();
}

// `std::visit` wants an overload for every kind of news, so a kind added to the variant needs its
// text here before this compiles.
struct NewsText {
    std::ostream& out;
    void operator()(const wire::Welcome& welcome) const { out << "welcome " << welcome.region; }
    void operator()(const wire::RoomList& list) const {
        out << "list";
        for (const wire::ListedRoom& room : list.rooms) {
            // A room "oak" with one of two seats taken reads "oak 1/2", with " closed" after it
            // when it is not open.
            out << ' ' << room.name << ' ' << room.players << '/' << room.maxPlayers << (room.open ? "" : " closed");
        }
    }
    void operator()(const wire::ActorEntered& entered) const { out << "entered " << entered.actor.number; }
    void operator()(const wire::ActorLeft& left) const {
        out << (left.inactive ? "inactive " : "left ") << left.number;
    }
    void operator()(const wire::MasterSwitched& master) const { out << "master " << master.number; }
    void operator()(const wire::EventNews& event) const {
        out << "event " << event.code << " from " << event.sender << ' ' << Of(event.content);
    }
    void operator()(const wire::RemoteCallNews& call) const {
        out << "call " << call.method << " on " << call.viewId << " from " << call.sender << ' ' << Of(call.arguments);
    }
    void operator()(const wire::ObjectCreated& created) const {
        out << "object " << created.object.viewId << ' ' << created.object.path << " of " << created.owner;
    }
    void operator()(const wire::ObjectDestroyed& destroyed) const { out << "destroyed " << destroyed.viewId; }
    void operator()(const wire::RoomChanged& changed) const {
        out << (changed.open ? "open" : "closed") << (changed.scene.empty() ? "" : " ") << changed.scene;
    }
    void operator()(const wire::RoomClosed&) const { out << "room closed"; }
};

}  // namespace

std::string Describe(const wire::RoomNews& news) {
    std::ostringstream out;
    std::visit(NewsText{out}, news);
    return out.str();
}

RoomGuest::RoomGuest(backend::BuiltInBackend& backend, const std::string& userId, bool enter)
    : backend_(backend), pipe_(backend.Accept({.signInAsAnyone = true})) {
    // Without a user id the pipe is open but nothing has been said on it, so a test can make the
    // first request itself.
    if (userId.empty()) return;
    Ask(wire::SignInAs{userId});
    if (enter) Ask(wire::EnterRooms{userId});
}

wire::Answer RoomGuest::Ask(wire::Ask ask) {
    // Takes in what has already arrived, so that older news is not mistaken for news that overtook
    // this answer.
    Take();
    const std::size_t heardBefore = heard_.size();
    const std::int64_t id = ++requests_;
    // Numbers start at 1, so 0 means no stream yet. This has to be noted before the request is
    // moved away and sent.
    if (std::holds_alternative<wire::EnterRooms>(ask) && !stream_) stream_ = id;
    pipe_->SendTo(wire::Pipe::backend, wire::Encode(wire::Request{id, std::move(ask)}));
    backend_.Wake();
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        Take();
        if (const auto answer = answers_.find(id); answer != answers_.end()) {
            // Each answer remembers how many lines had been heard when it came. With 2 lines at
            // the time of asking and 3 noted with the answer, one piece of news came first, and
            // `heard_[2]` is that line.
            if (answer->second.heardBefore != heardBefore) {
                throw std::runtime_error("news came ahead of the answer: " + heard_[heardBefore]);
            }
            // The stream's answer must stay in the map, since its presence is how `Take` knows
            // that further replies are news. Other answers are taken out.
            return id == stream_ ? answer->second.answer : answers_.extract(answer).mapped().answer;
        }
        std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("the backend does not answer");
}

void RoomGuest::Take() {
    while (const auto message = pipe_->ReceiveAt(wire::Pipe::game)) {
        auto reply = wire::Decode<wire::Reply>(*message);
        // Until the stream's answer is filed, a reply under its number is that answer, even if it
        // is a refusal.
        if (reply.id == stream_ && answers_.contains(stream_)) {
            const auto* news = std::get_if<wire::RoomNews>(&reply.answer);
            heard_.push_back(news ? Describe(*news) : "not news");
        } else {
            // The size of `heard_` at this moment is what `Ask` checks the order by.
            answers_[reply.id] = {std::move(reply.answer), heard_.size()};
        }
    }
}

std::string RoomGuest::Refusal(wire::Ask ask) {
    return ReasonOf(Ask(std::move(ask)));
}

std::string ReasonOf(const wire::Answer& answer) {
    if (const auto* refusal = std::get_if<wire::Refusal>(&answer)) return refusal->reason;
    if (const auto* refusal = std::get_if<wire::RoomRefusal>(&answer)) return refusal->message;
    return "";
}

std::int64_t RoomGuest::JoinCode(wire::Ask ask) {
    const wire::Answer answer = Ask(std::move(ask));
    if (const auto* refusal = std::get_if<wire::RoomRefusal>(&answer)) return refusal->code;
    // A plain `Refusal` also ends here, since it has no code to return.
    if (!std::holds_alternative<wire::RoomState>(answer)) throw std::runtime_error("neither seated nor refused a seat");
    return 0;
}

wire::RoomState RoomGuest::Join(wire::Ask ask) {
    const wire::Answer answer = Ask(std::move(ask));
    if (const auto* state = std::get_if<wire::RoomState>(&answer)) return *state;
    throw std::runtime_error("not seated: " + ReasonOf(answer));
}

std::vector<std::string> RoomGuest::Heard() {
    Take();
    // Leaves `heard_` empty, so the next `Ask` counts its news from 0.
    return std::exchange(heard_, {});
}

void RoomGuest::Cut() {
    // The destructor calls this again after a test's own cut, so it has to bear being called
    // twice.
    pipe_->Cut();
    backend_.Wake();
}
