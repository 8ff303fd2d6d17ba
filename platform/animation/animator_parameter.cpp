/*
 * Names the parameter types for warnings and builder errors; the last return covers a value
 * outside the enum.
 */
#include "platform/animation/animator_parameter.h"

namespace brawn {

const char* toString(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "unknown";
}

} // namespace brawn
