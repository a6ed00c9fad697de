#pragma once

#include <QtGlobal>

#include <array>

// An array numbered from 1, as players and questions are counted.
template <typename T, int Count>
class OneBased
{
public:
    T &operator[](int index)
    {
        Q_ASSERT(index >= 1 && index <= Count);
        return items[std::size_t(index - 1)];
    }
    const T &operator[](int index) const
    {
        Q_ASSERT(index >= 1 && index <= Count);
        return items[std::size_t(index - 1)];
    }

private:
    std::array<T, std::size_t(Count)> items{};
};
