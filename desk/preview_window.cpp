/*
 * Shows a finished Document one page at a time. A scrolled PageView displays the page rendered at
 * the dpi that PageDpi derives from the zoom or fit mode. A toolbar, a spin box and a thumbnail
 * dock move between pages, and the thumbnails are drawn one per timer tick. page_ (counted from
 * 1), zoom_ and fit_ are the state. ShowPage, SetZoom and SetFit change it and call Redraw, which
 * renders the page and then lets UpdateControls align every control. Export goes to WriteDocument
 * and Print to the print callback.
 */
#include "preview_window.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "control_widgets.h"
#include "desk_ui.h"
#include "output/render.h"
#include "page_image.h"

namespace vantprint::desk {

namespace {

constexpr double kScreenDpi = 96;     // a zoom of 1 shows the page at its size on paper
constexpr double kThumbnailDpi = 14;  // about 120 pixels for a letter page
constexpr int kThumbnailWidth = 130;  // pixels, the thumbnail column
constexpr int kThumbnailIcon = 110;   // the largest side of a thumbnail
constexpr int kThumbnailLabel = 24;   // the page number under it
constexpr int kPageMargin = 16;       // grey around the page
constexpr int kShadow = 4;
const QColor kDesk(128, 128, 128);

}  // namespace

// The page on a grey desk, with a shadow.
class PageView : public QWidget {
 public:
  explicit PageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageView"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kDesk);
    setPalette(p);
  }
  void SetImage(QImage image) {
    image_ = std::move(image);
    // The fixed size includes the margin on each side, so the scroll area scrolls over the whole
    // desk.
    setFixedSize(image_.width() + 2 * kPageMargin, image_.height() + 2 * kPageMargin);
    update();
  }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Centres the page when the view is wider than it, never nearer the left edge than the margin.
    int x = std::max(kPageMargin, (width() - image_.width()) / 2);
    // The shadow is drawn first, offset by kShadow, so the page covers it except along its right
    // and bottom edges.
    p.fillRect(x + kShadow, kPageMargin + kShadow, image_.width(), image_.height(),
               QColor(60, 60, 60));
    p.drawImage(x, kPageMargin, image_);
  }

 private:
  QImage image_;
};

