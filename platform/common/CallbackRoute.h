#pragma once
// Where a scripted stand-in delivers a callback: the caller's thread, the stand-in SDK's own
// thread (after a real-time delay), the main thread (after unscaled engine time), or held until
// the test releases it.

enum class CallbackThreadKind { Caller, SdkThread, MainThread, Held };

struct CallbackRoute {
    CallbackThreadKind thread = CallbackThreadKind::Caller;
    double delaySeconds = 0.0;
};
