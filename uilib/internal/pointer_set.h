/*
 * Stores raw addresses by open addressing with linear probing and never reads what they point to.
 * A probe starts at the hashed slot and steps forward until an empty one, so erased slots stay
 * behind as tombstones until a rebuild. Insert rebuilds before more than three quarters of the
 * slots are used, which keeps an empty slot to end each probe.
 */
#pragma once
// A set of pointers in one flat table. Whether a handle is live is asked on
// nearly every call and event, with thousands of records: one probe into
// contiguous memory instead of a hash node per record.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class QPointerSet {
  public:
    bool insert(const void* p) {
        // Tombstones count too. With 64 slots the rebuild comes when 48 are used: 17 or more
        // members double the table, 16 or fewer keep its size and only shed tombstones.
        if ((used_ + 1) * 4 > slots_.size() * 3) {
            Rehash(size_ * 2 > slots_.size() / 2 ? slots_.size() * 2 : slots_.size());
        }
        std::size_t i = Home(p);
        std::size_t tomb = kNone;
        for (; slots_[i] != kEmpty; i = (i + 1) & mask_) {
            if (slots_[i] == p) {
                return false;
            }
            // Only remembered for now: p may sit further along the chain, and storing it here at
            // once would duplicate it.
            if (slots_[i] == kTomb && tomb == kNone) {
                tomb = i;
            }
        }
        if (tomb != kNone) {
            i = tomb;
        } else {
            // A reused tombstone is already counted in used_.
            ++used_;
        }
        slots_[i] = p;
        ++size_;
        return true;
    }
    bool erase(const void* p) {
        const std::size_t i = Find(p);
        if (i == kNone) {
            return false;
        }
        // An empty slot here would cut the chain and hide members beyond it.
        slots_[i] = kTomb;
        --size_;
        return true;
    }
    bool contains(const void* p) const { return p && Find(p) != kNone; }
    std::size_t size() const { return size_; }
    // The members, in no order.
    std::vector<const void*> members() const {
        std::vector<const void*> out;
        out.reserve(size_);
        for (const void* slot : slots_) {
            if (slot != kEmpty && slot != kTomb) {
                out.push_back(slot);
            }
        }
        return out;
    }
    void clear() {
        slots_.clear();
        size_ = used_ = 0;
        mask_ = 0;
        shift_ = 64;
    }

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static inline const void* const kEmpty = nullptr;
    static inline const void* const kTomb = reinterpret_cast<const void*>(std::uintptr_t{1});

    std::size_t Home(const void* p) const {
        // Fibonacci hashing: records are aligned, so the low bits say little.
        return static_cast<std::size_t>(
            (reinterpret_cast<std::uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Find(const void* p) const {
        // With no slots shift_ is 64, too wide a shift for a 64-bit value, so Home must not run.
        if (slots_.empty()) {
            return kNone;
        }
        for (std::size_t i = Home(p); slots_[i] != kEmpty; i = (i + 1) & mask_) {
            if (slots_[i] == p) {
                return i;
            }
        }
        return kNone;
    }
    void Rehash(std::size_t capacity) {
        std::vector<const void*> old = std::move(slots_);
        const std::size_t size = std::max<std::size_t>(capacity, 64);
        slots_.assign(size, kEmpty);
        mask_ = size - 1;
        shift_ = 64;
        // Home keeps just the top bits an index needs: 64 slots give shift 58 and indexes 0 to 63.
        for (std::size_t s = size; s > 1; s >>= 1) {
            --shift_;
        }
        size_ = used_ = 0;
        for (const void* slot : old) {
            if (slot != kEmpty && slot != kTomb) {
                std::size_t i = Home(slot);
                while (slots_[i] != kEmpty) {
                    i = (i + 1) & mask_;
                }
                slots_[i] = slot;
                ++size_;
                ++used_;
            }
        }
    }

    std::vector<const void*> slots_;
    std::size_t size_ = 0;
    std::size_t used_ = 0;  // members and tombstones
    std::size_t mask_ = 0;
    int shift_ = 64;
};
