#pragma once
// Authoring aid: a development log switch that nothing reads yet.

class DEV_DEBUG_MANAGER {
public:
    static inline bool ENABLE_LOG = true;
};
