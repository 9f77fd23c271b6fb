/*
 * Tests for the shot log and audio log printouts, run against a small seeded take database. LogRun
 * loads the SQL into a fresh component and records what is printed. Each test then calls
 * PrintShotLog or PrintAudioLog and checks the recorded document: text found on a page, the number
 * of ellipse and picture ops, the page count, and any messages shown to the user. The shot log is
 * tried by camera roll, sound reel, shooting day and scene, with and without its optional columns
 * and video-assist frames.
 */
#include "reports/logs/logs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "output/page_frame.h"
#include "reports/schedule/schedule_fixture.h"
#include "support/fixture_db.h"
#include "support/paper_checks.h"

namespace vantprint::testing {
namespace {

// Two shooting days; roll 7 (with its facts) on day 1, roll 12 on day 2; sound reels 3 and 4.
// Scene 1's take 2 is circled; take 3 of scene 1 has no camera roll (sound only).
constexpr const char* kTakeLog = R"SQL(
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, NAME, "DESC", SCENENUM) VALUES
  (1, 10, -1, 0, 'INT. KITCHEN - DAY', 'Anna reads the letter', '1'),
  (2, 20, -1, 0, 'EXT. HARBOUR - DAY', 'Tom waits', '2');
INSERT INTO SHOOTDAY (RECID, "DATE", DATEVALUE) VALUES (1, '2027-05-17', 46524), (2, '2027-05-18', NULL);
INSERT INTO CR (CR, GAUGE, ROLLSIZE, FILM_MANUFACTURER, H_PUNCH_KY, VTRREEL, ROLLNOTES) VALUES
  ('         7', '35mm 4-perf', '1000''', 'Kodak', 'KU 23 005410+00', 'V007', 'Scratch test on the tail.'),
  ('        12', '35mm 4-perf', '400''', 'Kodak', 'KU 23 009000+00', 'V012', '');
INSERT INTO SCN (RECID, SC, TK, CR, SR, TAKEDATE, TAKETIME, STRIPID, SCENENUM, SHOOTDAYID, TYPE,
                 CAMERATIME, ACTIONTIME, LENS, NDFTC, SLATE, TAKENOTES, "PRINT") VALUES
  (1, '         1', '1', '         7', '         3', 46524, 0.40, 1, '1', 1, 0, '00:01:12', '00:00:58', '35mm', '01:00:10:00', '10:02:00:00', 'Boom in shot', 'N'),
  (2, '         1', '2', '         7', '         3', 46524, 0.41, 1, '1', 1, 1, '00:01:15', '00:01:01', '35mm', '01:01:30:00', '10:03:20:00', 'Good', 'Y'),
  (3, '         1', '3', '          ', '         3', 46524, 0.42, 1, '1', 1, 2, '', '', '', '', '10:04:00:00', 'Wild track', 'N'),
  (4, '         2', '1', '        12', '         4', 46525, 0.40, 2, '2', 2, 0, '01:02:03', '', '50mm', '02:00:00:00', '11:00:00:00', 'Gulls', 'y ');
)SQL";

// Seeds the database with kTakeLog unless other SQL is passed in. Page returns all the text of
// page n, where 1 is the first page.
struct LogRun : RecordedRun {
  explicit LogRun(const std::string& sql = kTakeLog) : RecordedRun(sql) {}
  std::string Page(int n) const { return document().PageAt(n).AllText(); }
};

// PadKey right-aligns a key in ten characters, so " 7 " gives nine blanks and then 7; a longer key
// comes back whole, not cut. With time source 0, the camera time "00:01:12" prints as "  01:12".
// Source 1 takes the action time whole, and source 2 prints "n/a".
TEST(TakeText, KeysArePaddedAndRunningTimesFollowTheTimeSource) {
  EXPECT_EQ(PadKey(" 7 ", 10), "         7");
  EXPECT_EQ(PadKey("LONGER THAN TEN", 10), "LONGER THAN TEN");
  EXPECT_EQ(TakeRunningTime(0, "00:01:12", "00:00:58"), "  01:12");
  EXPECT_EQ(TakeRunningTime(1, "00:01:12", "01:00:58"), "01:00:58");
  EXPECT_EQ(TakeRunningTime(2, "00:01:12", "00:00:58"), "n/a");
}

