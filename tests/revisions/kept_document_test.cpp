// Kept documents: the display list written compressed with its record and read back as it was;
// plain display lists and kept PDFs read too; files that are not display lists refused by name.
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "revisions/gzip_file.h"
#include "revisions/kept_document.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

Document Sample() {
  Document doc;
  Page page;
  page.width = 12240;
  page.height = 15840;
  // Quotes, a backslash, a tab, non-Latin text and a character beyond the basic plane.
  page.ops.push_back(TextOp{"Scene 1 \"A\" \\ \t\u6771\u4eac \U0001F3AC",
                            FontSpec{"Courier New", 9.5, true, false, true}, 0x123456, 720.25, 1440,
                            2000, 220, 900});
  page.ops.push_back(LineOp{720, 3000, 11520, 3000, Pen{3, 1, 255}});
  page.ops.push_back(RectOp{720, 3100, 2000, 3500, Pen{1, 0, 0}, Brush{1, kWhite}});
  page.ops.push_back(EllipseOp{3000, 3100, 4000, 3500, Pen{}, Brush{}});
  doc.pages.push_back(page);
  doc.pages.push_back(Page{15840, 12240, {}});
  return doc;
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(KeptDocument, ComesBackAsItWasWrittenWithItsRecord) {
  testing::TempDir dir;
  KeptRecord record{"One-Line Schedule",
                    {"Day=<All Days>", "Elements=1"},
                    "SALT HARBOR - PROD# 7",
                    "/projects/salt.db",
                    "2026-12-13 09:30:00"};
  const std::string path = dir.File("kept.json.gz");
  WriteKeptDocument(path, record, Sample());

  KeptDocument kept = ReadKeptDocument(path);
  EXPECT_TRUE(kept.record.SamePrinting(record));
  EXPECT_EQ(kept.record.projectFile, record.projectFile);
  EXPECT_EQ(kept.record.printed, record.printed);
  EXPECT_EQ(DumpJson(kept.document), DumpJson(Sample()));
  // Compressed: the gzip magic number leads the file, and the head alone gives the record.
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(in.get(), 0x1f);
  EXPECT_EQ(in.get(), 0x8b);
  KeptHead head = ReadKeptHead(path);
  ASSERT_TRUE(head.ok);
  EXPECT_TRUE(head.record.SamePrinting(record));

  // The display list the print command writes reads the same, without a record; a kept PDF is
  // read through the list beside it.
  WriteText(dir.File("plain.json"), DumpJson(Sample()));
  EXPECT_EQ(DumpJson(ReadKeptDocument(dir.File("plain.json")).document), DumpJson(Sample()));
  EXPECT_FALSE(ReadKeptHead(dir.File("plain.json")).ok);
  WriteText(dir.File("kept.pdf"), "%PDF-1.5");
  EXPECT_EQ(ReadKeptDocument(dir.File("kept.pdf")).record.report, "One-Line Schedule");
}

TEST(KeptDocument, AFileThatIsNotAKeptDisplayListIsRefusedByName) {
  testing::TempDir dir;
  WriteKeptDocument(dir.File("whole.json.gz"), KeptRecord{}, Sample());
  std::ifstream whole(dir.File("whole.json.gz"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string contents;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"cut.json.gz", bytes.substr(0, bytes.size() / 2), "cut.json.gz"},
      {"text.json", "Scene list, printed on paper", "is not a display list"},
      {"unknown.json", R"({"pages": [{"ops": [{"op": "hologram"}]}]})", "hologram"},
      {"deep.json", "{\"other\": " + std::string(100, '['), "nesting too deep"},
      {"lone.json", R"({"pages": [{"ops": [{"op": "text", "text": "\ud800"}]}]})",
       "lone surrogate"},
      {"alone.pdf", "%PDF-1.5", "has no kept display list beside it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(dir.File(c.name), c.contents);
    try {
      ReadKeptDocument(dir.File(c.name));
      ADD_FAILURE() << "read without complaint";
    } catch (const KeptFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReadKeptDocument(dir.File("missing.json.gz")), KeptFileError);
}

TEST(KeptDocument, AWriteThatFailsLeavesNoFileBehind) {
  testing::TempDir dir;
  const std::string path = dir.File("no-such-folder/kept.json.gz");
  EXPECT_THROW(WriteKeptDocument(path, KeptRecord{}, Sample()), KeptFileError);
  {
    GzipFileOutput out(dir.File("dropped.json.gz"));
    out << "{}";
  }  // never committed
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace vantprint
