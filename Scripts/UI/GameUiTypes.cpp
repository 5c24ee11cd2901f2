#include "Scripts/UI/GameUiTypes.h"

#include "Scripts/UI/EndingMove.h"
#include "Scripts/UI/GuideHand.h"
#include "Scripts/UI/GuidePrompt.h"
#include "Scripts/UI/InGamePanel.h"
#include "Scripts/UI/LoseReasonLine.h"
#include "Scripts/UI/PressRipple.h"
#include "Scripts/UI/WinBurst.h"
#include "engine/data/FieldCodecs.h"

void RegisterGameUiTypes(engine::TypeRegistry& registry) {
    registry.Register<InGamePanel>("InGamePanel");
    registry.Register<GuidePrompt>("GuidePrompt");
    registry.Register<GuideHand>("GuideHand");
    registry.Register<LoseReasonLine>("LoseReasonLine");
    registry.Register<WinBurst>("WinBurst");
    registry.Register<PressRipple>("PressRipple");
    registry.Register<EndingMove>("EndingMove");
    registry.Enum<GuidePrompt::Gesture>({{"Hold", GuidePrompt::Gesture::Hold},
                                         {"Tap", GuidePrompt::Gesture::Tap},
                                         {"Drag", GuidePrompt::Gesture::Drag}});
}
