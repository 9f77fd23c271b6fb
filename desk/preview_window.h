// The preview of a finished document: its recorded pages drawn by the renderer the PDF is written
// with, so what is seen is what prints. Page by page with the keys or the thumbnails, zoom in and
// out, fit the width or the whole page, export to PDF, PNG or SVG, and "Print…".
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

#include "output/display_list.h"

class QAction;
class QLabel;
class QListWidget;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace vantprint::desk {

class PageView;

class PreviewWindow : public QMainWindow {
 public:
  // How the page is sized: by the zoom, to the window's width, or whole in the window.
  enum class Fit { Zoom, Width, Page };

  // print sends the document to a printer (the window's "Print…"); none disables it.
  using PrintDocument = std::function<void(const Document&, const std::string& title, QWidget*)>;

  PreviewWindow(Document document, std::string title, PrintDocument print = {},
                QWidget* parent = nullptr);
  ~PreviewWindow() override;

  const Document& document() const { return document_; }
  int PageCount() const { return document_.PageCount(); }
  // The page shown, from 1.
  int CurrentPage() const { return page_; }
  // Shows page n (clamped to the document).
  void ShowPage(int n);
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);
  void SetFit(Fit fit);
  Fit FitMode() const { return fit_; }
  // The picture of the page shown.
  const QImage& PageImage() const;

  // Writes the document in the format of the path's extension (.pdf, .png and .svg one file per
  // page); returns the files written. Throws OutputError naming a file that cannot be written.
  std::vector<std::string> ExportTo(const std::string& path) const;

  // The smallest and largest zoom, and the step of zooming in and out.
  static constexpr double kMinZoom = 0.25, kMaxZoom = 4.0, kZoomStep = 1.25;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Redraw();
  void UpdateControls();
  double PageDpi() const;
  void DrawNextThumbnail();
  void ExportWithDialog();
  void Print();

  Document document_;
  std::string title_;
  PrintDocument print_;
  int page_ = 1;
  double zoom_ = 1.0;
  Fit fit_ = Fit::Width;

  PageView* view_;
  QScrollArea* scroll_;
  QListWidget* thumbnails_;
  QTimer* thumbnailTimer_;
  int nextThumbnail_ = 0;
  QSpinBox* pageBox_;
  QLabel* pageCount_;
  QAction* first_;
  QAction* previous_;
  QAction* next_;
  QAction* last_;
  QAction* fitWidth_;
  QAction* fitPage_;
};

}  // namespace vantprint::desk
