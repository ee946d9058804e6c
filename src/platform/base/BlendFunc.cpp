/*
 * Defines the shared blend constants; their initialisers are constant, so they are ready before
 * any dynamic initialisation.
 */
#include "platform/base/BlendFunc.h"

namespace engine {

const BlendFunc BlendFunc::Normal{Factor::SrcAlpha, Factor::OneMinusSrcAlpha};
const BlendFunc BlendFunc::Additive{Factor::SrcAlpha, Factor::One};
const BlendFunc BlendFunc::Invert{Factor::OneMinusDstColor, Factor::OneMinusSrcColor};

}  // namespace engine
