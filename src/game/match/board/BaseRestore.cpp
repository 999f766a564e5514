#include "game/match/board/BaseRestore.hpp"

#include "game/match/board/ObjectPoolSystem.hpp"

namespace palq {

void BaseRestore::Restore() {
    ObjectPoolSystem::Instance->Restore(Object());
}

void BaseRestore::SetRestoreTime(float time) {
    CancelAllCalls();
    CallAfter(time, {this, &BaseRestore::Restore});
}

void BaseRestore::OnDisable() {
    // A free object's pending return would cut its next use short. One that is only hidden still has to come back.
    if (!Object().IsActive()) {
        CancelAllCalls();
    }
}

void EffectRestore::OnEnable() {
    SetRestoreTime(RestoreTime);
}

void AnimatorRestore::OnCreate() {
    m_Animator = Object().Get<Animator>();
}

void AnimatorRestore::OnEnable() {
    m_AnimStateInfo = m_Animator->CurrentState();
    m_Animator->Play(m_AnimStateInfo.name);
    SetRestoreTime(m_AnimStateInfo.length);
}

} // namespace palq
