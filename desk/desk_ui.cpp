/*
 * Adapts the component's Ui calls to Qt. Message boxes translate the component's icon, button and
 * answer enums to and from their QMessageBox counterparts. The hourglass is a Qt override cursor,
 * and hourglass_ records whether this Ui pushed one. ShowModal picks a real window by the model's
 * dynamic type and opens it over Front(), which is the active modal widget or else the owner. Each
 * blocking window lifts the hourglass while it is up and puts it back afterwards, so the job that
 * set it keeps it.
 */
#include "desk_ui.h"

#include <QApplication>
#include <QMessageBox>

#include "calendar_window.h"
#include "dialog/popup_calendar.h"
#include "dialog/printing_dialog.h"
#include "dialog_window.h"
#include "option_windows.h"
#include "printer_window.h"
#include "progress_window.h"

namespace vantprint::desk {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    // None falls through to the plain box without an icon.
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
    // Ok falls through to the single Ok button.
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// Any button not listed reads as Ok, including Ok itself.
MessageAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Retry:
      return MessageAnswer::Retry;
    default:
      return MessageAnswer::Ok;
  }
}

}  // namespace

QWidget* DeskUi::Front() const {
  // Messages open over whatever window is in front: a modal one of ours, else the owner.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return owner_;
}

MessageAnswer DeskUi::Message(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) {
  // An empty title takes the program title.
  QMessageBox box(IconOf(icon),
                  title.empty() ? QString(kProgramTitle) : QString::fromStdString(title),
                  QString::fromStdString(text), ButtonsOf(buttons), Front());
  box.setObjectName(QStringLiteral("MessageBox"));
  // Texts come from the reports, the project and other programs' commands: never markup.
  box.setTextFormat(Qt::PlainText);
  // Counted before exec, so a box counts whatever the answer.
  ++messagesShown_;
  // The pointer is a plain arrow over a question, whatever a job set.
  bool hourglass = hourglass_;
  // Qt stacks override cursors. One restore pops the wait cursor SetPointer pushed, and the set
  // after exec pushes it back, so a job still running keeps its hourglass.
  if (hourglass) QApplication::restoreOverrideCursor();
  int answer = box.exec();
  if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  return AnswerOf(answer);
}

void DeskUi::SetPointer(Pointer pointer) {
  bool wanted = pointer == Pointer::Hourglass;
  // Acting only on a change keeps at most one wait cursor from this Ui on Qt's stack. Repeated
  // Hourglass calls push once, and a single Arrow pops it.
  if (wanted == hourglass_) return;
  hourglass_ = wanted;
  if (wanted) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// No callback gives no printers and an empty problem. A throwing callback gives no printers and
// its message, so callers can tell a failed lookup from an empty list.
std::vector<PrinterDestination> DeskUi::Printers(std::string& problem) const {
  problem.clear();
  if (!printers) return {};
  try {
    return printers();
  } catch (const std::exception& e) {
    problem = e.what();
    return {};
  }
}

bool DeskUi::PrintSetup(PrintSetupRequest& request) {
  // Works on a copy, so a declined confirmation leaves the caller's request untouched.
  PrintSetupRequest offered = request;
  // A run that brings no printers of its own is offered the system's.
  if (offered.printers.empty() && offered.printersProblem.empty()) {
    offered.printers = Printers(offered.printersProblem);
    // With neither printers nor a reason, a reason is supplied, so the window always explains an
    // empty list.
    if (offered.printers.empty() && offered.printersProblem.empty()) {
      offered.printersProblem =
          "The print server lists no printer; the preview can still export the document.";
    }
  }
  dialog::PrinterSetup setup(offered, this);
  PrinterWindow window(setup, Front());
  bool hourglass = hourglass_;
  if (hourglass) QApplication::restoreOverrideCursor();
  window.exec();
  if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!setup.Accepted()) {
    ++setupsDeclined_;
    return false;
  }
  request = setup.Result();
  // Only a confirmation that sends to a printer updates the remembered printer; an export leaves
  // it as it was.
  if (request.sendToPrinter) chosenPrinter_ = request.printer;
  return true;
}

void DeskUi::ShowModal(ModalWindow& window) {
  // Types are tried in order: progress, the report dialog, the date picker, the option windows,
  // and last the base Ui. progress_ goes along, and ProgressChanged and ProgressClosed read it.
  if (auto* progress = dynamic_cast<WaitBox*>(&window)) {
    ShowProgressModal(*progress, Front(), progress_);
    return;
  }
  if (auto* dialog = dynamic_cast<dialog::PrintingDialog*>(&window)) {
    // Load may leave the model unloaded, and then no window opens.
    dialog->Load();
    if (!dialog->IsLoaded()) return;
    ReportDialogWindow shown(*dialog, owner_);
    // Window-modal over the owner, not over Front.
    shown.setWindowModality(Qt::WindowModal);
    shown.show();
    // Activate runs after the window is shown and Refresh reads back what it changed. IsLoaded is
    // checked again before exec and before Unload, because Activate or the user may already have
    // unloaded the model.
    dialog->Activate();
    shown.Refresh();
    if (dialog->IsLoaded()) shown.exec();
    if (dialog->IsLoaded()) dialog->Unload();
    return;
  }
  if (auto* calendar = dynamic_cast<dialog::PopupCalendar*>(&window)) {
    auto* front = dynamic_cast<ReportDialogWindow*>(Front());
    // The picker opens below the report dialog's last-used button when that dialog is in front,
    // else at the mouse pointer.
    QPoint at = front ? front->PickerPosition() : QCursor::pos();
    ShowCalendarModal(*calendar, Front(), at);
    return;
  }
  if (ShowOptionWindowModal(window, Front())) return;
  Ui::ShowModal(window);
}

void DeskUi::ProgressChanged(ProgressView&) {
  if (progress_) progress_->Refresh();
}

void DeskUi::ProgressClosed(ProgressView&) {
  if (progress_) progress_->hide();
}

void DeskUi::Yield() {
  // Pumps Qt events so windows repaint and input is handled while the component works between
  // calls.
  QApplication::processEvents();
}

}  // namespace vantprint::desk
