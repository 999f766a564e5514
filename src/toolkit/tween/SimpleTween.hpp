#pragma once

#include <memory>
#include <vector>

#include "engine/core/Statics.hpp"
#include "engine/scene/Component.hpp"
#include "toolkit/tween/EaseAnim.hpp"

namespace palq::toolkit {

/// The toolkit's tweens: pooled runs of a number or a vector, stepped by one persistent component.
///
///     id = SimpleTween::Value(Object(), 0, 360, 2).SetEase(EaseAnim::EaseOutCubic).SetOnUpdate({this,
///     &Reel::Turn}).ID();
///
/// A tween goes on when its target is gone. The object that Value and Move answer with is reused once the run has
/// ended, so keep its ID and not the object.
class SimpleTween : public Component {
public:
    enum class CancelCondition { SetStartValue, SetEndValue, AsIs };

    class SimpleTweenObject {
    public:
        int ID() const { return id; }
        bool IsFree() const { return free; }
        bool IsCycled() const { return cycled; }

        SimpleTweenObject& SetEase(EaseAnim ease);
        SimpleTweenObject& SetDelay(float seconds);
        SimpleTweenObject& SetOnUpdate(Callback<float> callBack);
        SimpleTweenObject& SetOnUpdateV3(Callback<Vec3> callBack);
        SimpleTweenObject& AddCompleteCallBack(Callback<> callBack);
        /// Starts again, without its delay, whenever it ends.
        SimpleTweenObject& SetCycled();

        /// Delivers the value once more, and then completes if asked to. Does nothing once the run has ended.
        void Cancel(bool OnComplete, CancelCondition cancelCondition = CancelCondition::AsIs);
        void Cancel(bool OnComplete, float val);
        void Cancel(bool OnComplete, Vec3 val);

    private:
        friend class SimpleTween;

        /// A float run keeps its values in x.
        enum class STT { FloatTween, Vector3Tween, Vector3TweenMove };

        static inline Static<int> lastID{1};

        void Step(float deltaTime);
        void Deliver();

        Ref<SceneObject> gameObject;
        int id = 0;
        bool free = false;
        bool cycled = false;
        STT stt = STT::FloatTween;
        EaseCurve EaseFunc = CurveOf(EaseAnim::EaseLinear);
        Vec3 startPosition{};
        Vec3 endPosition{};
        Vec3 currPosition{};
        float tweenTime = 0;
        float currTime = 0;
        float delay = 0;
        CallbackList<> completeCallBack;
        Callback<float> UpdateCallBack;
        Callback<Vec3> UpdateCallBackV3;
    };

    static SimpleTweenObject& Value(Ref<SceneObject> gO, float start, float end, float time);
    static SimpleTweenObject& Value(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time);
    /// The target's position in the world follows the value.
    static SimpleTweenObject& Move(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time);

    /// These cancel every tween of a target that still exists.
    static void Cancel(Ref<SceneObject> gO, bool OnComplete, CancelCondition cancelCondition = CancelCondition::AsIs);
    static void Cancel(Ref<SceneObject> gO, bool OnComplete, float val);
    static void Cancel(Ref<SceneObject> gO, bool OnComplete, Vec3 val);
    /// An id whose run has ended touches nothing.
    static void Cancel(int id, bool OnComplete, CancelCondition cancelCondition = CancelCondition::AsIs);
    static void ForceCancel(Ref<SceneObject> gO) { Cancel(std::move(gO), false); }
    static void ForceCancelAll();
    /// Takes a tween out of the pool without calling anything.
    static void Remove(int id);

private:
    using Entry = std::shared_ptr<SimpleTweenObject>;

    static inline Ref<SimpleTween> Instance;

    static SimpleTween& Create();
    static SimpleTweenObject& CreateTweenObject(Ref<SceneObject> gO, SimpleTweenObject::STT kind, Vec3 start, Vec3 end,
                                                float time);
    template <class Test, class... Args>
    static void CancelWhere(Test test, Args... args);

    void OnFrame() override;

    std::vector<Entry> tweenObjects;
};

} // namespace palq::toolkit
