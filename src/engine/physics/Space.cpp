#include "engine/physics/Space.h"

#include <algorithm>

namespace Engine {

void Space::Add(Collider& collider) {
    auto body = std::make_unique<Body>(Body{&collider, collider.GetObject().Get(), ++_lastSerial});
    collider._body = body.get();
    NoteMoved(*_bodies.emplace_back(std::move(body)));
}

void Space::Remove(Collider& collider) {
    Body* body = std::exchange(collider._body, nullptr);
    if (body->cell) {
        std::erase(*body->cell, body);
    }
    if (body->isStale) {
        std::erase(_stale, body);
    }
    _bodies.erase(std::ranges::find(_bodies, body, &std::unique_ptr<Body>::get));
}

void Space::NoteMoved(Body& body) {
    if (!std::exchange(body.isStale, true)) {
        _stale.push_back(&body);
    }
}

void Space::RefreshAll() {
    for (const auto& body : _bodies) {
        Refresh(*body);
    }
    _stale.clear();
}

Vec2i Space::CellAt(Vec2 position) {
    // Written so that an infinite position, or one that is not a number, still has a cell.
    const auto index = [](float coordinate) {
        constexpr float Farthest = 1e6f;
        const float cells = coordinate / CellSize;
        return static_cast<int>(std::floor(cells > -Farthest ? std::min(cells, Farthest) : -Farthest));
    };
    return {index(position.x), index(position.y)};
}

std::vector<Body*>& Space::Cell(Vec2i cell) {
    const auto wrapped = [](int index) { return static_cast<unsigned>(index) % CellsAcross; };
    return _cells[wrapped(cell.y) * CellsAcross + wrapped(cell.x)];
}

void Space::Refresh(Body& body) {
    body.isStale = false;
    body.shape = body.collider->WorldShape();
    const Rect& bounds = body.shape.Bounds();
    const bool isSmall = bounds.Size().x <= CellSize && bounds.Size().y <= CellSize;
    std::vector<Body*>& cell = isSmall ? Cell(CellAt(bounds.Center())) : _large;
    if (body.cell != &cell) {
        if (body.cell) {
            std::erase(*body.cell, &body);
        }
        body.cell = &cell;
        cell.push_back(&body);
    }
}

const std::vector<Body*>& Space::Overlapping(const Shape& shape, LayerMask layers) {
    for (Body* body : _stale) {
        Refresh(*body);
    }
    _stale.clear();

    _found.clear();
    const auto search = [&](const std::vector<Body*>& cell) {
        for (Body* body : cell) {
            if (layers.Contains(body->object->GetLayer()) && shape.Overlaps(body->shape)) {
                _found.push_back(body);
            }
        }
    };
    search(_large);
    // A small collider reaches at most half a cell beyond the one that lists it.
    const Vec2i first = CellAt(shape.Bounds().min - CellSize / 2);
    const Vec2i last = glm::min(CellAt(shape.Bounds().max + CellSize / 2), first + CellsAcross - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            search(Cell({x, y}));
        }
    }
    std::ranges::sort(_found, {}, &Body::serial);
    return _found;
}

} // namespace Engine
