/*
 * Keeps each tile in one of two lists, free or in use, while _size counts both against the
 * capacity. GetAvailable moves a tile to the used list and Release moves it back.
 */
#include "battle/blocks/BlockPoolingService.h"

namespace Tarnwick::Brennova {

void BlockPoolingService::Init() {
    while (_size < _capacity) {
        Create();
    }
}

void BlockPoolingService::Create() {
    const Ref<Object> tile = Instantiate(_tile, _parent);
    tile->SetActive(false);
    _poolingObjects.push_back(tile);
    ++_size;
}

Ref<Object> BlockPoolingService::GetAvailable() {
    if (!CanSpawn()) {
        return nullptr;
    }
    const Ref<Object> tile = _poolingObjects.back();
    _poolingObjects.pop_back();
    _usedObjects.push_back(tile);
    tile->SetLocalPosition(Vec2(0));
    tile->SetActive(true);
    return tile;
}

// Not a mere question: below capacity it makes one more tile, even if others are free.
bool BlockPoolingService::CanSpawn() {
    if (_size < _capacity) {
        Create();
    }
    return !_poolingObjects.empty();
}

// The tile must be in use; releasing it twice would list it as free twice.
void BlockPoolingService::Release(Ref<Object> tile) {
    tile->SetActive(false);
    _poolingObjects.push_back(tile);
    std::erase(_usedObjects, tile);
}

void BlockPoolingService::ReleaseAll() {
    while (!_usedObjects.empty()) {
        // Release takes the tile out of the used list, which is what ends this loop.
        Release(_usedObjects.front());
    }
}

} // namespace Tarnwick::Brennova