PreviewWindow::PreviewWindow(Document document, std::string title, PrintDocument print,
                             QWidget* parent)
    : QMainWindow(parent),
      document_(std::move(document)),
      title_(std::move(title)),
      print_(std::move(print)) {
  setObjectName(QStringLiteral("PreviewWindow"));
  // Closing deletes the window, so holders track it through QPointer, as Desk does.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString((title_.empty() ? "Report" : title_) + " - Preview"));

  view_ = new PageView(this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(view_);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setWidgetResizable(false);
  QPalette desk = scroll_->palette();
  desk.setColor(QPalette::Dark, kDesk);
  scroll_->setPalette(desk);
  setCentralWidget(scroll_);

  // The toolbar: pages, zoom, export and print.
  QToolBar* bar = addToolBar(QStringLiteral("Preview"));
  bar->setObjectName(QStringLiteral("PreviewToolBar"));
  bar->setMovable(false);
  // Adds a named toolbar action with an optional shortcut, connected to the given slot.
  auto action = [&](const char* name, const QString& text, QKeySequence key, auto slot) {
    QAction* a = bar->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  first_ = action("FirstPage", QStringLiteral("|◀ First"), QKeySequence(Qt::Key_Home),
                  [this] { ShowPage(1); });
  previous_ = action("PreviousPage", QStringLiteral("◀ Previous"), QKeySequence(Qt::Key_PageUp),
                     [this] { ShowPage(page_ - 1); });
  pageBox_ = new QSpinBox(this);
  pageBox_->setObjectName(QStringLiteral("PageNumber"));
  // The range is at least 1, so a document without pages still has a valid box.
  pageBox_->setRange(1, std::max(1, PageCount()));
  // A typed number takes effect on Enter or focus loss, not after each digit.
  pageBox_->setKeyboardTracking(false);
  connect(pageBox_, &QSpinBox::valueChanged, this, [this](int n) { ShowPage(n); });
  bar->addWidget(pageBox_);
  pageCount_ = new QLabel(this);
  pageCount_->setObjectName(QStringLiteral("PageCount"));
  pageCount_->setText(QStringLiteral(" of %1 ").arg(PageCount()));
  bar->addWidget(pageCount_);
  next_ = action("NextPage", QStringLiteral("Next ▶"), QKeySequence(Qt::Key_PageDown),
                 [this] { ShowPage(page_ + 1); });
  last_ = action("LastPage", QStringLiteral("Last ▶|"), QKeySequence(Qt::Key_End),
                 [this] { ShowPage(PageCount()); });
  bar->addSeparator();
  action("ZoomOut", QStringLiteral("Zoom Out"), QKeySequence::ZoomOut,
         [this] { SetZoom(zoom_ / kZoomStep); });
  action("ZoomIn", QStringLiteral("Zoom In"), QKeySequence::ZoomIn,
         [this] { SetZoom(zoom_ * kZoomStep); });
  fitWidth_ = action("FitWidth", QStringLiteral("Fit Width"), QKeySequence(),
                     [this] { SetFit(Fit::Width); });
  fitPage_ =
      action("FitPage", QStringLiteral("Fit Page"), QKeySequence(), [this] { SetFit(Fit::Page); });
  fitWidth_->setCheckable(true);
  fitPage_->setCheckable(true);
  bar->addSeparator();
  action("Export", QStringLiteral("&Export…"), QKeySequence(QStringLiteral("Ctrl+E")),
         [this] { ExportWithDialog(); });
  QAction* printAction =
      action("Print", QStringLiteral("&Print…"), QKeySequence::Print, [this] { Print(); });
  // Without a print callback the action stays disabled.
  printAction->setEnabled(static_cast<bool>(print_));

  // The thumbnails, drawn while the window is idle.
  thumbnails_ = new QListWidget(this);
  thumbnails_->setObjectName(QStringLiteral("Thumbnails"));
  thumbnails_->setViewMode(QListView::IconMode);
  thumbnails_->setFlow(QListView::TopToBottom);
  thumbnails_->setWrapping(false);
  thumbnails_->setMovement(QListView::Static);
  thumbnails_->setIconSize(QSize(kThumbnailIcon, kThumbnailIcon));
  thumbnails_->setGridSize(QSize(kThumbnailWidth, kThumbnailIcon + kThumbnailLabel));
  thumbnails_->setFixedWidth(kThumbnailWidth + 20);
  // One item per page holding only its number; the icons arrive later from the timer.
  for (int n = 1; n <= PageCount(); ++n) thumbnails_->addItem(QString::number(n));
  connect(thumbnails_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when nothing is current, and that case is ignored.
    if (row >= 0) ShowPage(row + 1);
  });
  auto* dock = new QDockWidget(QStringLiteral("Pages"), this);
  dock->setObjectName(QStringLiteral("PagesDock"));
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  dock->setWidget(thumbnails_);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  thumbnailTimer_ = new QTimer(this);
  connect(thumbnailTimer_, &QTimer::timeout, this, [this] { DrawNextThumbnail(); });
  // A zero-interval timer fires whenever the event loop is idle. One page per tick keeps the
  // window responsive while thumbnails fill in.
  thumbnailTimer_->start(0);

  resize(900, 1000);
  Redraw();
}

PreviewWindow::~PreviewWindow() = default;

double PreviewWindow::PageDpi() const {
  // With no pages there is nothing to fit, so the plain zoom applies.
  if (PageCount() == 0) return kScreenDpi * zoom_;
  const Page& page = document_.PageAt(page_);
  // The room inside the scroll area's frame, less the vertical scroll bar that a page fitted to
  // the width (taller than the window) brings up.
  QSize room =
      scroll_->contentsRect().size() - QSize(2 * kPageMargin + kShadow, 2 * kPageMargin + kShadow);
  int scrollBar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Worked example: a room 800 pixels wide with a 16-pixel scroll bar and a page 8.5 inches wide
  // gives (800 - 16) / 8.5 ≈ 92.2 dpi, a zoom of about 0.96.
  double byWidth = (room.width() - scrollBar) / (page.width / kTwipsPerInch);
  double byHeight = room.height() / (page.height / kTwipsPerInch);
  // A page fitted whole brings no scroll bar, so Fit Page uses the full width.
  if (fit_ == Fit::Page) byWidth = room.width() / (page.width / kTwipsPerInch);
  switch (fit_) {
    case Fit::Width:
      // Fit modes have a floor of the minimum zoom but no ceiling.
      return std::max(byWidth, kScreenDpi * kMinZoom);
    case Fit::Page:
      return std::max(std::min(byWidth, byHeight), kScreenDpi * kMinZoom);
    case Fit::Zoom:
      break;
  }
  return kScreenDpi * zoom_;
}

void PreviewWindow::Redraw() {
  if (PageCount() == 0) {
    statusBar()->showMessage(QStringLiteral("The document has no pages."));
    UpdateControls();
    return;
  }
  double dpi = PageDpi();
  // zoom_ is recomputed from the dpi, so fit modes report their percentage and a later Zoom In or
  // Out starts from the fitted size.
  zoom_ = dpi / kScreenDpi;
  // A failed render shows a message box and leaves the previous image in place.
  RunShowingErrors(this, [&] { view_->SetImage(RenderPageImage(document_.PageAt(page_), dpi)); });
  UpdateControls();
}

void PreviewWindow::UpdateControls() {
  // Blocking signals keeps setting the box and the list from re-entering ShowPage.
  QSignalBlocker quietBox(pageBox_);
  QSignalBlocker quietList(thumbnails_);
  pageBox_->setValue(page_);
  thumbnails_->setCurrentRow(page_ - 1);
  first_->setEnabled(page_ > 1);
  previous_->setEnabled(page_ > 1);
  next_->setEnabled(page_ < PageCount());
  last_->setEnabled(page_ < PageCount());
  fitWidth_->setChecked(fit_ == Fit::Width);
  fitPage_->setChecked(fit_ == Fit::Page);
  // For example, a zoom of 0.96 reads as 96%.
  statusBar()->showMessage(QStringLiteral("Page %1 of %2    %3%")
                               .arg(page_)
                               .arg(PageCount())
                               .arg(std::lround(zoom_ * 100)));
}

void PreviewWindow::ShowPage(int n) {
  // A document without pages clamps to 1, and Redraw then reports it as empty.
  n = std::clamp(n, 1, std::max(1, PageCount()));
  // The same page with an image only updates the controls. A null image forces the first render.
  if (n == page_ && !view_->Image().isNull()) {
    UpdateControls();
    return;
  }
  page_ = n;
  Redraw();
  // A new page starts scrolled to its top.
  scroll_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::SetZoom(double zoom) {
  fit_ = Fit::Zoom;
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  Redraw();
}

void PreviewWindow::SetFit(Fit fit) {
  fit_ = fit;
  Redraw();
}

const QImage& PreviewWindow::PageImage() const {
  return view_->Image();
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Fit modes depend on the window size; a manual zoom does not.
  if (fit_ != Fit::Zoom) Redraw();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  // Arrow keys, Space and Backspace turn pages; other keys get QMainWindow's handling.
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Space:
      ShowPage(page_ + 1);
      return;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
      ShowPage(page_ - 1);
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void PreviewWindow::DrawNextThumbnail() {
  // The timer stops once every page has a thumbnail, at once for a document without pages.
  if (nextThumbnail_ >= PageCount()) {
    thumbnailTimer_->stop();
    return;
  }
  // nextThumbnail_ is a row index counted from 0, and the page number is one more.
  QImage image = RenderPageImage(document_.PageAt(nextThumbnail_ + 1), kThumbnailDpi);
  thumbnails_->item(nextThumbnail_)->setIcon(QIcon(QPixmap::fromImage(image)));
  ++nextThumbnail_;
}

std::vector<std::string> PreviewWindow::ExportTo(const std::string& path) const {
  return WriteDocument(document_, path);
}

void PreviewWindow::ExportWithDialog() {
  QString filter;
  // filter receives the filter the user picked, which fixes a missing extension below.
  QString chosen = QFileDialog::getSaveFileName(
      this, QStringLiteral("Export"), QString::fromStdString(title_ + ".pdf"),
      QStringLiteral("PDF document (*.pdf);;PNG pictures, one per page (*.png);;"
                     "SVG drawings, one per page (*.svg)"),
      &filter);
  if (chosen.isEmpty()) return;
  // A name typed without an extension takes the one of the format chosen.
  if (QFileInfo(chosen).suffix().isEmpty()) {
    // For example, "report" typed with the PNG filter becomes "report.png".
    chosen += filter.contains(QStringLiteral("*.png"))   ? QStringLiteral(".png")
              : filter.contains(QStringLiteral("*.svg")) ? QStringLiteral(".svg")
                                                         : QStringLiteral(".pdf");
  }
  RunShowingErrors(this, [&] {
    std::vector<std::string> files = ExportTo(chosen.toStdString());
    // The count covers each file written, for example "Exported 3 files" for a three-page PNG
    // export.
    statusBar()->showMessage(
        QStringLiteral("Exported %1 file%2").arg(files.size()).arg(files.size() == 1 ? "" : "s"));
  });
}

void PreviewWindow::Print() {
  // Guards direct calls; the action is already disabled without a callback.
  if (!print_) return;
  RunShowingErrors(this, [&] { print_(document_, title_, this); });
}

}  // namespace vantprint::desk
