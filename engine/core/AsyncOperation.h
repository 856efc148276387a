#pragma once
// Progress of something that completes over several frames (a scene load); routines can wait on it.

#include "engine/core/Event.h"

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }
    // While false, a scene load stops at 0.9 and does not activate.
    bool allowSceneActivation() const { return m_allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowSceneActivation = allow; }

    Event<AsyncOperation&> completed;

protected:
    friend class SceneManager;
    void SetProgress(float progress) { m_progress = progress; }
    void Complete() {
        m_progress = 1.0f;
        m_isDone = true;
        completed.Invoke(*this);
    }

private:
    float m_progress = 0.0f;
    bool m_isDone = false;
    bool m_allowSceneActivation = true;
};
