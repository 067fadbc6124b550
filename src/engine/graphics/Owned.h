#pragma once

#include <memory>

namespace Engine {

template <auto Free> struct FreeWith {
    void operator()(auto* owned) const { Free(owned); }
};

/// Owns what a C library handed out.
template <class T, auto Free> using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace Engine
