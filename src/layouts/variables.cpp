#include "layouts/variables.h"

#include "layouts/row_values.h"
#include "vantprint/ui.h"

namespace vantprint {

// Looks up a layout variable by comparing trimmed, upper-cased names; a quoted name is its own
// literal value.
std::string ReplaceVariable(Ui& ui, const std::string& name, const VariableTable& variables) {
  std::string key = Upper(TrimBlanks(name));
  // The size check keeps a lone quote character from counting as both the opening and the closing
  // quote.
  if (key.size() >= 2 &&
      ((key.front() == '"' && key.back() == '"') || (key.front() == '\'' && key.back() == '\'')))
    return key.substr(1, key.size() - 2);
  for (const LayoutVariable& v : variables)
    if (Upper(v.name) == key) return v.value;
  ui.Notify("ReplaceVariable() cannot process the variable named " + name +
            " because it has not been defined.");
  return "";
}

}  // namespace vantprint
