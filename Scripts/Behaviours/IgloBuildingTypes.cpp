#include "Scripts/Behaviours/IgloBuildingTypes.h"

#include "Scripts/Behaviours/ConstructIgloSubGame.h"
#include "Scripts/Behaviours/CutIgloStoneSubGame.h"
#include "Scripts/Behaviours/DistortedStonePart.h"
#include "Scripts/Behaviours/HandRightBehaviour.h"
#include "Scripts/Behaviours/IgloBuildingSounds.h"
#include "Scripts/Behaviours/IgloBuildingSurvivorGame.h"
#include "Scripts/Behaviours/PlaceableIgleStoneBehaviour.h"
#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/PolisherBehaviour.h"
#include "Scripts/Behaviours/SawBehaviour.h"
#include "engine/data/FieldCodecs.h"

void RegisterIgloBuildingTypes(engine::TypeRegistry& registry) {
    registry.Enum<IgloStoneSides>({{"Top", IgloStoneSides::Top},
                                   {"Right", IgloStoneSides::Right},
                                   {"Bot", IgloStoneSides::Bot},
                                   {"Left", IgloStoneSides::Left}});
    registry.Register<IgloBuildingSurvivorGame>("IgloBuildingSurvivorGame");
    registry.Register<CutIgloStoneSubGame>("CutIgloStoneSubGame");
    registry.Register<SawBehaviour>("SawBehaviour");
    registry.Register<PolishIgloStoneSubGame>("PolishIgloStoneSubGame");
    registry.Register<PolisherBehaviour>("PolisherBehaviour");
    registry.Register<PolishIgloElement>("PolishIgloElement");
    registry.Register<DistortedStonePart>("DistortedStonePart");
    registry.Register<ConstructIgloSubGame>("ConstructIgloSubGame");
    registry.Register<PlaceableIgleStoneBehaviour>("PlaceableIgleStoneBehaviour");
    registry.Register<HandRightBehaviour>("HandRightBehaviour");
    registry.Register<IgloBuildingSounds>("IgloBuildingSounds");
}
