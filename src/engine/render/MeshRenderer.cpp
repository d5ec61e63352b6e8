/*
 * Enters MeshRenderer in the component registry; its behaviour is in the header.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(engine::MeshRenderer)
