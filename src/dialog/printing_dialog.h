// PrintingDialog, the "Report Selection" window: lists the reports of the host's context, shows
// the option panel of the chosen report, fills its lists from the project, and hands the choice
// to the print controller when "P&review" is pressed. The controls keep their designer names.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "component/component.h"
#include "dialog/controls.h"
#include "vantprint/ui.h"

namespace vantprint::dialog {

// Keeps the day separators' days apart from the logged shooting dates in the shared key list.
namespace day_alignment {
inline constexpr std::int16_t kNone = -1;
inline constexpr std::int16_t kScheduleDays = 0;
inline constexpr std::int16_t kShootingDates = 1;
}  // namespace day_alignment

// The key of "<All Days>" in the day key list.
inline constexpr const char* kAllDaysKey = "0~0";
inline constexpr const char* kAllDaysEntry = "<All Days>";

// The item numbers of the standard strip designs in Combo13; stored strip layouts carry their ID.
inline constexpr std::int32_t kStandardVerticalItem = -1;
inline constexpr std::int32_t kStandardHorizontalItem = -2;
// Combo8's papers: plain paper, and strip paper perforated every quarter inch.
inline constexpr int kStandardPaperIndex = 0;
inline constexpr int kStripPaperIndex = 1;
// Combo14's colour sets: the strips' own colours, then the fixed schemes from pastel to bright.
inline constexpr int kCurrentColourSetIndex = 0;

// The suite's companions that the dialog calls, replaceable by a front end or a test.
struct DialogCompanions {
  // Handed the launch record when the dialog loads; leaves the script lines per page at index 6.
  std::function<void(Component&, LaunchRecord&)> dialogCompanion;
  // Lets the user choose and design strip layouts: index 1 holds the selected layout's item
  // number on the way in, index 2 the chosen one on the way out (0 for none).
  std::function<void(Component&, LaunchRecord&)> stripLayoutDesigner;
  // The destinations a run can print to (the registry's printer collection when not given).
  std::function<std::vector<std::string>()> printerCollection;
};

class PrintingDialog : public ModalWindow {
 public:
  explicit PrintingDialog(Component& c, DialogCompanions companions = {});
  ~PrintingDialog() override;
  PrintingDialog(const PrintingDialog&) = delete;
  PrintingDialog& operator=(const PrintingDialog&) = delete;

  static constexpr const char* kCaption = "Report Selection";

  Component& component() { return c_; }

  // The window's life: Load reads the launch record and fills the lists; the first Activate makes
  // the window topmost when the host asked; Unload closes it (C&lose, Escape).
  void Load() override;
  void Activate() override;
  bool IsLoaded() const override { return loaded_; }
  void Unload() override;
  // A key pressed while the window has the focus (Escape closes it).
  void KeyDown(int keyCode);

  // The controls by designer name (ignoring case); nullptr for an unknown name.
  Control* FindControl(const std::string& name) const { return controls_.Find(name); }
  const ControlSet& Controls() const { return controls_; }

  // How many destinations there are to print to.
  size_t PrinterCount() const;

  // The selected report's key ("" when none is selected) and name.
  std::string SelectedReportKey() const;
  std::string SelectedReportName() const { return ReportList.Text(); }
  // Selects the report with this name or key in the list; false when it is not listed.
  bool SelectReport(const std::string& nameOrKey);

  // --- Form state ---
  bool activated = false;
  bool keepOnTop = false;
  bool topmost = false;  // made a topmost window
  bool enabled = true;   // false while the printer is being confirmed
  std::int16_t displayMode = 0;
  std::int16_t contextMode = 0;
  std::string ssOptions;
  std::string pbCategorySelection;
  std::int32_t castCategory = 0;
  std::int16_t dayAlignment = day_alignment::kNone;
  std::int32_t currentStripID = 0;
  std::int32_t currentShootDayID = 0;
  std::int32_t calendarStart = 0;
  std::int32_t calendarEnd = 0;
  // The category number of each pbCombo entry, at the same index (index 0, "<All / Select>",
  // holds 0).
  std::vector<std::int32_t> PbCategoryTable;

  // --- The form's procedures ---
  void AlignOnDefaultPlannedDay(ListControl& combo);
  void AlignOnDefaultShootDay(ListControl& combo);
  // The fringe posting method (1 to 3) of a budget, from its SYSDATA30 row; 0 without one.
  std::int32_t FetchPostingMethodID(std::int32_t budgetID);
  // The calendar range chosen in the dialog, as date serials (0: none).
  void FetchCalStartEnd(std::int32_t& start, std::int32_t& end) const;
  void LoadBudgetAccountList();
  void LoadPbCombo();
  void LoadPlannedDaysIntoList(ListControl& combo, ListControl& keyList);
  void LoadProdList();
  void LoadReportList();
  void LoadStripLayouts();
  void LoadStripList();
  // The shared loaders.
  void LoadShootingDates(ListControl& combo);
  void LoadCameraRolls();
  void LoadSoundRolls(ListControl& list);
  // "SC " and the scene number per scene strip, STRIPID as item number; grouped gives children to
  // their parent's entry.
  void LoadScenes(ListControl& list, bool groupUnderParent);
  // The scene strips of the board as LoadScenes lists them, read once for several lists.
  struct BoardScene {
    std::string number;
    std::int32_t stripID = 0, parent = 0;
  };
  std::vector<BoardScene> ReadBoardScenes();
  void FillScenes(ListControl& list, const std::vector<BoardScene>& all, bool groupUnderParent);
  void LoadCastList();
  void LoadNamesAndSources();

