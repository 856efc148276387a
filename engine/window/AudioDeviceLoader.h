#pragma once
// Loads SDL_mixer and opens the sound device on a worker thread, so a window draws its first frames without
// waiting for the sound libraries; sound is silent until the device is handed over.

#include "engine/window/MixerLibrary.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class MixerAudioBackend;

class AudioDeviceLoader {
public:
    explicit AudioDeviceLoader(std::string library = MixerLibrary::kDefaultName);
    // A device still loading is not opened; one never taken is closed.
    ~AudioDeviceLoader();
    AudioDeviceLoader(const AudioDeviceLoader&) = delete;
    AudioDeviceLoader& operator=(const AudioDeviceLoader&) = delete;

    // Starts loading (once). Call it after the first frame is shown: loading holds the dynamic loader's lock, which
    // the GL driver and its function lookups need while the window and the first frame are made.
    void Start();
    // The open device, once; null while loading, after, and when there is none, which is logged here (poll it each
    // frame on the thread that logs).
    std::unique_ptr<MixerAudioBackend> Take();
    bool finished() const { return m_finished.load(std::memory_order_acquire); }

private:
    void Load();

    const std::string m_library;
    std::mutex m_mutex;  // guards the result below between the worker and Take
    std::unique_ptr<MixerAudioBackend> m_backend;
    std::string m_warning;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_finished{false};
    bool m_taken = false;
    std::thread m_worker;
};
