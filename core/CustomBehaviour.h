#pragma once
// Base of managers and panels: a back-reference to the game manager and cached access to the
// usual components of the object. A cache holding a destroyed component counts as empty and is
// looked up again; a lookup that finds nothing is cached as empty and tried again next time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

class GameManager;
class CustomButton;
namespace engine {
class Animation;
class Animator;
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class MeshRenderer;
class RectTransform;
class Rigidbody;
class Text;
}  // namespace engine

class CustomBehaviour : public engine::Component {
public:
    ::GameManager* GameManager() const;
    void GameManager(::GameManager* value);

    virtual void Initialize(::GameManager* gameManager);
    virtual void Initialize(::GameManager* gameManager, bool isActive);

    // On this object; the Child… ones on this object or, failing that, its descendants;
    // MainCamera is the scene's main camera.
    engine::Transform* Transform() { return &transform(); }
    engine::AudioSource* AudioSource();
    engine::Camera* MainCamera();
    engine::Rigidbody* Rigidbody();
    engine::RectTransform* RectTransform();
    engine::Animator* Animator();
    engine::Animation* Animation();
    engine::MeshRenderer* MeshRenderer();
    engine::MeshRenderer* ChildMeshRenderer();
    ::CustomButton* CustomButton();
    engine::CanvasGroup* CanvasGroup();
    engine::Text* Text();
    engine::Text* ChildText();
    engine::Image* Image();
    engine::Image* ChildImage();

private:
    engine::Ref<::GameManager> _gameManager;  // empty once the game manager is gone
    engine::Ref<engine::AudioSource> mAudioSource;
    engine::Ref<engine::Camera> mMainCamera;
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<engine::RectTransform> mRectTransform;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::Animation> mAnimation;
    engine::Ref<engine::MeshRenderer> mMeshRenderer;
    engine::Ref<engine::MeshRenderer> mChildMeshRenderer;
    engine::Ref<::CustomButton> mCustomButton;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    engine::Ref<engine::Text> mText;
    engine::Ref<engine::Text> mChildText;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::Image> mChildImage;
};
