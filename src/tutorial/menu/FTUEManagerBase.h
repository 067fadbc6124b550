#pragma once

#include "tutorial/steps/NFTUEPart.h"
#include "tutorial/steps/StepRunner.h"

namespace Tarnwick::Brennova {

/// Runs a menu tutorial that is an asset: from the first load of the menu at which its start condition holds, and
/// after a restart from the stored step.
class FTUEManagerBase final : public StepRunner {
public:
    Brennova::NFTUEPart* NFTUEPart = nullptr;

    Routine BeginPreparation();
    void OnPreparationCompleted();
    Routine BeginFtue();
    Routine NavigateCommanderView(int commanderIndex);
    void OnComplete() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string PartId() const override { return NFTUEPart->Id; }
    NFTUEStepInfo* InfoAt(int index) override;
    NFTUEStepBehaviour* BehaviourAt(int index) override { return NFTUEPart->GetStepBehaviour(index); }
};

} // namespace Tarnwick::Brennova
