#pragma once

#include <string>

#include "core/chest/ChestOpeningItemModel.h"
#include "core/view/PortraitBackdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova::Main::UI {

/// A component that shows a model of that class.
template <class T> class IBindable {
public:
    virtual ~IBindable() = default;
    virtual void Bind(const T& model) = 0;
};

/// A chest's card of Gold or experience, big or small.
class ChestOpeningItemView final : public Component, public IBindable<Meta::Data::ChestOpeningItemModel> {
public:
    /// Passes over a label that the card does not have.
    static void SetText(Ref<Label> label, const std::string& text);

    void Bind(const Meta::Data::ChestOpeningItemModel& model) override;
    void Describe(Fields& fields) override { fields("nameText", nameText)("amountText", amountText)("icon", icon); }

private:
    Ref<Label> nameText;
    Ref<Label> amountText;
    Ref<Image> icon;
};

/// A chest's small card of shards.
class ChestOpeningShardItemView : public Component, public IBindable<Meta::Data::ChestOpeningShardItemModel> {
public:
    void Bind(const Meta::Data::ChestOpeningShardItemModel& model) override;
    void Describe(Fields& fields) override {
        fields("amountText", amountText)("icon", icon)("levelText", levelText)("backdrop", backdrop);
    }

private:
    Ref<Label> amountText;
    Ref<Image> icon;
    Ref<Label> levelText;
    Ref<PortraitBackdrop> backdrop;
};

/// A chest's big card of shards: it adds the name, and the way to the next upgrade.
class ChestOpeningShardBigItemView final : public ChestOpeningShardItemView {
public:
    void Bind(const Meta::Data::ChestOpeningShardItemModel& model) override;
    void Describe(Fields& fields) override;

private:
    Ref<Label> nameText;
    Ref<Image> fillMask;
    Ref<Label> progressText;
    Ref<Object> upgradeAvailableIndicator;
};

} // namespace Tarnwick::Brennova::Main::UI