  // The report selection: shows the panel of the selected report and prepares its lists.
  void ReportList_Click();

  // --- Controls ---
  Label Label1{"Label1", "Select Report"};
  ListBox ReportList{"ReportList"};
  ListBox ReportFileList{"ReportFileList"};
  OptionButton optAllReports{"optAllReports", "List All", "reports"};
  OptionButton optContextReports{"optContextReports", "In Context", "reports"};
  CheckBox chkCreateDocument{"chkCreateDocument", "Create Document"};
  Button Command1{"Command1", "P&review"};
  Button Command2{"Command2", "C&lose"};
  Grid Grid1{"Grid1"};
  Picture HiddenPicture{"HiddenPicture"};
  Picture picThumbnail{"picThumbnail"};
  ListBox List1{"List1"};

  Frame DateSelectionBox{"DateSelectionBox", "Shooting Date"};
  OptionButton Option7{"Option7", "&All Days", "shootingDate"};
  OptionButton Option1{"Option1", "&Today", "shootingDate"};
  OptionButton Option2{"Option2", "&Select Day", "shootingDate"};
  ComboBox Combo1{"Combo1"};

  Frame stripSelectionBox{"stripSelectionBox", "Day Selection"};
  ComboBox Combo3{"Combo3"};
  Label Label5{"Label5", "Day:"};
  ComboBox pbCombo{"pbCombo"};
  Label Label10{"Label10", "Category:"};
  Button btnSelectPbCat{"btnSelectPbCat", "Select"};
  OptionButton Option15{"Option15", "Standard Format", "callSheetFormat"};
  OptionButton Option16{"Option16", "Alternate Format", "callSheetFormat"};
  CheckBox Check10{"Check10", "Combine Identical Scenes"};

  Frame pbPaperOptions{"pbPaperOptions", "Paper && Print Options"};
  ComboBox Combo14{"Combo14"};
  ComboBox Combo13{"Combo13"};
  CheckBox Check6{"Check6", "Scene Desc at bottom of strips"};
  ComboBox Combo8{"Combo8"};
  Button btnStripLayouts{"btnStripLayouts", "Select And Design Strip Layouts"};

  Frame ShootingScheduleBox{"ShootingScheduleBox", "Shooting Schedule Options"};
  OptionButton Option13{"Option13", "Scene", "scheduleBy"};
  OptionButton Option14{"Option14", "Shooting Day:", "scheduleBy"};
  OptionButton Option23{"Option23", "Cast Member:", "scheduleBy"};
  ComboBox Combo11{"Combo11"};
  ComboBox Combo12{"Combo12"};
  ComboBox Combo16{"Combo16"};
  CheckBox Check8{"Check8", "Elements"};
  CheckBox Check9{"Check9", "Planned Shots"};
  CheckBox Check14{"Check14", "Storyboard Thumbnails"};
  CheckBox Check22{"Check22", "Location"};
  CheckBox Check23{"Check23", "Story Day"};
  OptionButton Option19{"Option19", "Name", "scheduleLocation"};
  OptionButton Option20{"Option20", "City", "scheduleLocation"};

  Frame SceneListBox{"SceneListBox", "Scene List Options"};
  CheckBox Check17{"Check17", "Elements"};
  CheckBox Check18{"Check18", "Planned Shots"};
  CheckBox Check19{"Check19", "Storyboard Thumbnails"};
  CheckBox Check20{"Check20", "Location"};
  CheckBox Check21{"Check21", "Story Day"};
  OptionButton Option21{"Option21", "Name", "sceneListLocation"};
  OptionButton Option22{"Option22", "City", "sceneListLocation"};

  Frame sceneSelectionBox{"sceneSelectionBox", "Scene Printing Options"};
  OptionButton AllScenes{"AllScenes", "All Scenes", "scenes"};
  OptionButton SpecificScene{"SpecificScene", "Specific Scene(s)", "scenes"};
  Frame sceneSelectionPanel{"sceneSelectionPanel"};
  ListBox ParentSceneList{"ParentSceneList"};
  ListBox SortedSceneList{"SortedSceneList"};
  Label Label2{"Label2", "Scene(s):"};
  Label Label7{"Label7", "Parent/Child scenes are grouped"};

  Frame scriptselectionbox{"scriptselectionbox", "Script Printing Options"};
  OptionButton Option4{"Option4", "All Scenes", "script"};
  OptionButton Option5{"Option5", "Specific Scene", "script"};
  OptionButton Option3{"Option3", "Specific Page(s)", "script"};
  OptionButton Option12{"Option12", "Specific Shoot Days", "script"};
  Frame scriptScenePanel{"scriptScenePanel"};
  ComboBox Combo2{"Combo2"};
  Frame scriptPagePanel{"scriptPagePanel"};
  TextBox Text3{"Text3"};
  TextBox Text4{"Text4"};
  Frame scriptDayPanel{"scriptDayPanel"};
  ComboBox Combo10{"Combo10"};
  CheckBox Check1{"Check1", "Show Supervisor Marks"};

