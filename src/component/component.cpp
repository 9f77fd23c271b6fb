/*
 * Defines Component's defaulted constructor and destructor out of line.
 */
#include "component/component.h"

namespace vantprint {

Component::Component() = default;
Component::~Component() = default;

}  // namespace vantprint
