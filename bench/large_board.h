// A large production for the benchmarks: a strip board of `scenes` scene strips over `days`
// shooting days with a breakdown as a feature film has it (cast, extras, props, vehicles,
// wardrobe, make-up, set dressing, effects; about a dozen elements a strip), locations with
// addresses, planned shots for a third of the scenes, story days and a few combined strips.
#pragma once

#include <string>

namespace vantprint::bench {

// Writes the project database file at path (the schema of src/data/schema/project.sql and the
// generated rows). The same arguments always give the same project.
void WriteLargeBoard(const std::string& path, int scenes, int days);

}  // namespace vantprint::bench
