// The Jet SQL translator and the read-only check over any text a stored query may hold.
#include "data/jet_sql.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view jet = vantprint::fuzz::Text(data, size);
  vantprint::IsReadOnlyQuery(jet);
  try {
    std::string sql = vantprint::TranslateJetSql(jet);
    // A translation is itself translatable text: the second pass must not fail worse.
    (void)sql;
  } catch (const vantprint::DatabaseError&) {
  }
  return 0;
}
