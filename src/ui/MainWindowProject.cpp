// The project commands: New, Open, Save, Save As, Exit and the close request, the save prompt,
// the modified flag and the caption, the logo buttons, the recent projects and dropped files.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QUrl>

#include "core/ByteSink.h"
#include "core/Today.h"
#include "core/Units.h"
#include "core/UserDefaults.h"
#include "report/ProjectDate.h"
#include "ui/MainWindow.h"
#include "ui/NumericEdit.h"
#include "ui/Platform.h"
#include "ui/RecentProjects.h"

namespace {

const char* const kProductCaption = "Korvane Pelmark";
const char* const kUntitled = "Untitled";
const char* const kCannotOpen = "Cannot open \"%1\": %2";
const char* const kSavePrompt = "File is not saved. Do you want to save it now?";
const char* const kProjectFilter = "Korvane Pelmark files (*.kpm);;All Files (*.*)";
const char* const kLogoFilter = "JPEG files (*.jpg; *.jpeg)";
const char* const kReplaceReadOnly = "The file \"%1\" is read-only. Do you want to replace it?";
const char* const kDamagedDefaults =
    "Your default project \"%1\" cannot be read (%2). The new project starts from the factory defaults.";

// File names as the file system spells them.
std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The one local file of a drag, or empty.
QString DroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return {};
    return mime->urls().first().toLocalFile();
}

}  // namespace

QString TfrmPMMain::FileName() const
{
    return QFile::decodeName(QByteArray::fromStdString(Session_->FileName()));
}

QString TfrmPMMain::Caption() const
{
    const QString name = FileName().isEmpty() ? QString(kUntitled) : QFileInfo(FileName()).fileName();
    return QString(kProductCaption) + " - " + name;
}

void TfrmPMMain::UpdateCaption()
{
    setWindowTitle(Caption() + "[*]");
    setWindowModified(Session_->Modified());
}

void TfrmPMMain::SetModified(bool modified)
{
    Session_->SetModified(modified);
}

// "No" keeps the modified mark: the project stays on screen, and stays modified, until another
// project has been read in its place.
bool TfrmPMMain::ConfirmReplace()
{
    if (!Session_->Modified())
        return true;
    const int answer =
        Platform().MessageBox(this, TMsgKind::Confirmation, kSavePrompt, mbYes | mbNo | mbCancel);
    if (answer == mbYes)
        SaveProject();  // an error goes to the caller, which abandons its command
    return answer == mbNo || !Session_->Modified();
}

bool TfrmPMMain::ConfirmSave()
{
    if (!ConfirmReplace())
        return false;
    SetModified(false);
    return true;
}

void TfrmPMMain::CommitFocusedInput()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return;
    if (auto* date = qobject_cast<QDateEdit*>(focus->parentWidget()))
        focus = date;
    if (auto* edit = qobject_cast<TNumericEdit*>(focus)) {
        if (!edit->IsResult() && !edit->isReadOnly())
            CommitInput(edit);
        return;
    }
    const QString name = focus->objectName();
    if (qobject_cast<QDateEdit*>(focus) || name == "Edit28" || name == "Edit33" || name == "Edit29" ||
        name == "Edit27")
        CommitInput(focus);
}

void TfrmPMMain::NewProject()
{
    if (!ConfirmSave())
        return;
    // One's own defaults when they can be read, otherwise the example project.
    const TNewProjectSource source = Session_->New(NativePath(UserDefaultsFile()));
    for (const char* name : {"Edit28", "Edit33", "Edit27", "Edit29"})
        SetTextSilently(Control<QLineEdit>(name), {});
    LogoBytes_.clear();
    Logo_->clear();
    LayoutLogo();
    {
        auto* date = Control<QDateEdit>("DateTimePicker1");
        const QSignalBlocker blocker(date);
        date->setDate(kDayZero.addDays(static_cast<qint64>(TodayDayCount())));
    }
    for (const char* name : {"ComboBox1", "ComboBox2"})
        SelectSilently(Control<QComboBox>(name), 0);
    // Every tagged edit starts at the lower bound of its tag, an edit not built yet as well.
    const TInputLimitsTable& limits = InputLimitsOf(Data().Units);
    for (TNumericEdit* edit : findChildren<TNumericEdit*>()) {
        if (edit->Tag() >= 1 && edit->Tag() <= kInputTagCount)
            ShowInput(edit, limits[edit->Tag()].Min, limits);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (TInputTarget& target : InputEdits_)
        if (!target.Edit && target.Field->Tag >= 1 && target.Field->Tag <= kInputTagCount)
            ShowInputValue(target, limits[target.Field->Tag].Min, limits);
    InputSection("pnlGeneralData")->Expand(true);
    ResultSection("pnlBearingCapacity")->Expand(true);
    // The inputs as the record has them, computed (a linked input takes its value), then read as shown:
    // the read shows everything, the results among them.
    ShowRecord(false);
    ReadInputs();
    SetModified(false);
    if (isVisible()) {
        auto* units = Control<QComboBox>("ComboBox1");
        (units->isEnabled() ? units : Control<QComboBox>("ComboBox2"))->setFocus();
    }
    UpdateCaption();
    Session_->StartHistory();
    if (!source.UserDefaultsError.empty())
        Platform().MessageBox(this, TMsgKind::Warning,
                              QString(kDamagedDefaults)
                                  .arg(QDir::toNativeSeparators(UserDefaultsFile()),
                                       QString::fromUtf8(source.UserDefaultsError.c_str())),
                              mbOK);
}

void TfrmPMMain::ChooseAndOpenProject()
{
    if (!ConfirmReplace())
        return;
    const QString path = Platform().OpenFileDialog(
        this, {"Open", kProjectFilter, "kpm", DocumentsFolder_, FileName().isEmpty() ? "*.kpm" : FileName()});
    if (path.isEmpty())
        return;
    OpenProject(path);
}

void TfrmPMMain::OpenProject(const QString& path)
{
    // A damaged or foreign file leaves the open project, its name, its modified mark and every
    // control as they were.
    try {
        Session_->Open(NativePath(path));
    } catch (const std::exception& error) {
        Platform().MessageBox(
            this, TMsgKind::Error,
            QString(kCannotOpen).arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())), mbOK);
        return;
    }
    InputSection("pnlGeneralData")->Expand(true);
    ResultSection("pnlBearingCapacity")->Expand(true);
    // A computation error does not undo the load: it is shown once the project is on screen.
    QString computeError;
    auto attempt = [&](auto&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            if (computeError.isEmpty())
                computeError = QString::fromUtf8(error.what());
        }
    };
    attempt([&] {
        Recalculate();
        SetModified(false);
    });

    // The change handling of the units list shows the record and recomputes.
    auto* units = Control<QComboBox>("ComboBox1");
    (units->isEnabled() ? units : Control<QComboBox>("ComboBox2"))->setFocus();
    attempt([&] { MarkInputChanged(units); });
    UpdateCaption();
    SetModified(false);
    Session_->StartHistory();
    Recent_->Add(path);
    RebuildRecentMenu();
    if (!computeError.isEmpty())
        Platform().MessageBox(this, TMsgKind::Error, computeError, mbOK);
}

