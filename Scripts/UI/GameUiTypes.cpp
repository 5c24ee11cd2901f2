#include "Scripts/UI/GameUiTypes.h"

#include "Scripts/UI/InGamePanel.h"
#include "engine/data/FieldCodecs.h"

void RegisterGameUiTypes(engine::TypeRegistry& registry) {
    registry.Register<InGamePanel>("InGamePanel");
}
