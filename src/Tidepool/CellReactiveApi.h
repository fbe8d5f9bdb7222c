#pragma once
// Merge: one read-only cell derived from a list of cells by a function over them. Each listener
// of the merged cell is told only when the merged value differs from the last value that
// listener saw, in the notification pass of the input that changed, at its own priority.
//
// The merge holds its inputs by their life tokens: an input cell destroyed meanwhile is seen by
// `func` as a disposed cell (reading T's default), never as freed memory. A subscription keeps
// the merged cell alive until its join handle is disposed.
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Tidepool/AnonymousCell.h"
#include "Tidepool/Cell.h"
#include "Tidepool/CellJoinDisposable.h"
#include "Tidepool/ICell.h"

namespace Tidepool {

class CellReactiveApi {
public:
    CellReactiveApi() = delete;

    template <class T, class T2>
    using MergeFunc = std::function<T2(const std::vector<ICell<T>*>&)>;

    // None of `cells` may be null; the list is copied.
    template <class T, class T2>
    static std::shared_ptr<ICell<T2>> Merge(MergeFunc<T, T2> func, const std::vector<ICell<T>*>& cells) {
        if (!func) throw std::invalid_argument("func");
        auto inputs = std::make_shared<Inputs<T, T2>>();
        inputs->func = std::move(func);
        std::vector<ICell<>*> parents;
        for (ICell<T>* c : cells) {
            if (!c) throw std::invalid_argument("cells");
            inputs->cells.push_back({c, c->Life()});
            parents.push_back(c);
        }
        auto merged = AnonymousCell<T2>::Create(parents);
        merged->current = [inputs] { return inputs->Compute(); };
        std::weak_ptr<AnonymousCell<T2>> weakMerged = merged;
        merged->listen = [inputs, weakMerged](Callback<T2> reaction, Priority p) -> Disposable {
            auto cell = weakMerged.lock();
            if (!cell) return {};
            return Subscribe(cell, inputs, std::move(reaction), p);
        };
        return merged;
    }

private:
    template <class T, class T2>
    struct Inputs {
        struct Input {
            ICell<T>* cell;
            std::weak_ptr<const void> life;
        };
        MergeFunc<T, T2> func;
        std::vector<Input> cells;
        Cell<T> gone;  // stands for a destroyed input

        Inputs() { gone.Dispose(); }

        std::vector<ICell<T>*> Live() {
            std::vector<ICell<T>*> out;
            out.reserve(cells.size());
            for (auto& in : cells) out.push_back(in.life.expired() ? &gone : in.cell);
            return out;
        }
        T2 Compute() { return func(Live()); }
    };

    template <class T, class T2>
    static Disposable Subscribe(const std::shared_ptr<AnonymousCell<T2>>& merged,
                                const std::shared_ptr<Inputs<T, T2>>& inputs, Callback<T2> reaction, Priority p) {
        auto join = std::make_shared<CellJoinDisposable<T2>>(inputs->cells.size());
        join->lastValue = inputs->Compute();
        // One inner reaction shared by every input of this subscription; it keeps the merged cell
        // and the join handle alive for as long as an input holds it.
        CellJoinDisposable<T2>* j = join.get();
        Callback<T> inner([merged, join, reaction, j](T) {
            T2 v = merged->value();
            if (merged->GetEqualityChecker().Equals(v, j->lastValue)) return;
            j->lastValue = v;
            reaction(v);
        });
        for (auto& in : inputs->cells) {
            if (in.life.expired()) continue;
            join->Add(in.cell->ListenUpdates(inner, p));
        }
        return Disposable(std::static_pointer_cast<IDisposable>(join));
    }
};

}  // namespace Tidepool
