// The layout variables: values the caller hands to a layout run by name.
#pragma once

#include <string>

#include "layouts/layout_tables.h"

namespace vantprint {

class Ui;

// The value of a variable. A name written in double or single quotes answers the text between
// them (in capitals) without looking; otherwise the first variable of that name (any case). An
// undefined name shows a message and answers "".
std::string ReplaceVariable(Ui& ui, const std::string& name, const VariableTable& variables);

}  // namespace vantprint
