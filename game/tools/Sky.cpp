// Cloud timing, reuse and glide.
#include "game/tools/Sky.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"

namespace zc {

void Sky::OnEnable() {
    // Their tweens go on; a hidden cloud is free for reuse and hides again when its tween ends.
    for (const GameObjectRef& cloud : CloudPool) {
        if (GameObject* object = cloud.Get()) object->SetActive(false);
    }
}

void Sky::Update() {
    if (indTime > 0) {
        indTime -= Time::DeltaTime();
        return;
    }
    indTime = static_cast<float>(noise_.Range(5, 10));
    if (GameObject* cloud = UpdateCloud()) SendOff(*cloud);
}

GameObject* Sky::UpdateCloud() {
    for (const GameObjectRef& cloud : CloudPool) {
        GameObject* object = cloud.Get();
        if (object && !object->ActiveSelf()) return object;
    }
    RectTransform* area = sky.Get();
    GameObject* made = Instantiate(Cloud, area ? &area->GetTransform() : &GetTransform());
    if (made) CloudPool.push_back(made->Ref());
    return made;
}

void Sky::SendOff(GameObject& cloud) {
    cloud.SetActive(true);
    float halfHeight = sky ? sky->Size().y / 2 : 0;
    Transform& transform = cloud.GetTransform();
    transform.SetLocalPosition({EnterX, noise_.Range(-halfHeight, halfHeight), 0});
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    auto duration = static_cast<float>(noise_.Range(10, 50));
    // Clouds are UI images; a cloud template without a rect gets one to glide by.
    RectTransform* rect = cloud.GetComponent<RectTransform>();
    if (!rect) rect = &cloud.AddComponent<RectTransform>();
    GameObjectRef ref = cloud.Ref();
    TweenFloat(rect->AnchoredPosition().x, -EnterX, duration,
               [rect](float x) {
                   rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
               })
        .SetTarget(ref)
        .SetEase(Ease::Linear)
        .OnComplete([ref] {
            if (GameObject* object = ref.Get()) object->SetActive(false);
        });
}

} // namespace zc
