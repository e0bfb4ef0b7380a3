#include "wire/codec.h"

#include <bit>
#include <cmath>

#include "wire/plain_text.h"

namespace wire {
namespace {

constexpr int kCountBytes = 4;
constexpr int kNumberBytes = 8;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw Malformed(otherwise);
}

void Check(double number) {
    Require(std::isfinite(number), "a number is not finite");
}

void Check(const std::string& text) {
    Require(IsText(text), "a text is not UTF-8");
}

void CheckChild(const std::string& key, std::size_t depth) {
    Require(!key.empty(), "a key is empty");
    Require(depth <= kDeepestNode, "a value is nested too deeply");
}

template <class Message>
void CheckSize(std::string_view bytes) {
    const std::size_t largest = std::is_same_v<Message, Request> ? kLargestRequest
                                : std::is_same_v<Message, Reply> ? kLargestReply
                                                                 : SIZE_MAX;
    Require(bytes.size() <= largest, "the message is too large");
}

class Writer {
public:
    std::string bytes;

    void Put(bool flag) { Unsigned(flag, 1); }
    void Put(Refusal::Cause cause) { Unsigned(static_cast<std::uint8_t>(cause), 1); }
    void Put(std::int64_t number) { Unsigned(number, kNumberBytes); }
    void Put(double number) {
        Check(number);
        Unsigned(std::bit_cast<std::uint64_t>(number), kNumberBytes);
    }
    void Put(const std::string& text) {
        Check(text);
        Unsigned(text.size(), kCountBytes);
        bytes += text;
    }
    void Put(const Bytes& raw) {
        Unsigned(raw.data.size(), kCountBytes);
        bytes += raw.data;
    }
    void Put(const DataNode& node) { Put(node.value); }
    void Put(const DataNode::Entries& entries) {
        Unsigned(entries.size(), kCountBytes);
        ++depth_;
        for (const auto& [key, child] : entries) {
            CheckChild(key, depth_);
            Put(key);
            Put(child);
        }
        --depth_;
    }
    template <class Item>
    void Put(const std::vector<Item>& items) {
        Unsigned(items.size(), kCountBytes);
        for (const Item& item : items) Put(item);
    }
    template <class... Kinds>
    void Put(const std::variant<Kinds...>& choice) {
        Unsigned(choice.index(), 1);
        std::visit([this](const auto& held) { this->Put(held); }, choice);
    }
    template <class Record>
    void Put(const Record& record) {
        if constexpr (!std::is_empty_v<Record>) {
            std::apply([this](const auto&... fields) { (this->Put(fields), ...); }, Record::Fields(record));
        }
    }

private:
    void Unsigned(std::uint64_t number, int size) {
        while (size-- > 0) bytes += static_cast<char>(number >> 8 * size);
    }

    std::size_t depth_ = 0;
};

// Nothing is reserved on a count's word, so a false one costs no memory.
class Reader {
public:
    explicit Reader(std::string_view bytes) : left_(bytes) {}

    bool AtEnd() const { return left_.empty(); }

    void Get(bool& flag) { flag = Tag(2); }
    void Get(Refusal::Cause& cause) { cause = Refusal::Cause(Tag(static_cast<std::size_t>(Refusal::Cause::last) + 1)); }
    void Get(std::int64_t& number) { number = Unsigned(kNumberBytes); }
    void Get(double& number) { Check(number = std::bit_cast<double>(Unsigned(kNumberBytes))); }
    void Get(std::string& text) { Check(text = Take(Unsigned(kCountBytes))); }
    void Get(Bytes& raw) { raw.data = Take(Unsigned(kCountBytes)); }
    void Get(DataNode& node) {
        Get(node.value);
        if (!std::holds_alternative<DataNode::Entries>(node.value)) return;
        DataNode sorted;
        for (auto& [key, child] : std::get<DataNode::Entries>(node.value)) sorted.Set({&key, 1}, std::move(child));
        node = std::move(sorted);
    }
    void Get(std::pair<std::string, DataNode>& entry) {
        Get(entry.first);
        CheckChild(entry.first, ++depth_);
        Get(entry.second);
        --depth_;
    }
    template <class Item>
    void Get(std::vector<Item>& items) {
        for (auto count = Unsigned(kCountBytes); count > 0; --count) Get(items.emplace_back());
    }
    template <class... Kinds>
    void Get(std::variant<Kinds...>& choice) {
        const std::size_t tag = Tag(sizeof...(Kinds));
        std::size_t index = 0;
        ((index++ == tag ? Get(choice.template emplace<Kinds>()) : void()), ...);
    }
    template <class Record>
    void Get(Record& record) {
        if constexpr (!std::is_empty_v<Record>) {
            std::apply([this](auto&... fields) { (this->Get(fields), ...); }, Record::Fields(record));
        }
    }

private:
    std::string_view Take(std::size_t size) {
        Require(size <= left_.size(), "the message is cut short");
        return std::exchange(left_, left_.substr(size)).substr(0, size);
    }
    std::uint64_t Unsigned(int size) {
        std::uint64_t number = 0;
        for (const unsigned char byte : Take(size)) number = number << 8 | byte;
        return number;
    }
    std::size_t Tag(std::size_t kinds) {
        const std::size_t tag = Unsigned(1);
        Require(tag < kinds, "a part of the message is of an unknown kind");
        return tag;
    }

    std::string_view left_;
    std::size_t depth_ = 0;
};

}  // namespace

template <class Message>
std::string Encode(const Message& message) {
    Writer writer;
    writer.Put(message);
    CheckSize<Message>(writer.bytes);
    return std::move(writer.bytes);
}

template <class Message>
Message Decode(std::string_view bytes) {
    CheckSize<Message>(bytes);
    Reader reader(bytes);
    Message message;
    reader.Get(message);
    Require(reader.AtEnd(), "bytes follow the message");
    return message;
}

template std::string Encode(const Request&);
template std::string Encode(const Reply&);
template std::string Encode(const std::vector<Commit>&);
template Request Decode(std::string_view);
template Reply Decode(std::string_view);
template std::vector<Commit> Decode(std::string_view);

}  // namespace wire
