#include "revisions/revision_marks.h"

#include <algorithm>

#include "output/page_frame.h"
#include "revisions/reading_lines.h"

namespace vantprint {

namespace {

// The strip kept free at the left of the printable area for the bars, and the bar in it (twips).
constexpr double kBarRoom = 216;
constexpr double kBarLeft = 36;
constexpr double kBarWidth = 72;
// The band kept free at the top of the printable area for the "REVISED" line.
constexpr double kRevisedRoom = 300;
// A changed cell's box stands this far left and right of the cell's text (above and below it
// follows the text's own box, which already holds the line's spacing), drawn with this pen.
constexpr double kCellPadding = 20;
constexpr double kCellPen = 12;
// The change list: its title, its lines, the space after the title and between changes.
constexpr double kTitleSize = 12;
constexpr double kChangeSize = 10;
constexpr double kRevisedSize = 8;
constexpr double kAfterTitle = 240;
constexpr double kBetweenChanges = 60;
constexpr double kChangeIndent = 180;

const FontSpec kRevisedFont{"Arial", kRevisedSize, true};

// Where a point of the page's content is drawn once room is made for the marks: the content's
// box is moved into the printable area less the room for the marks, and drawn smaller by scale
// when it does not fit there.
struct Squeeze {
  PrintableArea area;
  double scale = 1;
  double fromLeft = 0, fromTop = 0, toLeft = 0, toTop = 0;

  double X(double x) const { return toLeft + (x - fromLeft) * scale; }
  double Y(double y) const { return toTop + (y - fromTop) * scale; }
  double Size(double d) const { return d * scale; }