void TfrmPMMain::SaveProject()
{
    CommitFocusedInput();
    if (FileName().isEmpty())
        SaveProjectAs();
    else
        SaveTo(FileName());
}

void TfrmPMMain::SaveProjectAs()
{
    const QString path = Platform().SaveFileDialog(
        this, {"Save", kProjectFilter, "kpm", DocumentsFolder_, FileName().isEmpty() ? "*.kpm" : FileName()});
    if (path.isEmpty())
        return;
    CommitFocusedInput();
    SaveTo(path);
}

// The project takes the new name only once it is written: a save that fails keeps the previous
// name, the previous file whole and the project modified.
void TfrmPMMain::SaveTo(const QString& path)
{
    try {
        Session_->SaveTo(NativePath(path));
    } catch (const EReadOnlyFile&) {
        // Not saved, as with any failed save, unless the user says to replace it.
        if (Platform().MessageBox(this, TMsgKind::Confirmation,
                                  QString(kReplaceReadOnly).arg(QDir::toNativeSeparators(path)),
                                  mbYes | mbNo) != mbYes)
            return;
        Session_->SaveTo(NativePath(path), true);
    }
    UpdateCaption();
    Recent_->Add(path);
    RebuildRecentMenu();
}

void TfrmPMMain::ExitProgram()
{
    close();
}

void TfrmPMMain::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    try {
        mayClose = !Session_ || ConfirmSave();
    } catch (const std::exception& error) {
        ShowError(error);
    }
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// --- Logo ---

void TfrmPMMain::ShowLogoFromRecord()
{
    LogoBytes_ = Data().Logo;
    QPixmap picture;
    if (!LogoBytes_.empty())
        picture.loadFromData(LogoBytes_.data(), static_cast<uint>(LogoBytes_.size()), "JPEG");
    if (picture.isNull())
        Logo_->clear();
    else
        Logo_->setPixmap(picture);
    LayoutLogo();
}

void TfrmPMMain::ChooseLogo()
{
    const QString path = Platform().OpenFileDialog(this, {"Open", kLogoFilter, "", DocumentsFolder_, ""});
    if (path.isEmpty())
        return;
    // The record proves the picture decodes before taking it; otherwise the previous logo stays.
    Data().LoadLogoFile(NativePath(path));
    ShowLogoFromRecord();
    SetModified(true);
}

void TfrmPMMain::ClearLogo()
{
    Data().SetLogo({});
    LogoBytes_.clear();
    Logo_->clear();
    LayoutLogo();
    SetModified(true);
}

// --- Recent projects and dropped files ---

void TfrmPMMain::RebuildRecentMenu()
{
    RecentMenu_->clear();
    const QStringList items = Recent_->Items();
    for (int i = 0; i < items.size(); ++i) {
        const QString path = items[i];
        QString name = QFileInfo(path).fileName();
        name.replace('&', "&&");
        QAction* action = RecentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(name));
        action->setObjectName(QString("RecentProject%1").arg(i + 1));
        action->setToolTip(path);
        action->setStatusTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this,
                [this, path] { Guarded([&] { OpenRecentProject(path); }); });
    }
    RecentMenu_->setEnabled(!items.isEmpty());
}

void TfrmPMMain::OpenRecentProject(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        Recent_->Remove(path);
        RebuildRecentMenu();
        Platform().MessageBox(
            this, TMsgKind::Warning,
            QString("The project \"%1\" no longer exists. It is removed from the recent projects.")
                .arg(QDir::toNativeSeparators(path)),
            mbOK);
        return;
    }
    if (ConfirmReplace())
        OpenProject(path);
}

// A project file dragged over any part of the window, an edit included, is taken by the window.
bool TfrmPMMain::HandleFileDrag(QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);  // the enter and move events derive from it
    const QString path = DroppedFile(drag->mimeData());
    if (path.isEmpty())
        return false;
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        // Opened once the drop has finished, so that the save prompt does not hold the dragging program.
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                Guarded([&] {
                    if (ConfirmReplace())
                        OpenProject(path);
                });
            },
            Qt::QueuedConnection);
    return true;
}