// Mode "1" picks a camera roll. The typed "7" matches the stored padded key '         7'. The
// first four option flags turn on the LENGTH, LENS, Picture TC and Audio TC columns.
TEST(ShotLog, CameraRollTypedWithoutBlanksFindsTheRollAndItsFacts) {
  LogRun run;
  ASSERT_TRUE(PrintShotLog(run.component(), "1", "7", "YYYYN"));
  ASSERT_EQ(run.document().PageCount(), 1);
  const std::string page = run.Page(1);
  for (const char* text :
       {"SHOT LOG   (Camera Roll 7)", "HEAD PUNCH KEY:", "KU 23 005410+00", "VTR TAPE:", "V007",
        "Scratch test on the tail.", "LENGTH", "LENS", "Picture TC", "Audio TC", "NOTES",
        "1  INT. KITCHEN - DAY  (Anna reads "
        "the letter)",
        "  01:12", "01:01:30:00", "10:03:20:00", "Boom in shot"})
    EXPECT_NE(page.find(text), std::string::npos) << text;
  EXPECT_EQ(page.find("Gulls"), std::string::npos);  // roll 12
  // The circled take 2 and no other.
  EXPECT_EQ(run.document().PageAt(1).OpsOf<EllipseOp>().size(), 1u);
}

// Mode "4" picks a sound reel. With every flag N, the four optional headings must be absent.
TEST(ShotLog, WithoutOptionsOnlyTheFixedColumnsPrint) {
  LogRun run;
  ASSERT_TRUE(PrintShotLog(run.component(), "4", "3", "NNNNN"));
  const std::string page = run.Page(1);
  EXPECT_NE(page.find("SHOT LOG   (Sound Reel 3)"), std::string::npos);
  for (const char* text : {"LENGTH", "LENS", "Picture TC", "Audio TC"})
    EXPECT_EQ(page.find(text), std::string::npos) << text;
  EXPECT_NE(page.find("Wild track"), std::string::npos);  // a reel keeps its sound-only takes
}

// Mode "2" with an empty key prints every shooting day, one page each. Day 1 has a DATEVALUE, so
// its date prints as 17-May-27. Day 2's DATEVALUE is NULL, so its DATE text prints as stored. Mode
// "3" picks a scene, and reaches take 4 on roll 12.
TEST(ShotLog, DaysAndScenesHeadTheirSections) {
  LogRun run;
  ASSERT_TRUE(PrintShotLog(run.component(), "2", "", "NNNNN"));
  ASSERT_EQ(run.document().PageCount(), 2);
  EXPECT_NE(run.Page(1).find("SHOT LOG (Shooting Date: 17-May-27)"), std::string::npos);
  EXPECT_EQ(run.Page(1).find("Wild track"), std::string::npos);  // no camera roll
  EXPECT_NE(run.Page(2).find("SHOT LOG (Shooting Date: 2027-05-18)"), std::string::npos);

  LogRun scene;
  ASSERT_TRUE(PrintShotLog(scene.component(), "3", "2", "NNNNN"));
  EXPECT_NE(scene.Page(1).find("SHOT LOG  - Scene 2 Coverage"), std::string::npos);
  EXPECT_NE(scene.Page(1).find("(In Scene Number Order)"), std::string::npos);
  EXPECT_NE(scene.Page(1).find("Gulls"), std::string::npos);
}

// Roll 99 has no takes. The call returns false, shows exactly one kNoTakesToPrint message and
// opens no page.
TEST(ShotLog, NothingSelectedSaysSo) {
  LogRun run;
  EXPECT_FALSE(PrintShotLog(run.component(), "1", "99", "NNNNN"));
  ASSERT_EQ(run.fixture.ui.messages.size(), 1u);
  EXPECT_EQ(run.fixture.ui.messages[0].text, kNoTakesToPrint);
  EXPECT_EQ(run.document().PageCount(), 0);
}

// Adds 110 takes (RECIDs 10 to 119) to roll 7, each with a note long enough to wrap. That forces
// more than two pages, so page 2 must carry the Con't heading and its page number. No op may fall
// outside the printable area.
TEST(ShotLog, ManyTakesContinueOnPagesMarkedContinued) {
  std::string sql = kTakeLog;
  for (int i = 10; i < 120; ++i)
    sql +=
        "INSERT INTO SCN (RECID, SC, TK, CR, SR, TAKEDATE, TAKETIME, STRIPID, SHOOTDAYID, TYPE, "
        "TAKENOTES) VALUES (" +
        std::to_string(i) + ", '         2', '" + std::to_string(i) +
        "', '         7', '         3', 46524, 0.5, 2, 1, 0, 'A long note that wraps over more "
        "than one line of the notes column, so the rows grow and the page breaks sooner');\n";
  LogRun run(sql);
  ASSERT_TRUE(PrintShotLog(run.component(), "1", "7", "YYYYN"));
  ASSERT_GT(run.document().PageCount(), 2);
  EXPECT_NE(run.Page(2).find("SHOT LOG   (Camera Roll 7 - Con't)"), std::string::npos);
  EXPECT_NE(run.Page(2).find("Page 2"), std::string::npos);
  const PrintableArea area = PrintableAreaOf(run.component());
  EXPECT_EQ(OpsOutside(run.document(), {area.left, area.top, area.right, area.bottom}),
            std::vector<std::string>{});
}

