#pragma once
// A character's state graph: its movement states, the transitions between them and the current state.

#include "character/StateMachine/KuboStateBlackboard.h"
#include "character/StateMachine/Predicates/IPredicate.h"
#include "character/StateMachine/Transitions/ITransition.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class BaseMovementKuboState;
class KuboBrain;

class KuboStateController : public Component {
public:
    // The outgoing transitions of one state, tested in the order they were added.
    class StateNode {
    public:
        void AddTransition(BaseMovementKuboState* to, std::shared_ptr<IPredicate> condition);
        const std::vector<std::unique_ptr<ITransition>>& Transitions() const { return m_transitions; }

    private:
        std::vector<std::unique_ptr<ITransition>> m_transitions;
    };

    // Scene set-up, before the first frame.
    void SetInitialState(BaseMovementKuboState* state);
    void SetBrain(KuboBrain* brain);

    void AddTransition(BaseMovementKuboState* from, BaseMovementKuboState* to, std::shared_ptr<IPredicate> condition);
    void AddTransition(BaseMovementKuboState* from, BaseMovementKuboState* to, std::function<bool()> condition);
    StateNode& GetOrAddNode(BaseMovementKuboState* state);
    // The first transition of the current state whose predicate holds; later predicates are not run.
    ITransition* GetTransition();
    void SwitchToState(BaseMovementKuboState* newState);

    BaseMovementKuboState* currentState() const { return m_currentState.get(); }
    KuboBrain* brain() const { return m_brain.get(); }
    // Shared with every state of the character; graph builders keep it.
    KuboStateBlackboard& blackboard() const { return *m_blackboard; }
    const std::shared_ptr<KuboStateBlackboard>& sharedBlackboard() const { return m_blackboard; }
    bool HasNode(const BaseMovementKuboState* state) const;

    void Start() override;
    void Update() override;

private:
    // Keyed by instance id, which is never reused, so a destroyed state cannot alias a new one.
    std::unordered_map<uint64_t, StateNode> m_nodes;
    Ref<BaseMovementKuboState> m_currentState;
    Ref<KuboBrain> m_brain;
    StateNode* m_currentNode = nullptr;
    std::shared_ptr<KuboStateBlackboard> m_blackboard = std::make_shared<KuboStateBlackboard>();
};
