#include "Scripts/Behaviours/HandRightBehaviour.h"

#include "engine/data/FieldCodecs.h"

void HandRightBehaviour::Reflect(engine::TypeBuilder<HandRightBehaviour>& type) {
    type.Field("_firstStoneMeshRenderer", &HandRightBehaviour::_firstStoneMeshRenderer)
        .Required()
        .Field("_secondStoneMeshRenderer", &HandRightBehaviour::_secondStoneMeshRenderer)
        .Required()
        .Field("_thirdStoneMeshRenderer", &HandRightBehaviour::_thirdStoneMeshRenderer)
        .Required()
        .Field("_whiteMat", &HandRightBehaviour::_whiteMat)
        .Required()
        .Method("SetFirstStone", &HandRightBehaviour::SetFirstStone)
        .Method("SetSecondStone", &HandRightBehaviour::SetSecondStone)
        .Method("SetThirdStone", &HandRightBehaviour::SetThirdStone);
}

void HandRightBehaviour::Whiten(const engine::Ref<engine::MeshRenderer>& stone) const {
    if (engine::MeshRenderer* renderer = stone.get()) {
        renderer->sharedMaterial(_whiteMat);
    }
}

void HandRightBehaviour::SetFirstStone() {
    Whiten(_firstStoneMeshRenderer);
}

void HandRightBehaviour::SetSecondStone() {
    Whiten(_secondStoneMeshRenderer);
}

void HandRightBehaviour::SetThirdStone() {
    Whiten(_thirdStoneMeshRenderer);
}
