// The main window: a view of the project session. It composes the identification panel, the input
// column, the result column and the diagram column, reads its controls into the session's record
// (ReadInputs), shows the record (Recalculate), and sends the user's commands to the session.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/InputCatalogue.h"
#include "core/InputRules.h"
#include "core/PMClasses.h"
#include "diagrams/DiagramDraw.h"
#include "session/ProjectSession.h"
#include "ui/SectionPanel.h"
#include "ui/UnitLabels.h"

class QAction;
class QCheckBox;
class QMenu;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TCheckIconLabel;
class TDiagramColumn;
struct TDisplayModel;
struct TDisplaySection;
class TDiagramImage;
class TfrmCombinations;
class TfrmComputations;
class TfrmManual;
class TInputColumn;
class TNumericEdit;
class TRecentProjects;
class TResultColumn;

class TfrmPMMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmPMMain(QWidget* parent = nullptr);
    ~TfrmPMMain() override;

    // The open project: the window shows its session and sends it the user's commands.
    const TProjectSession& Session() const { return *Session_; }
    TPMData& Data() { return Session_->Record(); }
    bool Modified() const { return Session_->Modified(); }
    QString FileName() const;
    QString DocumentsFolder() const { return DocumentsFolder_; }
    void SetModified(bool modified);
    // The caption by FileName; the title bar shows it with the modified mark of the platform.
    QString Caption() const;

    // Reads a project file and shows it, as Open does after its dialog; a file that cannot be read
    // is reported and leaves the open project as it was.
    void OpenProject(const QString& path);
    // Shows the record: the inputs, the computed results and the diagrams.
    void Recalculate();

    // The event boundary: runs a handler, shows an error it raises in a message box, and records
    // the change it made as one undo step.
    template <class F> void Guarded(F&& handler);

    // Widgets, for the screenshots and the tests: controls by their layout name (a name the window
    // does not have raises), the section panels, the menus, the hint and the update timer.
    template <class T> T* Control(const QString& name) const { return qobject_cast<T*>(NamedControl(name)); }
    TNumericEdit* Edit(const QString& name) const;
    QObject* NamedControl(const QString& name) const;
    TSectionPanel* InputSection(const QString& name) const;
    TSectionPanel* ResultSection(const QString& name) const;
    // Builds the controls of every section not opened yet, for a walk over all of the window's widgets.
    void BuildAllSections() const;
    QLabel* HintWindow() const { return HintWindow_; }
    QMenu* RecentMenu() const { return RecentMenu_; }
    QMenu* PrintMenu() const { return PrintMenu_; }
    int PrintChoice() const { return PrintChoice_; }
    QTimer* UpdateTimer() const { return UpdateTimer_; }
    static bool AutoUpdatesStored();
    // The user's new-project file in the per-user application data; empty without such a folder.
    QString UserDefaultsFile() const;
    // The listings, filled and not shown; the caller owns them.
    TfrmComputations* BuildStabilityListing();
    TfrmComputations* BuildBearingListing();
    TfrmComputations* BuildSquareFootingListing();
    TfrmComputations* BuildContinuousListing();

    // The drawing of each diagram image: the footing section, the bearing plan, (the loading
    // illustration,) the stem wall section.
    static TDiagramKind DiagramKindOf(int image)
    {
        return image == 1   ? TDiagramKind::BearingPlan
               : image == 3 ? TDiagramKind::StemWallSection
                            : TDiagramKind::Section;
    }
    // Moves the diagrams between the result column and the diagram column by the window width.
    void ArrangeColumns();
    bool DiagramsInResultColumn() const { return NarrowLayout_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // --- Building and wiring ---
    void BuildWindow();
    void BuildCommands();
    void BuildEditCommands();
    void ConnectCommands();
    void ConnectInputs();
    // The handlers of the edits and buttons under root: the window's at start, a section's once built.
    void ConnectInputControls(QWidget* root);
    void IndexControls();
    void IndexWidgets(const QList<QWidget*>& widgets);
    // The catalogue's inputs and their edits; an edit of a section not built yet is resolved by
    // SectionBuilt.
    void BindInputs();
    // Where the display model is shown, bound at the first Recalculate from the model it shows.
    void BindDisplay(const TDisplayModel& model);
    // The display's targets in a section panel; those of a section not built yet are planned from
    // the result tables (cells without widgets) and resolved by SectionBuilt.
    struct TSectionTarget;
    void BindSection(TSectionTarget& target, const TDisplaySection& section);
    void PlanSection(TSectionTarget& target, const TDisplaySection& section);
    // A section built late: its controls indexed, bound and showing what the others show.
    void SectionBuilt(TSectionPanel* panel);
    // Its controls take their place in the focus chain as when every section stands from the start:
    // after those of the sections above it.
    void PlaceInFocusChain(TSectionPanel* panel);
    void ObserveSession(TSessionChange change);

    // --- Reading the controls and showing the record ---
    void ReadInputs(TEditedInput edited = TEditedInput::Other);
    void SetUnits();
    // Recalculate's steps; without the results, only the inputs are shown and the record computed.
    void ShowRecord(bool results);
    void ShowDisplayModel(const TDisplayModel& model);
    void SetSectionHeaderIcons(const TDisplayModel& model);
    void SetResultVisibility(const TDisplayModel& model);
    void ShowInputs(TInputSection section);
    struct TInputTarget;
    // Shows a value in an input's edit, or keeps the text the edit would show while it is not built.
    void ShowInputValue(TInputTarget& target, Real value, const TInputLimitsTable& limits);
    static QString ShownText(const TInputTarget& target);
    void ShowRestoredInputs();
    void FootingLengthFollowsShape();
    void EmptyRebarLists();
    void FillRebarLists();
    QList<QComboBox*> RebarLists() const;
    void ShowLogoFromRecord();
    void LayoutLogo();
    void DrawDiagrams();
    void UpdateCaption();
    void UpdateToolsCommands();
    void UpdateEditCommands();
    void RebuildRecentMenu();
    void ShowHintBelow(QWidget* control, const QString& text);
    void ShowError(const std::exception& error);
    // A note in the status bar for a while, or until the next one (an empty text clears it).
    void ShowStatus(const QString& text);
    void UpdateInputTips();
    void LoadWindowPlacement();
    void SaveWindowPlacement();

    // --- Project commands ---
    void NewProject();
    void ChooseAndOpenProject();
    void OpenRecentProject(const QString& path);
    void SaveProject();
    void SaveProjectAs();
    void SaveTo(const QString& path);
    void ExitProgram();
    // Whether the current project may be discarded; asks to save it when it is modified.
    bool ConfirmSave();
    // The same question before another project is read; "No" keeps the modified mark until it is.
    bool ConfirmReplace();
    // The leave handling of the control that has the focus, so that a value being typed is read.
    void CommitFocusedInput();
    void Undo();
    void Redo();
    // Tools: the project converted to a unit system (0 English, 1 SI), the isolated footing sized,
    // one's own new-project defaults.
    void ConvertUnits(std::uint8_t units);
    void SizeFooting();
    void SaveAsDefaults();
    void RestoreFactoryDefaults();
    // Printing: the report of the current print choice; the choices that apply enabled as the
    // print menu opens; a choice kept and printed.
    void PrintReport();
    void EnablePrintChoices();
    void PrintChosenReport(int tag);
    // Help.
    void ShowManual();
    void ShowVerificationManual();
    void ShowDocument(TfrmManual*& window, const QString& title, const char* resource);
    void ShowAbout();
    void OpenWebsite();
    void ToggleAutomaticUpdates();
    void CheckForUpdatesNow();
    void CheckForUpdatesAutomatically();  // the one-shot check after the window is first shown
    void OpenUpdateDialog(bool automatic);

    // --- What the user does in the columns ---
    void MarkInputChanged(QObject* control);
    void CommitInput(QObject* control);
    bool KeepOrConvertUnits();
    void ToggleDesign(QCheckBox* box);
    void EditPedestalTable();
    void ShowCombinationSwitches();
    void SwitchCombination(bool strength, int row, bool on);
    void ShowChosenCombination();
    void ShowCombinationPage(int index);
    void ToggleSection(TSectionPanel* section);
    void RedrawAfterPageChange();
    void ShowBearingListing();
    void ShowStabilityListing();
    void ShowListing(TfrmComputations* (TfrmPMMain::*build)());
    void ChooseLogo();
    void ClearLogo();
    void ZoomDiagram(TDiagramImage* image);
    bool HandleFileDrag(QEvent* event);
    bool WheelOverColumn(QWheelEvent* event);

    std::unique_ptr<TProjectSession> Session_;
    QString DocumentsFolder_;
    std::uint8_t LastUnits_ = 0;  // the unit system applied at the last read of the inputs
    int PrintChoice_ = 0;         // kept for the session, not in the project
    QMenu* PrintMenu_ = nullptr;
    bool Busy_ = false;  // inside ReadInputs or Recalculate
    bool NarrowLayout_ = false;
    int GuardDepth_ = 0;  // nesting of the event boundary

    TUnitLabelSet UnitLabels_;
    TInputColumn* Inputs_ = nullptr;
    TResultColumn* Results_ = nullptr;
    TDiagramColumn* Diagrams_ = nullptr;
    QWidget* Columns_ = nullptr;
    QWidget* IdentPanel_ = nullptr;
    QLabel* Logo_ = nullptr;
    std::vector<std::uint8_t> LogoBytes_;  // the JPEG data of the picture shown in Logo_
    QLabel* HintWindow_ = nullptr;
    TDiagramImage* Images_[4] = {};
    QList<TSectionPanel*> InputPanels_, ResultPanels_;
    std::unique_ptr<TRecentProjects> Recent_;
    QMenu* RecentMenu_ = nullptr;
    QAction* AutoUpdates_ = nullptr;
    QAction* Undo_ = nullptr;
    TfrmManual* Manual_ = nullptr;
    TfrmCombinations* Combinations_ = nullptr;  // opened by "Combinations..."; shown again on every change
    TfrmManual* Verification_ = nullptr;
    QAction* Redo_ = nullptr;
    QTimer* UpdateTimer_ = nullptr;
    bool ShownOnce_ = false;

    QHash<QString, QObject*> Controls_;      // every named control of the window
    QHash<QString, QString> InputCaptions_;  // the caption of every input, by its control's name
    QStringList ReadNotes_;                  // what the read of the inputs did not take as typed

    // Where the display model is shown, resolved once when the window is built: the cells of
    // both columns in the model's order, the rows that are labels, and the section panels.
    struct TCellTarget {
        TNumericEdit* Edit;     // nullptr until the cell's section is built
        TCheckIconLabel* Icon;  // the cell's verdict icon, or nullptr for a verdict by text colour
        int Row, Cell;          // in the model's section
    };
    struct TLabelTarget {
        QLabel* Label;
        int Row;
    };
    struct TSectionTarget {
        TSectionPanel* Panel;
        std::vector<TCellTarget> Cells;    // the result cells (inputs are shown through the catalogue)
        std::vector<TLabelTarget> Labels;  // rows without cells that carry a label
        bool HasIcons = false;
    };
    std::vector<TSectionTarget> InputTargets_, ResultTargets_;
    struct TInputTarget {
        const TInputField* Field;
        TNumericEdit* Edit;  // nullptr until its section is built
        QString Text;        // the text the edit shows while it is not built
    };
    std::vector<TInputTarget> InputEdits_;
    std::unique_ptr<TDisplayModel> ShownModel_;  // the model last shown, for the sections built later
};

// A window's placement within a screen's available area: no larger than the area, moved inside it.
QRect FitToScreen(const QRect& window, const QRect& available);

template <class F> void TfrmPMMain::Guarded(F&& handler)
{
    if (!Session_)
        return;  // the window is being destroyed
    ++GuardDepth_;
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error);
    }
    --GuardDepth_;
    if (GuardDepth_ == 0) {
        try {
            Session_->RecordChange();
        } catch (const std::exception& error) {
            ShowError(error);
        }
    }
}