  Frame crSelectionBox{"crSelectionBox", "Camera Roll Selection"};
  OptionButton PrintAllCR{"PrintAllCR", "Print all Camera Rolls", "cameraRolls"};
  OptionButton PrintOneCR{"PrintOneCR", "Print a Single Camera Roll", "cameraRolls"};
  ListBox CRListBox{"CRListBox"};

  Frame AudioBox{"AudioBox", "Audio Options"};
  OptionButton Option8{"Option8", "All SR Logs", "soundRolls"};
  OptionButton Option9{"Option9", "Specific SR Log", "soundRolls"};
  ComboBox Combo5{"Combo5"};

  Frame sequenceBox{"sequenceBox", "Other Options"};
  Label Label6{"Label6", "Sequence"};
  ComboBox Combo4{"Combo4"};
  Button Command3{"Command3", "Advanced..."};

  Frame budgetBox{"budgetBox", "Budget Printing Options"};
  OptionButton CompleteBudget{"CompleteBudget", "Complete Budget", "budget"};
  OptionButton Option6{"Option6", "Specific Account", "budget"};
  ListBox AccountList{"AccountList"};
  CheckBox Check2{"Check2", "Print Sub-Accounts"};
  CheckBox Check7{"Check7", "Print Detail"};
  CheckBox Check4{"Check4", "Show Fringes"};
  CheckBox Check3{"Check3", "Suppress Zeros"};
  CheckBox Check11{"Check11", "Horzontal Lines"};
  CheckBox Check12{"Check12", "Vertical Lines"};

  Frame ProductionListsBox{"ProductionListsBox", "Production Lists"};
  Label Label4{"Label4", "Select type:"};
  ListBox ProdList{"ProdList"};
  Label Label13{"Label13", "Order:"};
  ComboBox Combo9{"Combo9"};
  ComboBox Combo15{"Combo15"};
  CheckBox Check15{"Check15", "Include address"};
  CheckBox Check16{"Check16", "Include contact information"};

  Frame dutyListBox{"dutyListBox", "Duty Lists"};
  ComboBox Combo6{"Combo6"};
  Label Label11{"Label11", "Name/Source:"};
  ComboBox Combo7{"Combo7"};
  Label Label12{"Label12", "Day:"};
  CheckBox Check5{"Check5", "Include Cast, Extras && Bits/Doubles"};

  Frame dutyListOptions{"dutyListOptions", "Grouping"};
  OptionButton Option10{"Option10", "Ungrouped Duty List", "dutyGrouping"};
  OptionButton Option11{"Option11", "Grouped by Name/Source", "dutyGrouping"};

  Frame prBox{"prBox", "Back Page Options"};
  CheckBox Check13{"Check13", "Show individual meal times for crew"};

  Frame ContinuitySequenceBox{"ContinuitySequenceBox", "Continuity List Sequence"};
  OptionButton Option17{"Option17", "Print Scenes in Script Order", "continuity"};
  OptionButton Option18{"Option18", "Print Scenes in Storyday Order", "continuity"};

  Frame ShortRundownBox{"ShortRundownBox", "Short Rundown Options"};
  Label Label15{"Label15", "Draft Name:"};
  TextBox Text1{"Text1", "Current Draft"};
  Label Label16{"Label16", "Draft Date:"};
  TextBox Text2{"Text2"};

  Frame CalendarOptionsBox{"CalendarOptionsBox", "Calendar Options"};
  OptionButton optCalWeekly{"optCalWeekly", "Weekly Style", "calendarStyle"};
  OptionButton optCalMonthly{"optCalMonthly", "Monthly Style", "calendarStyle"};
  Frame Frame2{"Frame2", "Print Range"};
  Label Label18{"Label18", "Start:"};
  TextBox Text5{"Text5"};
  Label Label17{"Label17", "End:"};
  TextBox Text6{"Text6"};
  Button Command4{"Command4"};
  Button Command5{"Command5"};

  // The option panels, in the order the selection hides them.
  std::vector<Frame*> OptionPanels();

  // The window's position on the screen, twips.
  int left = 0, top = 0, width = 0, height = 0;

 private:
  void AddControls();
  void ConnectHandlers();
  void PrepareReport(const std::string& key);
  void ShowScheduleDays(ListControl& combo);
  void ShowShootingDates(ListControl& combo);
  void ShowShootingDatePanel();
  void PickCalendarDate(bool endDate);
  void ApplyBudgetChoice();
  void ProdList_Click();
  void ReloadCatalogue(std::int16_t mode);
  void SelectSavedStripLayout(std::int32_t itemNumber, std::int32_t fallbackIndex);

  Component& c_;
  DialogCompanions companions_;
  ControlSet controls_;
  bool loaded_ = false;
};

}  // namespace vantprint::dialog
