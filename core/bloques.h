#pragma once
// A growing sequence stored in fixed blocks: appending never moves what is
// already stored, so a long recording grows without the doubling copies of a
// vector. Clearing keeps the blocks: the next run of a similar length writes
// into memory already mapped instead of faulting in fresh pages. A block is
// two megabytes, aligned so that Linux can back it with one huge page: a long
// run then takes one page fault per block instead of five hundred.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

template <typename T>
class TBloques {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    static constexpr size_t BYTES_BLOQUE = size_t{2} << 20;
    static constexpr size_t N = BYTES_BLOQUE / sizeof(T);

    size_t size() const { return fin_ ? usados_ * N - static_cast<size_t>(limite_ - fin_) : 0; }
    bool empty() const { return size() == 0; }
    T& operator[](size_t i) { return bloques_[i / N].get()[i % N]; }
    const T& operator[](size_t i) const { return bloques_[i / N].get()[i % N]; }
    T& back() { return fin_[-1]; }

    // The end of the last block in use is kept as a pointer: appending, the
    // hot path of a recording, is then a compare and a store.
    [[gnu::always_inline]] T& push_back(const T& x) {
        if (fin_ == limite_) siguienteBloque();
        T& r = *fin_++;
        r = x;
        return r;
    }
    size_t bytes() const { return bloques_.size() * BYTES_BLOQUE; }
    void clear() { truncar(0); }
    // Drops everything from index n on; the blocks stay.
    void truncar(size_t n) {
        if (n >= size()) return;
        if (n % N != 0 || n == 0) {
            // Inside a block (or at the start of the first): appending goes on there.
            usados_ = n / N + 1;
            fin_ = bloques_[usados_ - 1].get() + n % N;
        } else {
            // At a block's end: the next append moves to the following block.
            usados_ = n / N;
            fin_ = bloques_[usados_ - 1].get() + N;
        }
        limite_ = bloques_[usados_ - 1].get() + N;
    }

private:
    struct TLiberar {
        void operator()(T* p) const { std::free(p); }
    };

    // The block after the current one, kept from an earlier run or new; out of line, so appending inlines small.
    [[gnu::noinline]] void siguienteBloque() {
        if (usados_ == bloques_.size()) nuevoBloque();
        fin_ = bloques_[usados_++].get();
        limite_ = fin_ + N;
    }
    void nuevoBloque() {
        void* p = std::aligned_alloc(BYTES_BLOQUE, BYTES_BLOQUE);
        if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(p, BYTES_BLOQUE, MADV_HUGEPAGE);
#endif
        bloques_.emplace_back(static_cast<T*>(p));
    }

    std::vector<std::unique_ptr<T, TLiberar>> bloques_;
    // Blocks in use; the last one's end is limite_, and fin_ is where the next element goes in it.
    size_t usados_ = 0;
    T* fin_ = nullptr;
    T* limite_ = nullptr;
};
