#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

// Items by serial, the oldest first. A newer serial than any joins at the end at once, and one taken out leaves a gap
// that is closed once the gaps are half the list, so arrivals and departures cost the same however many there are.
// Changing it invalidates its iterators.
template <class T>
class SerialList {
public:
    using Entry = std::pair<std::uint64_t, T*>;

    void Put(std::uint64_t serial, T* item) {
        if (entries_.empty() || entries_.back().first < serial) {
            entries_.push_back({serial, item});
        } else if (const auto place = Find(serial); place == entries_.end() || place->first != serial) {
            entries_.insert(place, {serial, item});
        } else {
            if (!place->second) --gaps_;
            place->second = item;
        }
    }

    void Take(std::uint64_t serial) {
        const auto place = Find(serial);
        if (place == entries_.end() || place->first != serial || !place->second) return;
        place->second = nullptr;
        if (++gaps_ * 2 > entries_.size()) {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.second; });
            gaps_ = 0;
        }
    }

    bool empty() const { return entries_.size() == gaps_; }

    // Over the items that are there, skipping the gaps.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        iterator() = default;
        iterator(const Entry* at, const Entry* end) : at_(at), end_(end) { Skip(); }
        const Entry& operator*() const { return *at_; }
        iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        void Skip() {
            while (at_ != end_ && !at_->second) ++at_;
        }

        const Entry* at_ = nullptr;
        const Entry* end_ = nullptr;
    };

    iterator begin() const { return {entries_.data(), entries_.data() + entries_.size()}; }
    iterator end() const { return {entries_.data() + entries_.size(), entries_.data() + entries_.size()}; }

private:
    typename std::vector<Entry>::iterator Find(std::uint64_t serial) {
        return std::ranges::lower_bound(entries_, serial, {}, &Entry::first);
    }

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
};
