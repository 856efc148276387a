/*
 * Runs a character's state graph. Set-up code files transitions under their source state, and
 * Start shares the blackboard and enters the initial state. Each Update then either tries to
 * follow the first transition that holds or reads input and updates the current state, not both.
 * The initial state must be set before Start, or no node becomes current and no transition is
 * tested.
 */
#include "character/StateMachine/KuboStateController.h"

#include "character/Inputs/KuboBrain.h"
#include "character/StateMachine/Predicates/FuncPredicate.h"
#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "character/StateMachine/Transitions/KuboTransition.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void KuboStateController::StateNode::AddTransition(BaseMovementKuboState* to, std::shared_ptr<IPredicate> condition) {
    m_transitions.push_back(std::make_unique<KuboTransition>(to, std::move(condition)));
}

void KuboStateController::SetInitialState(BaseMovementKuboState* state) { m_currentState = state; }

void KuboStateController::SetBrain(KuboBrain* brain) { m_brain = brain; }

void KuboStateController::AddTransition(BaseMovementKuboState* from, BaseMovementKuboState* to,
                                        std::shared_ptr<IPredicate> condition) {
    GetOrAddNode(from).AddTransition(to, std::move(condition));
}

void KuboStateController::AddTransition(BaseMovementKuboState* from, BaseMovementKuboState* to,
                                        std::function<bool()> condition) {
    AddTransition(from, to, std::make_shared<FuncPredicate>(std::move(condition)));
}

KuboStateController::StateNode& KuboStateController::GetOrAddNode(BaseMovementKuboState* state) {
    const uint64_t key = state ? state->GetInstanceID() : 0;
    // Creates an empty node on first use. References into an unordered_map survive later
    // insertions, so m_currentNode stays valid while transitions are added.
    return m_nodes[key];
}

bool KuboStateController::HasNode(const BaseMovementKuboState* state) const {
    return state != nullptr && m_nodes.contains(state->GetInstanceID());
}

ITransition* KuboStateController::GetTransition() {
    if (m_currentNode == nullptr) {
        return nullptr;
    }
    for (const std::unique_ptr<ITransition>& transition : m_currentNode->Transitions()) {
        if (transition->Predicate().Evaluate()) {
            return transition.get();
        }
    }
    return nullptr;
}

void KuboStateController::SwitchToState(BaseMovementKuboState* newState) {
    // AddTransition makes a node for the source only, so a target that has no transitions of its
    // own and was not the initial state is refused here, and the current state stays.
    if (!HasNode(newState)) {
        Debug::LogError("State does not exist in Dictionary");
        return;
    }
    if (newState == m_currentState.get()) {
        return;
    }
    if (BaseMovementKuboState* previous = m_currentState.get()) {
        // The old state undoes its changes before the new one applies its own; leaving death, for
        // example, turns the body back on first.
        previous->OnStateExit();
    }
    m_currentState = newState;
    newState->OnStateEnter();
    m_currentNode = &m_nodes.at(newState->GetInstanceID());
}

void KuboStateController::Start() {
    if (KuboBrain* brain = m_brain.get()) {
        // Without this the states would read the blackboard's own holder, which the brain does not
        // fill.
        m_blackboard->InputHolder = brain->InputHolder();
    }
    for (BaseMovementKuboState* state : gameObject().GetComponents<BaseMovementKuboState>()) {
        state->SetBlackboard(m_blackboard);
    }
    BaseMovementKuboState* initial = m_currentState.get();
    if (initial == nullptr) {
        return;
    }
    m_currentNode = &GetOrAddNode(initial);
    initial->OnStateEnter();
}

void KuboStateController::Update() {
    if (ITransition* transition = GetTransition()) {
        SwitchToState(transition->To());
        // The new state gets its first update in the next frame at the earliest.
        return;
    }
    if (KuboBrain* brain = m_brain.get()) {
        brain->OnGetInput();
    }
    if (BaseMovementKuboState* state = m_currentState.get()) {
        state->OnStateUpdate(Time::deltaTime());
    }
}
