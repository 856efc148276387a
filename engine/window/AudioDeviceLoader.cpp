/*
 * Opens the sound device on one worker thread and keeps the outcome until the polling thread
 * collects it. Start launches Load, which stores a backend or a warning under the mutex and then
 * raises the finished flag. Take checks that flag, logs the warning and hands the backend over
 * once. The destructor joins the worker, so the thread cannot outlive the members it uses.
 */
#include "engine/window/AudioDeviceLoader.h"

#include "engine/core/Debug.h"
#include "engine/window/MixerAudioBackend.h"

#include <SDL.h>

AudioDeviceLoader::AudioDeviceLoader(std::string library) : m_library(std::move(library)) {}

AudioDeviceLoader::~AudioDeviceLoader() {
    m_cancelled.store(true, std::memory_order_release);
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void AudioDeviceLoader::Start() {
    if (!m_worker.joinable()) {
        m_worker = std::thread([this] { Load(); });
    }
}

void AudioDeviceLoader::Load() {
    std::string error;
    std::unique_ptr<MixerAudioBackend> backend;
    std::string warning;
    if (std::shared_ptr<const MixerLibrary> mixer = MixerLibrary::Load(m_library, error); !mixer) {
        warning = "The sound library cannot be loaded, playing silently: " + error;
    } else if (!m_cancelled.load(std::memory_order_acquire)) {
        backend = MixerAudioBackend::Open(std::move(mixer), error);
        if (!backend) {
            warning = "No sound device, playing silently: " + error;
        }
    }
    // SDL keeps the errors it reported in this thread's storage, which it frees only in threads it made itself.
    SDL_TLSCleanup();
    const std::lock_guard lock(m_mutex);
    m_backend = std::move(backend);
    m_warning = std::move(warning);
    // Raised last, so a Take that sees the flag finds both results already written.
    m_finished.store(true, std::memory_order_release);
}

std::unique_ptr<MixerAudioBackend> AudioDeviceLoader::Take() {
    if (m_taken || !finished()) {
        return nullptr;
    }
    m_taken = true;
    const std::lock_guard lock(m_mutex);
    if (!m_warning.empty()) {
        Debug::LogWarning(m_warning);
    }
    return std::move(m_backend);
}
