#include "core/CustomBehaviour.h"

#include "core/CustomButton.h"
#include "core/GameManager.h"
#include "core/UiCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

::GameManager* CustomBehaviour::GameManager() const {
    return _gameManager.get();
}

void CustomBehaviour::GameManager(::GameManager* value) {
    _gameManager = value;
}

void CustomBehaviour::Initialize(::GameManager* gameManager) {
    _gameManager = gameManager;
}

void CustomBehaviour::Initialize(::GameManager* gameManager, bool isActive) {
    Initialize(gameManager);
    gameObject().SetActive(isActive);
}

engine::AudioSource* CustomBehaviour::AudioSource() {
    return UiCache::Own(gameObject(), mAudioSource);
}

engine::Camera* CustomBehaviour::MainCamera() {
    if (!mMainCamera) {
        mMainCamera = engine::Camera::main();
    }
    return mMainCamera.get();
}

engine::Rigidbody* CustomBehaviour::Rigidbody() {
    return UiCache::Own(gameObject(), mRigidbody);
}

engine::RectTransform* CustomBehaviour::RectTransform() {
    return UiCache::Own(gameObject(), mRectTransform);
}

engine::Animator* CustomBehaviour::Animator() {
    return UiCache::Own(gameObject(), mAnimator);
}

engine::Animation* CustomBehaviour::Animation() {
    return UiCache::Own(gameObject(), mAnimation);
}

engine::MeshRenderer* CustomBehaviour::MeshRenderer() {
    return UiCache::Own(gameObject(), mMeshRenderer);
}

engine::MeshRenderer* CustomBehaviour::ChildMeshRenderer() {
    return UiCache::InChildren(gameObject(), mChildMeshRenderer);
}

::CustomButton* CustomBehaviour::CustomButton() {
    return UiCache::Own(gameObject(), mCustomButton);
}

engine::CanvasGroup* CustomBehaviour::CanvasGroup() {
    return UiCache::Own(gameObject(), mCanvasGroup);
}

engine::Text* CustomBehaviour::Text() {
    return UiCache::Own(gameObject(), mText);
}

engine::Text* CustomBehaviour::ChildText() {
    return UiCache::InChildren(gameObject(), mChildText);
}

engine::Image* CustomBehaviour::Image() {
    return UiCache::Own(gameObject(), mImage);
}

engine::Image* CustomBehaviour::ChildImage() {
    return UiCache::InChildren(gameObject(), mChildImage);
}
