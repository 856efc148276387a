/*
 * Keeps the renderer registered while it is enabled, and looks the filter up on each call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderRegistry.h"

MeshFilter* MeshRenderer::filter() const { return GetComponent<MeshFilter>(); }
void MeshRenderer::OnEnable() { RegisterDrawable(this, true); }
void MeshRenderer::OnDisable() { RegisterDrawable(this, false); }