  void operator()(TextOp& t) const {
    t.x = X(t.x);
    t.y = Y(t.y);
    t.width = Size(t.width);
    t.height = Size(t.height);
    t.font.size = Size(t.font.size);
  }
  void operator()(LineOp& l) const { Corners(l.x1, l.y1, l.x2, l.y2); }
  void operator()(RectOp& r) const { Corners(r.x1, r.y1, r.x2, r.y2); }
  void operator()(EllipseOp& e) const { Corners(e.x1, e.y1, e.x2, e.y2); }
  void operator()(PictureOp& p) const {
    p.left = X(p.left);
    p.top = Y(p.top);
    p.width = Size(p.width);
    p.height = Size(p.height);
  }
  void Corners(double& x1, double& y1, double& x2, double& y2) const {
    x1 = X(x1);
    y1 = Y(y1);
    x2 = X(x2);
    y2 = Y(y2);
  }
};

// The box everything on the page covers.
struct ContentBox {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  bool Empty() const { return left > right; }
  void Add(double x1, double y1, double x2, double y2) {
    left = std::min({left, x1, x2});
    right = std::max({right, x1, x2});
    top = std::min({top, y1, y2});
    bottom = std::max({bottom, y1, y2});
  }
  void operator()(const TextOp& t) {
    ReadingCell cell = CellOf(t);
    Add(cell.left, cell.top, cell.right, cell.bottom);
  }
  void operator()(const LineOp& l) { Add(l.x1, l.y1, l.x2, l.y2); }
  void operator()(const RectOp& r) { Add(r.x1, r.y1, r.x2, r.y2); }
  void operator()(const EllipseOp& e) { Add(e.x1, e.y1, e.x2, e.y2); }
  void operator()(const PictureOp& p) { Add(p.left, p.top, p.left + p.width, p.top + p.height); }
};

ContentBox ContentOf(const Page& page) {
  ContentBox box;
  for (const DrawOp& op : page.ops) std::visit(box, op);
  return box;
}

// The printable area less the room for the bars and the "REVISED" line.
PrintableArea RoomFor(const PrintableArea& area) {
  return {area.left + kBarRoom, area.top + kRevisedRoom, area.right, area.bottom};
}

// The scale that fits a page's content into its room.
double ScaleFor(const ContentBox& box, const PrintableArea& area) {
  if (box.Empty()) return 1;
  PrintableArea room = RoomFor(area);
  return std::min({1.0, room.Width() / (box.right - box.left),
                   (room.bottom - room.top) / (box.bottom - box.top)});
}

// Moves the content into the room at the scale, as near as it can stay to where it was.
Squeeze SqueezeFor(const ContentBox& box, const PrintableArea& area, double scale) {
  Squeeze s;
  s.area = area;
  s.scale = scale;
  if (box.Empty()) return s;
  PrintableArea room = RoomFor(s.area);
  s.fromLeft = box.left;
  s.fromTop = box.top;
  s.toLeft = std::max(room.left, std::min(box.left, room.right - (box.right - box.left) * scale));
  s.toTop = std::max(room.top, std::min(box.top, room.bottom - (box.bottom - box.top) * scale));
  return s;
}

void AddRevisedLine(Page& page, const PrintableArea& area, const std::string& revised,
                    FontSystem& fonts) {
  TextExtent e = fonts.Measure(kRevisedFont, revised);
  page.ops.push_back(
      TextOp{revised, kRevisedFont, kBlack, area.right - e.width, area.top, e.width, e.height, 0});
}

RectOp Filled(double x1, double y1, double x2, double y2) {
  return RectOp{x1, y1, x2, y2, Pen{1, kPenNone, kBlack}, Brush{kBrushSolid, kBlack}};
}

}  // namespace

void MarkRevision(Document& doc, const Revision& revision, const PrintMargins& margins,
                  const std::string& revised, FontSystem& fonts) {
  std::vector<bool> marked(doc.pages.size(), false);
  for (const RevisionMark& mark : revision.marks)
    marked.at(static_cast<std::size_t>(mark.page)) = true;
  // Each page's content and printable area, found once.
  std::vector<ContentBox> boxes;
  std::vector<PrintableArea> areas;
  for (const Page& page : doc.pages) {
    boxes.push_back(ContentOf(page));
    areas.push_back(PrintableAreaOf(margins, page.width, page.height));
  }
  // One scale for the whole document, so that its pages still look alike.
  double scale = 1;
  for (std::size_t i = 0; i < doc.pages.size(); ++i)
    scale = std::min(scale, ScaleFor(boxes[i], areas[i]));
  std::vector<Squeeze> squeezes;
  for (std::size_t i = 0; i < doc.pages.size(); ++i) {
    squeezes.push_back(SqueezeFor(boxes[i], areas[i], scale));
    for (DrawOp& op : doc.pages[i].ops) std::visit(squeezes.back(), op);
  }
  for (const RevisionMark& mark : revision.marks) {
    Page& page = doc.pages[static_cast<std::size_t>(mark.page)];
    const Squeeze& s = squeezes[static_cast<std::size_t>(mark.page)];
    const double bar = s.area.left + kBarLeft;
    page.ops.push_back(Filled(bar, s.Y(mark.top), bar + kBarWidth, s.Y(mark.bottom)));
    for (const MarkBox& cell : mark.changedCells) {
      RectOp box{std::max(s.X(cell.left) - kCellPadding, s.area.left + kBarRoom),
                 std::max(s.Y(cell.top), s.area.top + kRevisedRoom),
                 std::min(s.X(cell.right) + kCellPadding, s.area.right),
                 std::min(s.Y(cell.bottom), s.area.bottom),
                 Pen{kCellPen, 0, kBlack},
                 Brush{kBrushTransparent, kWhite}};
      page.ops.push_back(box);
    }
  }
  for (std::size_t n = 0; n < doc.pages.size(); ++n)
    if (marked[n]) AddRevisedLine(doc.pages[n], squeezes[n].area, revised, fonts);
}

std::vector<Page> ChangeListPages(const Document& doc, const std::string& title,
                                  const std::vector<std::string>& changes,
                                  const PrintMargins& margins, const std::string& revised,
                                  FontSystem& fonts) {
  Page blank;
  blank.width = doc.pages.empty() ? 12240 : doc.pages.front().width;
  blank.height = doc.pages.empty() ? 15840 : doc.pages.front().height;
  const PrintableArea area = PrintableAreaOf(margins, blank.width, blank.height);
  std::vector<Page> pages;
  double y = 0;
  auto newPage = [&] {
    pages.push_back(blank);
    AddRevisedLine(pages.back(), area, revised, fonts);
    y = area.top + kRevisedRoom;
  };
  // Lines of one paragraph at x, a new page first when they do not fit; a paragraph longer than a
  // page goes on over the next.
  auto paragraph = [&](const std::string& text, const FontSpec& font, double x) {
    WrappedText wrapped = fonts.Wrap(font, text, area.right - x, HAlign::Left);
    if (y + wrapped.height > area.bottom && y > area.top + kRevisedRoom) newPage();
    for (const WrappedLine& line : wrapped.lines) {
      if (y + line.height > area.bottom) newPage();
      pages.back().ops.push_back(
          TextOp{line.text, font, kBlack, x + line.x, y, line.width, line.height, 0});
      y += line.height;
    }
  };
  newPage();
  paragraph(title, FontSpec{"Arial", kTitleSize, true}, area.left);
  y += kAfterTitle;
  for (const std::string& change : changes) {
    paragraph(change, FontSpec{"Arial", kChangeSize}, area.left + kChangeIndent);
    y += kBetweenChanges;
  }
  return pages;
}

}  // namespace vantprint
