/*
 * Lists a copy of the given saved reports in a two-column tree, the name and the time written, in
 * the vector's order. Activating a row or pressing Open hands that report's file to the desktop's
 * default handler. Rows and reports_ share indexes, so row i opens reports_[i].
 */
#include "saved_reports_window.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "control_widgets.h"
#include "desk_ui.h"

namespace vantprint::desk {

SavedReportsWindow::SavedReportsWindow(const std::vector<SavedReport>& reports,
                                       const std::string& directory, QWidget* parent)
    : QDialog(parent), reports_(reports) {
  setWindowTitle(kCaption);
  setObjectName(QStringLiteral("SavedReportsWindow"));
  auto* where = new QLabel(QString::fromStdString("Documents kept in " + directory), this);
  where->setWordWrap(true);
  where->setTextFormat(Qt::PlainText);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("SavedReports"));
  list_->setHeaderLabels({QStringLiteral("Report"), QStringLiteral("Written")});
  list_->setRootIsDecorated(false);
  for (const SavedReport& report : reports_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, QString::fromStdString(report.name));
    // modified is seconds since the epoch, shown in local time as, for example, "2027-05-20
    // 09:00".
    item->setText(1, QDateTime::fromSecsSinceEpoch(report.modified)
                         .toString(QStringLiteral("yyyy-MM-dd hh:mm")));
  }
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  // Preselecting the first row lets Open work without a click first. With no reports, Open is
  // disabled and a hint label is added.
  if (!reports_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
  connect(list_, &QTreeWidget::itemActivated, this, [this] { OpenSelected(); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* open = buttons->addButton(QStringLiteral("&Open"), QDialogButtonBox::ActionRole);
  open->setEnabled(!reports_.empty());
  connect(open, &QPushButton::clicked, this, [this] { OpenSelected(); });
  // The Close button emits rejected, which closes the dialog.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(where);
  layout->addWidget(list_, 1);
  if (reports_.empty()) {
    layout->addWidget(new QLabel(QStringLiteral("No report has been kept yet: check \"Create "
                                                "Document\" in the report selection to keep one."),
                                 this));
  }
  layout->addWidget(buttons);
  resize(560, 420);
}

void SavedReportsWindow::OpenSelected() {
  int row = list_->indexOfTopLevelItem(list_->currentItem());
  // With no current item indexOfTopLevelItem gives -1, so nothing opens.
  if (row < 0 || row >= static_cast<int>(reports_.size())) return;
  const std::string& path = reports_[row].path;
  // openUrl returning false means no handler took the file; the user gets the path in a warning.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) {
    PlainMessage(this, QMessageBox::Warning,
                 QString::fromStdString("No program is set up to show " + path + "."));
  }
}

}  // namespace vantprint::desk
