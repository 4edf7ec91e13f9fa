#pragma once
// A growing sequence stored in fixed blocks: appending never moves what is
// already stored, so a long recording grows without the doubling copies of a vector.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

template <typename T, size_t N = 4096>
class TBloques {
public:
    size_t size() const { return tam_; }
    bool empty() const { return tam_ == 0; }
    T& operator[](size_t i) { return (*bloques_[i / N])[i % N]; }
    const T& operator[](size_t i) const { return (*bloques_[i / N])[i % N]; }
    T& back() { return (*this)[tam_ - 1]; }

    T& push_back(const T& x) {
        if (tam_ == bloques_.size() * N) bloques_.push_back(std::make_unique<std::array<T, N>>());
        T& r = (*this)[tam_++];
        r = x;
        return r;
    }
    void clear() {
        bloques_.clear();
        tam_ = 0;
    }

private:
    std::vector<std::unique_ptr<std::array<T, N>>> bloques_;
    size_t tam_ = 0;
};
