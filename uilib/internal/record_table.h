#pragma once
// The records behind one kind of handle (elements, windows).
//
// A handle is live while its record is in the table, so testing a handle
// never reads its record: the handle of a destroyed element stays safe to
// pass. A retired record is freed once control is back in the message loop,
// because the code that destroyed it may still be inside the element's own
// handlers and read it on the way out. Its memory is then held back while
// the next kHeldBack records are freed, so that a new record does not take
// the address of one just destroyed and make its stale handle live again.
//
// The tables are never destroyed themselves: code that runs during the
// program's exit may still ask them. The records still live at exit are freed
// by a guard made with the table, so that a leak check finds nothing of ours.

#include "uilib/internal/pointer_set.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstddef>
#include <deque>
#include <new>
#include <vector>

template <class Rec>
class QRecordTable {
  public:
    static QRecordTable& Instance() {
        static auto* table = new QRecordTable;
        static const ReleaseAtExit guard{table};
        return *table;
    }

    Rec* Add(Rec* rec) {
        live_.insert(rec);
        return rec;
    }
    bool IsLive(const void* handle) const { return live_.contains(handle); }
    // Takes the record out of the live ones; it is freed later (see above).
    void Retire(Rec* rec) {
        if (!live_.erase(rec)) {
            return;
        }
        retired_.push_back(rec);
        if (!freeQueued_ && QCoreApplication::instance()) {
            freeQueued_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { FreeRetired(); }, Qt::QueuedConnection);
        }
    }
    // Records held, live or waiting to be freed (not counting held-back memory).
    std::size_t RecordCount() const { return live_.size() + retired_.size(); }

  private:
    struct ReleaseAtExit {
        QRecordTable* table;
        ~ReleaseAtExit() {
            table->FreeRetired();
            const std::vector<const void*> live = table->live_.members();
            table->live_.clear();
            for (const void* rec : live) {
                delete static_cast<Rec*>(const_cast<void*>(rec));
            }
            for (void* memory : table->heldBack_) {
                ::operator delete(memory);
            }
            table->heldBack_.clear();
        }
    };

    static constexpr std::size_t kHeldBack = 512;

    void FreeRetired() {
        freeQueued_ = false;
        const std::vector<Rec*> retired = std::move(retired_);
        retired_.clear();
        for (Rec* rec : retired) {
            rec->~Rec();
            heldBack_.push_back(rec);
        }
        while (heldBack_.size() > kHeldBack) {
            ::operator delete(heldBack_.front());
            heldBack_.pop_front();
        }
    }

    QPointerSet live_;
    std::vector<Rec*> retired_;
    std::deque<void*> heldBack_;
    bool freeQueued_ = false;
};
