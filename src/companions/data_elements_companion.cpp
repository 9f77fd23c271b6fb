/*
 * Builds the strip colour table that the production board reads. The customary colours are put in
 * first, and then the project's DATA rows under the strip-colour key overwrite single entries. The
 * companion holds only the component pointer that SetPointers stores, so it reads the project
 * database through the component. LoadStripColorTable makes a companion, fills the component's own
 * table and lets the companion go.
 */
#include "companions/data_elements_companion.h"

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "data/recordset.h"

namespace vantprint {

StripColors CustomaryStripColors() {
  using namespace strip_color;
  const std::int32_t black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
  StripColors table{};
  table[kSeparatorText] = white;
  table[kSeparatorFill] = black;
  table[kOtherSeparatorText] = white;
  table[kOtherSeparatorFill] = black;
  table[kExteriorDayText] = black;
  table[kExteriorDayFill] = Rgb(255, 255, 0);
  table[kExteriorNightText] = black;
  table[kExteriorNightFill] = Rgb(0, 255, 0);
  table[kInteriorDayText] = black;
  table[kInteriorDayFill] = white;
  table[kInteriorNightText] = black;
  table[kInteriorNightFill] = Rgb(0, 255, 255);
  table[kOtherStripText] = black;
  table[kOtherStripFill] = Rgb(255, 0, 0);
  return table;
}

namespace {

class ProjectDataElements : public DataElementsCompanion {
 public:
  void SetPointers(Component& c) override { c_ = &c; }

  void FillStripColorTable(StripColors& table) override {
    const StripColors customary = CustomaryStripColors();
    // Each of entries 11 to 26 starts from its customary colour, so an entry the project does not
    // store keeps the default; entries 0 to 10 are not touched.
    for (int entry = 11; entry <= 26; ++entry) table[entry] = customary[entry];
    // Rows come in SEQ_NUM order, so when two rows name the same entry the later row wins.
    Recordset rs = ROsqlString(*c_, std::string("SELECT XREFNUM, DATA1 FROM DATA WHERE KEY = ") +
                                        SqlQuote(kStripColorKey) + " ORDER BY SEQ_NUM");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      std::int32_t entry = TextToInt32(FieldText(rs, "XREFNUM"));
      std::string colour = FieldText(rs, "DATA1");
      // An entry outside 11 to 26 (text that does not read as a number gives 0) or an empty or
      // all-space DATA1 is skipped, and that entry keeps its customary colour.
      if (entry < 11 || entry > 26 || colour.find_first_not_of(' ') == std::string::npos) continue;
      // DATA1 "65535" gives 255 + 255 × 256, the yellow that Rgb(255, 255, 0) makes.
      table[entry] = TextToInt32(colour);
    }
    CloseRecordset(rs);
  }

 private:
  Component* c_ = nullptr;
};

}  // namespace

std::unique_ptr<DataElementsCompanion> CreateDataElementsCompanion(Component& c) {
  auto companion = std::make_unique<ProjectDataElements>();
  ForwardPointers(c, *companion);
  return companion;
}

void LoadStripColorTable(Component& c) {
  std::unique_ptr<DataElementsCompanion> companion = CreateDataElementsCompanion(c);
  companion->FillStripColorTable(c.StripColorTable);
}

}  // namespace vantprint