// A 1 x 1 red BMP.
void WriteFrame(const std::string& path) {
  const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,    0,    54, 0,   0,    0,    40,
                               0,   0,   0,  1, 0, 0, 0, 1, 0,    0,    0,  1,   0,    24,   0,
                               0,   0,   0,  0, 4, 0, 0, 0, 0x13, 0x0B, 0,  0,   0x13, 0x0B, 0,
                               0,   0,   0,  0, 0, 0, 0, 0, 0,    0,    0,  255, 0};
  // Binary mode writes the bytes exactly as given, with no newline translation.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
}

// The first print with the fifth flag on creates vassist_temp under UserPath. The folder is still
// empty, so no frames are drawn. After 1_TK2.bmp is written, roll 7 prints it for scene 1's takes
// 1 and 2. Take 3 has no roll, so it does not appear. With the flag off, no picture is drawn even
// though the file exists.
TEST(ShotLog, VideoAssistFramesComeFromTheUserFolder) {
  TempDir user;
  LogRun run;
  run.component().UserPath = user.path() + "/";
  // The folder is made on the first run; it is empty, so no frames yet.
  ASSERT_TRUE(PrintShotLog(run.component(), "4", "", "NNNNY"));
  ASSERT_TRUE(std::filesystem::is_directory(user.File("vassist_temp")));
  EXPECT_TRUE(run.document().PageAt(1).OpsOf<PictureOp>().empty());

  WriteFrame(user.File("vassist_temp/1_TK2.bmp"));  // scene 1's frame: every take of scene 1
  LogRun second;
  second.component().UserPath = user.path() + "/";
  ASSERT_TRUE(PrintShotLog(second.component(), "1", "7", "NNNNY"));
  EXPECT_EQ(second.document().PageAt(1).OpsOf<PictureOp>().size(), 2u);
  LogRun off;
  off.component().UserPath = user.path() + "/";
  ASSERT_TRUE(PrintShotLog(off.component(), "1", "7", "NNNNN"));
  EXPECT_TRUE(off.document().PageAt(1).OpsOf<PictureOp>().empty());
}

// Reel 3 ends up with 50 takes: the three fixture takes plus 47 added ones. That gives two pages,
// 46 takes then 4. Reel 4's single take starts a third page of its own.
TEST(AudioLog, EachReelHasItsPagesOf46Takes) {
  std::string sql = kTakeLog;
  for (int i = 10; i < 57; ++i)  // 47 more takes on reel 3: 50 in all
    sql += "INSERT INTO SCN (RECID, SC, TK, SR, TYPE, CAMERATIME) VALUES (" + std::to_string(i) +
           ", '         5', '" + std::to_string(i) + "', '         3', 0, '00:00:30');\n";
  LogRun run(sql);
  ASSERT_TRUE(PrintAudioLog(run.component(), ""));
  ASSERT_EQ(run.document().PageCount(), 3);
  EXPECT_NE(run.Page(1).find("AUDIO LOG  (Sound Reel 3)"), std::string::npos);
  EXPECT_NE(run.Page(2).find("AUDIO LOG  (Sound Reel 3)"), std::string::npos);
  EXPECT_NE(run.Page(3).find("AUDIO LOG  (Sound Reel 4)"), std::string::npos);
  // Counts the texts that read exactly "1" or "5", the scene numbers of the reel-3 takes on the
  // given page.
  auto takeLines = [&run](int page) {
    int n = 0;
    for (const TextOp* t : run.document().PageAt(page).Texts())
      if (t->text == "1" || t->text == "5") ++n;
    return n;
  };
  EXPECT_EQ(takeLines(1), 46);
  EXPECT_EQ(takeLines(2), 4);
  // The scene description and the take note print on one line, separated by two blanks.
  EXPECT_NE(run.Page(1).find("Anna reads the letter  Boom in shot"), std::string::npos);
  EXPECT_EQ(run.document().PageAt(1).OpsOf<EllipseOp>().size(), 1u);  // take 2, circled
  // Unlike the shot log, an unknown reel returns false without showing any message.
  EXPECT_FALSE(PrintAudioLog(run.component(), "99"));                 // no such reel: silent
  EXPECT_TRUE(run.fixture.ui.messages.empty());
}

}  // namespace
}  // namespace vantprint::testing
