#pragma once

#include "tutorial/steps/NFTUEStepBehaviour.h"

namespace Tarnwick::Brennova {

/// A menu tutorial as an asset: content gives its steps' descriptions, and the subclass builds their behaviours.
class NFTUEPart : public Asset {
public:
    /// It is part of the preference keys.
    std::string Id;

    /// Builds the behaviours anew, and the prepare routine of a tutorial that has a start condition.
    virtual void InitSteps() = 0;
    /// Whether its start condition holds.
    virtual bool IsDue() const { return true; }

    void SetDependencies(std::vector<NFTUEDependency> dependencies) { _dependencies = std::move(dependencies); }
    void SetInfos(std::vector<NFTUEStepInfo> stepInfos) { _stepInfos = std::move(stepInfos); }
    void Complete(std::function<void()> stepComlete) { _stepCompleted = std::move(stepComlete); }
    void PrepareComplete(std::function<void()> stepComlete) { _stepPrepareCompleted = std::move(stepComlete); }

    bool HasPrepare() const { return _prepareStep.has_value(); }
    /// Hands the routine over: it runs once.
    Routine GetStepPrepare() { return std::exchange(_prepareStep, std::nullopt).value(); }

    /// True when the index lies past the last step.
    bool HasStep(int index) const { return index >= std::ssize(_stepInfos); }
    /// Both are null out of range.
    NFTUEStepInfo* GetStepInfo(int index);
    NFTUEStepBehaviour* GetStepBehaviour(int index);
    /// Throws when no step has that id.
    NFTUEStepInfo& GetStepInfo(const std::string& id);

    void Describe(Fields& fields) override { fields("Id", Id)("_stepInfos", _stepInfos); }

protected:
    Ref<Object> Find(std::string_view path) const { return FindDependency(_dependencies, path); }

    std::function<void()> _stepCompleted;
    std::function<void()> _stepPrepareCompleted;
    std::vector<NFTUEDependency> _dependencies;
    std::vector<NFTUEStepBehaviour> _stepBehaviours;
    std::optional<Routine> _prepareStep;

private:
    std::vector<NFTUEStepInfo> _stepInfos;
};

} // namespace Tarnwick::Brennova
