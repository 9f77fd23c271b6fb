// The "@" parameters of a stored detail query: values taken from the current rows of the result
// sets the body has open, inserted as quoted text or as numbers, never as SQL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/recordset.h"

namespace vantprint {

class Ui;

// The body's open result sets: [detail group][level], level 1 being the group's own query and each
// linked column one level deeper. Level 0 is not used.
using ResultSetTable = std::vector<std::vector<Recordset>>;

// Replaces every parameter of the query text:
//   @FIELD        the field of the current row of the enclosing level (currentLevel - 1; level 1
//                 when currentLevel is 1)
//   @_n_FIELD     the field of the current row of level n
// A parameter name ends at the first CR LF, else at the first blank, else at the end of the text.
// Text fields are inserted through SqlQuote, numbers and dates as numbers. The scan goes on after
// each inserted value, so a value that holds "@" stays as it is.
// Messages: a level that is not a plain number, and level 0 (level 1 is used); a level above the
// open levels (then DatabaseError is thrown: the query cannot run); an empty non-text value (the
// empty text is inserted). A field the row does not have throws DatabaseError naming it.
// With marks given, a whole number of 0 or more that a comparison (= <> < > <= >=) stands right
// before goes to the end of marks and the query takes a ? mark in its place, so that the query text
// stays the same from row to row (Database::OpenRecordset with numbers); other values are inserted.
// A query holding a ? of its own has every value inserted.
void ReplaceSQLparms(Ui& ui, std::string& query, const ResultSetTable& resultSets, int group,
                     int currentLevel, std::vector<std::int64_t>* marks = nullptr);

}  // namespace vantprint
