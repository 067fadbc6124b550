#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// The tiles of one block, made once below its container and switched on and off from then on.
class BlockPoolingService {
public:
    BlockPoolingService(int capacity, Template<> tile, Ref<Object> parent)
        : _capacity(capacity), _tile(tile), _parent(parent) {}

    /// Makes every tile that is still missing.
    void Init();
    /// Makes one free tile.
    void Create();

    /// Shows the tile released last, at the container's position. Empty when all are in use.
    Ref<Object> GetAvailable();
    bool CanSpawn();
    void Release(Ref<Object> tile);
    void ReleaseAll();

private:
    int _capacity;
    int _size = 0;
    Template<> _tile;
    Ref<Object> _parent;
    std::vector<Ref<Object>> _poolingObjects;
    std::vector<Ref<Object>> _usedObjects;
};

} // namespace Tarnwick::Brennova
