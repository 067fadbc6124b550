#pragma once

#include "engine/scene/Ref.h"

namespace Engine {

class Actions;
class Fields;

/// Base of every class that content names: components, assets, and the objects in polymorphic fields.
class Editable : public Tracked {
public:
    /// Lists the fields that content may set. The list serves loading, checking, copying and animating.
    /// An override calls its base class's first.
    virtual void Describe(Fields& /*fields*/) {}

    /// Called once content has set the fields. Throw to refuse them; the loader adds the file and line.
    virtual void Check() const {}

    /// Lists the operations that content may call from a listener or a clip's event.
    virtual void Expose(Actions& /*actions*/) {}
};

} // namespace Engine
