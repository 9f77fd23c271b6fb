// Small layout runs: a reports database made of a few FORMS rows, a project made of a few rows, a
// preview recorder and a scripted Ui.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "layouts/layouts.h"
#include "output/output.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint::testing {

// One FORMS row; what a test does not set keeps a plain default. Setters chain:
// Item().Text("x").Top(720).
struct Item {
  int id = 100;
  int type = 1;
  std::string name;
  int seq = 0;
  int layout = 1;
  int pageStyle = 0;
  int page2Adjust = 0;
  std::string dataSource;
  std::string dataField;
  int group = 0;
  std::string breakField;
  std::string breakTitle;
  std::string linkField;
  double lineSpacing = 0;
  std::string font = "Arial";
  double size = 10;
  bool bold = false;
  int color = 0;
  std::string text;
  bool continuation = false;
  int left = 720;
  int top = 720;
  int width = 4000;
  int height = 0;
  int alignment = 0;
  int drawWidth = 1;
  int fillColor = 0xFFFFFF;
  int fillStyle = 1;
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;

  Item& Id(int v) {
    id = v;
    return *this;
  }
  Item& Type(int v) {
    type = v;
    return *this;
  }
  Item& Name(const std::string& v) {
    name = v;
    return *this;
  }
  Item& Seq(int v) {
    seq = v;
    return *this;
  }
  Item& Layout(int v) {
    layout = v;
    return *this;
  }
  Item& PageStyle(int v) {
    pageStyle = v;
    return *this;
  }
  Item& Page2Adjust(int v) {
    page2Adjust = v;
    return *this;
  }
  Item& DataSource(const std::string& v) {
    dataSource = v;
    return *this;
  }
  Item& DataField(const std::string& v) {
    dataField = v;
    return *this;
  }
  Item& Group(int v) {
    group = v;
    return *this;
  }
  Item& BreakField(const std::string& v) {
    breakField = v;
    return *this;
  }
  Item& BreakTitle(const std::string& v) {
    breakTitle = v;
    return *this;
  }
  Item& LinkField(const std::string& v) {
    linkField = v;
    return *this;
  }
  Item& LineSpacing(double v) {
    lineSpacing = v;
    return *this;
  }
  Item& Font(const std::string& v) {
    font = v;
    return *this;
  }
  Item& Size(double v) {
    size = v;
    return *this;
  }
  Item& Bold(bool v) {
    bold = v;
    return *this;
  }
  Item& Color(int v) {
    color = v;
    return *this;
  }
  Item& Text(const std::string& v) {
    text = v;
    return *this;
  }
  Item& Continuation(bool v) {
    continuation = v;
    return *this;
  }
  Item& Left(int v) {
    left = v;
    return *this;
  }
  Item& Top(int v) {
    top = v;
    return *this;
  }
  Item& Width(int v) {
    width = v;
    return *this;
  }
  Item& Height(int v) {
    height = v;
    return *this;
  }
  Item& Alignment(int v) {
    alignment = v;
    return *this;
  }
  Item& DrawWidth(int v) {
    drawWidth = v;
    return *this;
  }
  Item& FillColor(int v) {
    fillColor = v;
    return *this;
  }
  Item& FillStyle(int v) {
    fillStyle = v;
    return *this;
  }
  Item& X1(int v) {
    x1 = v;
    return *this;
  }
  Item& Y1(int v) {
    y1 = v;
    return *this;
  }
  Item& X2(int v) {
    x2 = v;
    return *this;
  }
  Item& Y2(int v) {
    y2 = v;
    return *this;
  }
};
std::string InsertItem(const Item& item);
// A TOC row and a stored query text (cut into USTRINGS pieces of at most 60 characters).
std::string InsertToc(int id, const std::string& name, double lineSpacing, int detailSpacing);
std::string InsertQuery(int id, const std::string& text);

struct LayoutRun {
  explicit LayoutRun(const std::string& projectSql = "");
  // Writes the reports database into the user folder.
  void Forms(const std::vector<Item>& items, const std::string& moreSql = "");
  // Starts a document and prints the layout with data, as the outer call.
  LayoutResult Print(int layoutId, std::int16_t pageKind = kFirstPage);
  const Document& doc() const { return device.document(); }
  std::vector<std::string> Messages() const;

  TempDir user;
  FixtureDatabase project;
  RecordingUi ui;
  PageRecorder device{DeviceKind::Preview, &ui};
  FixedClock clock;
  Component c;
  ColumnTables tables;
  VariableTable variables;
};

}  // namespace vantprint::testing
