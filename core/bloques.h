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

    size_t size() const { return tam_; }
    bool empty() const { return tam_ == 0; }
    T& operator[](size_t i) { return bloques_[i / N].get()[i % N]; }
    const T& operator[](size_t i) const { return bloques_[i / N].get()[i % N]; }
    T& back() { return (*this)[tam_ - 1]; }

    T& push_back(const T& x) {
        if (tam_ == bloques_.size() * N) nuevoBloque();
        T& r = (*this)[tam_++];
        r = x;
        return r;
    }
    size_t bytes() const { return bloques_.size() * BYTES_BLOQUE; }
    void clear() { tam_ = 0; }
    // Drops everything from index n on; the blocks stay.
    void truncar(size_t n) {
        if (n < tam_) tam_ = n;
    }

private:
    struct TLiberar {
        void operator()(T* p) const { std::free(p); }
    };

    void nuevoBloque() {
        void* p = std::aligned_alloc(BYTES_BLOQUE, BYTES_BLOQUE);
        if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(p, BYTES_BLOQUE, MADV_HUGEPAGE);
#endif
        bloques_.emplace_back(static_cast<T*>(p));
    }

    std::vector<std::unique_ptr<T, TLiberar>> bloques_;
    size_t tam_ = 0;
};
