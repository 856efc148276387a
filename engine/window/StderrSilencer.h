#pragma once
// Sends the process's standard error to /dev/null while it lives: C libraries that print their own
// diagnostics (ALSA when there is no sound device) keep them out of the player's terminal. Lines
// other threads write meanwhile are lost too, so keep the span short.

class StderrSilencer {
public:
    StderrSilencer();
    ~StderrSilencer();
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

private:
    int m_saved = -1;  // the original standard error, restored on destruction
};
