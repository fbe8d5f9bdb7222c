#pragma once
// A collection of handles disposed together. Once disposed, an added handle is disposed at once.
// Changing the collection from inside one of its own disposes (Dispose or Clear walking it) is
// refused with std::logic_error.
#include <cstddef>
#include <vector>

#include "Tidepool/Disposable.h"
#include "Tidepool/EmptyStream.h"
#include "Tidepool/IDisposable.h"

namespace Tidepool {

class ListDisposable : public IDisposable {
public:
    explicit ListDisposable(size_t capacity = 0);
    ~ListDisposable() override = default;

    int Count() const { return static_cast<int>(disposables_.size()); }
    bool IsReadOnly() const { return false; }
    bool IsDisposed() const { return disposed_; }

    // An empty item is std::invalid_argument("item").
    void Add(Disposable item);
    bool Remove(const Disposable& item);
    bool Contains(const Disposable& item) const;
    // Disposes every handle in order, then empties the list; the container stays usable.
    void Clear();
    // Copies the handles into array from arrayIndex on: no array is std::invalid_argument("array"),
    // an index outside the array std::out_of_range("arrayIndex"), too little room
    // std::invalid_argument and nothing copied.
    void CopyTo(std::vector<Disposable>* array, int arrayIndex) const;

    // Disposes every handle in order, empties the list, sends DisposeStream, stays disposed.
    void Dispose() override;

    std::vector<Disposable>::const_iterator begin() const { return disposables_.begin(); }
    std::vector<Disposable>::const_iterator end() const { return disposables_.end(); }

    EmptyStream DisposeStream;

private:
    void DisposeAll();
    void RefuseWhileWalking() const;

    bool disposed_ = false;
    bool walking_ = false;
    std::vector<Disposable> disposables_;
};

}  // namespace Tidepool
