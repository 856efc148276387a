/*
 * Logs a fixed word for each particle trigger event received.
 */
#include "utilities/DEV/DEV_PARTICLE_PROCESSING.h"

#include "engine/core/Debug.h"

void DEV_PARTICLE_PROCESSING::OnParticleTrigger() { Debug::Log("Trigger"); }
