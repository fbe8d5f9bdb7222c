#pragma once
// Read side of the cells. ICell<> is the untyped side (dirty signal, graph layer, dispose);
// ICell<T> adds the value and the subscriptions. Every cell carries a life token, so that
// derived cells and merges holding a cell can tell once it has been destroyed.
#include <memory>
#include <string>

#include "Tidepool/Delegate.h"
#include "Tidepool/Disposable.h"
#include "Tidepool/EmptyStream.h"
#include "Tidepool/EqualityChecker.h"
#include "Tidepool/Priority.h"

namespace Tidepool {

template <class T = void>
class ICell;

template <>
class ICell<void> {
public:
    virtual ~ICell() = default;
    ICell(const ICell&) = delete;
    ICell& operator=(const ICell&) = delete;

    // Fires when the value is about to change, before the new value can be read; none once
    // the cell is disposed.
    virtual EmptyStream* Dirty() = 0;
    // Depth among derived cells: 0 for a writable cell.
    virtual int graphLayer() const = 0;
    virtual bool Disposed() const = 0;
    virtual void Dispose() = 0;
    virtual std::string ToString() const = 0;

    // Expires when the cell object is destroyed.
    std::weak_ptr<const void> Life() const { return life_; }

protected:
    ICell() : life_(std::make_shared<char>(0)) {}

private:
    std::shared_ptr<const void> life_;
};

template <class T>
class ICell : public ICell<void> {
public:
    using Reaction = Callback<T>;

    virtual T value() const = 0;
    // Calls action with the current value at once, then on every change.
    virtual Disposable Bind(Reaction action, Priority p = Priority::Normal) = 0;
    // Calls reaction on every later change only.
    virtual Disposable ListenUpdates(Reaction reaction, Priority p = Priority::Normal) = 0;
    // The equality rule of this kind of cell.
    virtual const EqualityChecker<T>& GetEqualityChecker() const = 0;
};

}  // namespace Tidepool
