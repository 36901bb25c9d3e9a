#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include <stdexcept>

#include "core/Globals.h"
#include "diagrams/LoadingIllustration.h"
#include "display/DisplayModel.h"
#include "ui/Computations.h"
#include "ui/DiagramImage.h"
#include "ui/IconSet.h"
#include "ui/InputColumn.h"
#include "ui/NumericEdit.h"
#include "ui/PageControl.h"
#include "ui/Platform.h"
#include "ui/RecentProjects.h"
#include "ui/ResultColumn.h"

namespace {
constexpr int kDesignClientWidth = 790;
constexpr int kDesignClientHeight = 535;
constexpr int kLogoSlot = 173;
constexpr int kLogoHeight = 73;
constexpr int kIdentHeight = 86;
const char* const kPlacementKeys[] = {"Left", "Top", "Width", "Height", "WinState"};

QLineEdit* TextEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(255);
    return edit;
}
}  // namespace

TfrmPMMain::TfrmPMMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmPMMain");
    setWindowTitle("Korvane Pelmark[*]");
    setAcceptDrops(true);
    resize(kDesignClientWidth, kDesignClientHeight);
    Recent_ = std::make_unique<TRecentProjects>(Platform());
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    BuildWindow();
    IndexControls();

    // Qt paints the keyboard cues itself: no repainter is needed.
    // The rebar-size lists are filled from the record's family and units when first shown.
    EmptyRebarLists();
    // The section panels of both columns, in their design order.
    InputPanels_ = Inputs_->ScrollBox()->VisibleSections();
    ResultPanels_ = Results_->ScrollBox()->VisibleSections();
    // First pages, first load combination.
    Results_->Pages()->setCurrentIndex(0);
    Diagrams_->Pages()->setCurrentIndex(0);
    // The stored placement.
    LoadWindowPlacement();
    // The project session, shown as it changes.
    Session_ = std::make_unique<TProjectSession>();
    Session_->SetObserver([this](TSessionChange change) { ObserveSession(change); });
    BindInputs();
    // The hint window.
    HintWindow_ = new QLabel(this, Qt::ToolTip);
    HintWindow_->setObjectName("HintWindow");
    HintWindow_->setWordWrap(true);
    HintWindow_->setMaximumWidth(300);
    HintWindow_->setStyleSheet("QLabel { background: #FFFFE1; border: 1px solid #808080; padding: 2px; }");
    HintWindow_->hide();
    // The documents folder: a folder that cannot be made is tolerated, the dialogs browse elsewhere.
    const QString documents = Platform().DocumentsDir();
    DocumentsFolder_ = QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath("Pelmark") + "/";
    QDir().mkpath(DocumentsFolder_);
    ConnectInputs();
    ConnectCommands();
    // A new project, with the first sections open.
    Guarded([this] { NewProject(); });
    InputSection("pnlGeneralData")->Expand(true);
    ResultSection("pnlBearingCapacity")->Expand(true);
}

TfrmPMMain::~TfrmPMMain()
{
    Session_.reset();
    SaveWindowPlacement();
}

void TfrmPMMain::ObserveSession(TSessionChange change)
{
    switch (change) {
    case TSessionChange::Modified:
        Control<QPushButton>("Button3")->setEnabled(!Logo_->pixmap().isNull());
        setWindowModified(Session_->Modified());
        break;
    case TSessionChange::History:
        UpdateEditCommands();
        break;
    case TSessionChange::Restored:
        ShowRestoredInputs();
        break;
    }
}

void TfrmPMMain::BuildWindow()
{
    BuildCommands();

    auto* central = new QWidget(this);
    central->setObjectName("pnlClient");
    setCentralWidget(central);
    statusBar()->setObjectName("StatusBar");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Project identification.
    IdentPanel_ = new QWidget(central);
    IdentPanel_->setObjectName("pnlIdentification");
    IdentPanel_->setFixedHeight(kIdentHeight);
    auto* grid = new QGridLayout(IdentPanel_);
    grid->setContentsMargins(6, 4, kLogoSlot + 10, 4);
    grid->setVerticalSpacing(3);
    auto label = [this](const QString& text) { return new QLabel(text, IdentPanel_); };
    grid->addWidget(label("Organization"), 0, 0);
    grid->addWidget(TextEdit("Edit28", IdentPanel_), 0, 1, 1, 3);
    grid->addWidget(label("Project Name"), 1, 0);
    grid->addWidget(TextEdit("Edit33", IdentPanel_), 1, 1, 1, 3);
    grid->addWidget(label("Design by"), 2, 0);
    grid->addWidget(TextEdit("Edit29", IdentPanel_), 2, 1);
    grid->addWidget(label("Job #"), 2, 2);
    grid->addWidget(TextEdit("Edit27", IdentPanel_), 2, 3);
    grid->addWidget(label("Date"), 3, 0);
    auto* date = new QDateEdit(IdentPanel_);
    date->setObjectName("DateTimePicker1");
    date->setCalendarPopup(true);
    date->setDisplayFormat("MM/dd/yyyy");
    grid->addWidget(date, 3, 1);
    auto* logoButton = new QPushButton("Logo", IdentPanel_);
    logoButton->setObjectName("Button1");
    auto* clearButton = new QPushButton("Clear", IdentPanel_);
    clearButton->setObjectName("Button3");
    clearButton->setEnabled(false);
    grid->addWidget(logoButton, 3, 2);
    grid->addWidget(clearButton, 3, 3, Qt::AlignLeft);
    Logo_ = new QLabel(IdentPanel_);
    Logo_->setObjectName("Logo");
    Logo_->setScaledContents(true);
    layout->addWidget(IdentPanel_);

    // The three columns.
    Columns_ = new QWidget(central);
    Columns_->setObjectName("pnlColumns");
    auto* row = new QHBoxLayout(Columns_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    Inputs_ = new TInputColumn(UnitLabels_, Columns_);
    Results_ = new TResultColumn(UnitLabels_, Columns_);
    Diagrams_ = new TDiagramColumn(Columns_);
    // The diagram column takes what is left and never holds the window wide: where it would be too
    // narrow, the diagrams move onto the result column's tabs.
    Diagrams_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(Inputs_);
    row->addWidget(Results_);
    row->addWidget(Diagrams_, 1);
    layout->addWidget(Columns_, 1);

    const char* imageNames[4] = {"imgDiag", "imgDiag2", "imgDiag3", "imgDiag4"};
    for (int i = 0; i < 4; ++i) {
        Images_[i] = new TDiagramImage(imageNames[i], Diagrams_->Page(i));
        Diagrams_->Page(i)->layout()->addWidget(Images_[i]);
    }
    Images_[2]->SetImageSource([] { return LoadingIllustration(); });
    Results_->Pages()->setFixedWidth(Results_->FittingWidth());
    for (int page = TResultColumn::pgDiagram; page <= TResultColumn::pgContinuous; ++page)
        Results_->Pages()->setTabVisible(page, false);
}

void TfrmPMMain::ConnectInputControls(QWidget* root)
{
    for (TNumericEdit* edit : root->findChildren<TNumericEdit*>()) {
        if (edit->IsResult())
            continue;
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit] { Guarded([&] { MarkInputChanged(edit); }); });
        connect(edit, &TNumericEdit::Entered, this, [this, edit] {
            if (!edit->Hint().isEmpty())
                ShowHintBelow(edit, edit->Hint());
        });
        connect(edit, &TNumericEdit::Left, this, [this, edit] { Guarded([&] { CommitInput(edit); }); });
        connect(edit, &TNumericEdit::Refused, this, [this](TNumericEdit* refused, const QString& reason) {
            ShowStatus(InputCaptions_.value(refused->objectName()) + ": " + reason);
        });
    }
    if (auto* button = root->findChild<QPushButton*>("btnPedestals"))
        connect(button, &QPushButton::clicked, this, [this] { Guarded([this] { EditPedestalTable(); }); });
    if (auto* button = root->findChild<QPushButton*>("btnCombinations"))
        connect(button, &QPushButton::clicked, this,
                [this] { Guarded([this] { ShowCombinationSwitches(); }); });
    if (QComboBox* list = Inputs_->CombinationList(); list && root->isAncestorOf(list)) {
        connect(list, &QComboBox::activated, this, [this] { ShowChosenCombination(); });
        connect(Inputs_->CombinationPages()->tabBar(), &QTabBar::tabBarClicked, this,
                [this](int index) { ShowCombinationPage(index); });
    }
}

void TfrmPMMain::ConnectInputs()
{
    ConnectInputControls(this);
    for (const char* name : {"Edit28", "Edit33", "Edit29", "Edit27"}) {
        auto* edit = Control<QLineEdit>(name);
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit] { Guarded([&] { MarkInputChanged(edit); }); });
        connect(edit, &QLineEdit::editingFinished, this,
                [this, edit] { Guarded([&] { CommitInput(edit); }); });
    }
    auto* date = Control<QDateEdit>("DateTimePicker1");
    connect(date, &QDateEdit::dateChanged, this, [this, date] { Guarded([&] { MarkInputChanged(date); }); });
    date->installEventFilter(this);
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox7", "ComboBox8",
                             "ComboBox9", "ComboBox10", "ComboBox11"}) {
        auto* list = Control<QComboBox>(name);
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, list] { Guarded([&] { MarkInputChanged(list); }); });
    }
    for (const char* name : {"chkUseReinforcement", "chkUseContReinforcement"}) {
        auto* box = Control<QCheckBox>(name);
        connect(box, &QCheckBox::clicked, this, [this, box] { Guarded([&] { ToggleDesign(box); }); });
    }
    for (TScrollBox* box : {Inputs_->ScrollBox(), Results_->ScrollBox()})
        for (TSectionPanel* section : box->Sections()) {
            connect(section, &TSectionPanel::HeaderClicked, this, &TfrmPMMain::ToggleSection);
            connect(section, &TSectionPanel::Built, this, &TfrmPMMain::SectionBuilt);
        }
    for (TPageControl* pages : {Results_->Pages(), Diagrams_->Pages()})
        connect(pages, &QTabWidget::currentChanged, this,
                [this] { Guarded([this] { RedrawAfterPageChange(); }); });
}

void TfrmPMMain::IndexControls()
{
    Controls_.clear();
    installEventFilter(this);
    IndexWidgets(findChildren<QWidget*>());
}

void TfrmPMMain::IndexWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* w : widgets) {
        if (!w->objectName().isEmpty() && !Controls_.contains(w->objectName()))
            Controls_.insert(w->objectName(), w);
        // Wheel, Enter, dropped files, the logo and the links: the window handles them for
        // each of its own controls, not for the whole application.
        w->installEventFilter(this);
    }
}

QObject* TfrmPMMain::NamedControl(const QString& name) const
{
    QObject* control = Controls_.value(name);
    if (!control) {
        // It may stand in a section not built yet; building indexes its controls.
        BuildAllSections();
        control = Controls_.value(name);
    }
    if (!control)
        throw std::logic_error("The window has no control " + name.toStdString());
    return control;
}

TNumericEdit* TfrmPMMain::Edit(const QString& name) const
{
    return Control<TNumericEdit>(name);
}

void TfrmPMMain::BindInputs()
{
    InputEdits_.clear();
    for (const TInputField& input : InputCatalogue()) {
        const QString name = QString::fromStdString(input.Control);
        auto* edit = qobject_cast<TNumericEdit*>(Controls_.value(name));
        if (!edit && !Inputs_->IsPlannedControl(name))
            throw std::logic_error("The input " + input.Path + " has no edit");
        InputEdits_.push_back({&input, edit, {}});
    }
}

void TfrmPMMain::BindDisplay(const TDisplayModel& model)
{
    // The captions of every input, built or not, for the notes of a read and the tooltips.
    for (const TDisplaySection& section : model.Inputs)
        for (const TDisplayRow& row : section.Rows)
            for (std::size_t c = 0; c < row.Cells.size(); ++c)
                if (row.Cells[c].Input)
                    InputCaptions_.insert(QString::fromStdString(row.Cells[c].Control),
                                          QString::fromStdString(CellCaption(row, c)));
    const auto bind = [this](const std::vector<TDisplaySection>& sections, TScrollBox* box) {
        std::vector<TSectionTarget> targets;
        for (const TDisplaySection& section : sections) {
            TSectionTarget target{nullptr, {}, {}, false};
            for (TSectionPanel* panel : box->Sections())
                if (panel->objectName() == QString::fromStdString(section.Name))
                    target.Panel = panel;
            if (!target.Panel)
                throw std::logic_error("The window has no section " + section.Name);
            if (target.Panel->IsBuilt())
                BindSection(target, section);
            else
                PlanSection(target, section);
            targets.push_back(std::move(target));
        }
        return targets;
    };
    InputTargets_ = bind(model.Inputs, Inputs_->ScrollBox());
    ResultTargets_ = bind(model.Results, Results_->ScrollBox());
}

void TfrmPMMain::BindSection(TSectionTarget& target, const TDisplaySection& section)
{
    target.Cells.clear();
    target.Labels.clear();
    target.HasIcons = false;
    for (int r = 0; r < static_cast<int>(section.Rows.size()); ++r) {
        const TDisplayRow& row = section.Rows[r];
        if (!row.Control.empty() && row.Cells.empty())
            if (auto* label = qobject_cast<QLabel*>(NamedControl(QString::fromStdString(row.Control))))
                target.Labels.push_back({label, r});
        for (int c = 0; c < static_cast<int>(row.Cells.size()); ++c) {
            auto* edit =
                qobject_cast<TNumericEdit*>(NamedControl(QString::fromStdString(row.Cells[c].Control)));
            if (!edit || !edit->IsResult())
                continue;  // inputs, lists and boxes are shown through their own steps
            const QString iconName = edit->property("icon").toString();
            auto* icon = iconName.isEmpty() ? nullptr : Control<TCheckIconLabel>(iconName);
            target.HasIcons = target.HasIcons || icon;
            target.Cells.push_back({edit, icon, r, c});
        }
    }
}

void TfrmPMMain::PlanSection(TSectionTarget& target, const TDisplaySection& section)
{
    // The cells BindSection will find, from the tables, so that the header icon is decided alike
    // before the section is built.
    for (int r = 0; r < static_cast<int>(section.Rows.size()); ++r) {
        const std::vector<TDisplayCell>& cells = section.Rows[r].Cells;
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            std::optional<QString> icon;
            if (QObject* built = Controls_.value(QString::fromStdString(cells[c].Control))) {
                auto* edit = qobject_cast<TNumericEdit*>(built);
                if (edit && edit->IsResult())
                    icon = edit->property("icon").toString();
            } else {
                icon = TResultColumn::ResultEditIcon(cells[c].Control);
            }
            if (!icon)
                continue;
            target.HasIcons = target.HasIcons || !icon->isEmpty();
            target.Cells.push_back({nullptr, nullptr, r, c});
        }
    }
}

void TfrmPMMain::SectionBuilt(TSectionPanel* panel)
{
    IndexWidgets(panel->findChildren<QWidget*>());
    ConnectInputControls(panel);
    PlaceInFocusChain(panel);
    // Its edits start as a new project's do, its inputs show the texts kept for them, then its
    // results show the model last shown.
    const TInputLimitsTable& limits = InputLimitsOf(Data().Units);
    for (TNumericEdit* edit : panel->findChildren<TNumericEdit*>())
        if (edit->Tag() >= 1 && edit->Tag() <= kInputTagCount)
            ShowInput(edit, limits[edit->Tag()].Min, limits);
    bool inputs = false;
    for (TInputTarget& target : InputEdits_)
        if (!target.Edit)
            if (auto* edit = panel->findChild<TNumericEdit*>(QString::fromStdString(target.Field->Control))) {
                target.Edit = edit;
                SetTextSilently(edit, target.Text);
                if (edit->property(kFitsTextProperty).toBool())
                    FitTextInPlace(edit);
                inputs = true;
            }
    if (inputs)
        UpdateInputTips();
    if (!ShownModel_)
        return;  // the first Recalculate binds and shows it
    const TDisplayModel& model = *ShownModel_;
    for (const auto& [sections, targets] :
         {std::pair{&model.Inputs, &InputTargets_}, std::pair{&model.Results, &ResultTargets_}})
        for (std::size_t i = 0; i < targets->size(); ++i)
            if ((*targets)[i].Panel == panel)
                BindSection((*targets)[i], (*sections)[i]);
    SetUnits();
    ShowDisplayModel(model);
}

void TfrmPMMain::PlaceInFocusChain(TSectionPanel* panel)
{
    // The scroll box comes before every section's controls; then the sections in their design order.
    const QList<TSectionPanel*> sections = panel->ScrollBox()->Sections();
    const QList<TSectionPanel*> above = sections.mid(0, sections.indexOf(panel));
    QWidget* anchor = panel->ScrollBox();
    QList<QWidget*> own;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (panel->isAncestorOf(w))
            own << w;
        else if (std::any_of(above.begin(), above.end(),
                             [w](TSectionPanel* s) { return s->isAncestorOf(w); }))
            anchor = w;
    }
    if (anchor->focusPolicy() == Qt::NoFocus)
        return;  // nothing to follow: the chain stays as built
    // A section's lists and boxes stand before the rest of it: its controls go by their rows, top to
    // bottom and left to right, as the rows place them.
    if (std::all_of(own.begin(), own.end(), [panel](QWidget* w) { return w->parentWidget() == panel; }))
        std::stable_sort(own.begin(), own.end(), [](QWidget* a, QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
    for (QWidget* w : own) {
        QWidget::setTabOrder(anchor, w);
        anchor = w;
    }
}

void TfrmPMMain::BuildAllSections() const
{
    Inputs_->ScrollBox()->BuildAllSections();
    Results_->ScrollBox()->BuildAllSections();
}

TSectionPanel* TfrmPMMain::InputSection(const QString& name) const
{
    return Inputs_->Section(name);
}
TSectionPanel* TfrmPMMain::ResultSection(const QString& name) const
{
    return Results_->Section(name);
}

void TfrmPMMain::ShowStatus(const QString& text)
{
    constexpr int kNoteMilliseconds = 30000;  // long enough to read, not left beside later work
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text, kNoteMilliseconds);
}

// Every numeric input tells its range and unit in its tooltip, for the record's units and shape.
void TfrmPMMain::UpdateInputTips()
{
    const TPMData& d = Data();
    const TInputLimitsTable& limits = InputLimitsOf(d.Units);
    for (const TInputTarget& target : InputEdits_) {
        if (!target.Edit)
            continue;  // its tooltip is set when its section is built
        const TInputField& input = *target.Field;
        const TBounds bounds = ExplicitBounds(input, d);
        Real low = bounds.Minimum, high = bounds.Maximum;
        if (input.Rule == TBoundsRule::Table && input.Tag >= 1 && input.Tag <= kInputTagCount) {
            low = limits[input.Tag].Min;
            high = limits[input.Tag].Max;
        }
        const QString unit =
            input.Unit ? " " + QString::fromStdString(UnitText(*input.Unit, d.Units)) : QString();
        const auto text = [&](Real v) { return QString::fromStdString(FormatInput(v, input.Tag, limits)); };
        QString tip = target.Edit->Hint().isEmpty()
                          ? InputCaptions_.value(QString::fromStdString(input.Control))
                          : target.Edit->Hint();
        if (low != 0 || high != 0)
            tip += QString("\nFrom %1 to %2%3").arg(text(low), text(high), unit);
        else if (!unit.isEmpty())
            tip += "\nIn" + unit;
        if (target.Edit->toolTip() != tip)
            target.Edit->setToolTip(tip);
    }
}

void TfrmPMMain::ShowError(const std::exception& error)
{
    Platform().MessageBox(this, TMsgKind::Error, QString::fromUtf8(error.what()), mbOK);
}

void TfrmPMMain::ShowHintBelow(QWidget* control, const QString& text)
{
    if (text.isEmpty()) {
        HintWindow_->hide();
        return;
    }
    HintWindow_->setText(text);
    HintWindow_->setFixedWidth(std::min(300, HintWindow_->fontMetrics().horizontalAdvance(text) + 12));
    HintWindow_->adjustSize();
    HintWindow_->move(control->mapToGlobal(QPoint(0, control->height())));
    HintWindow_->show();
}

void TfrmPMMain::LayoutLogo()
{
    const QPixmap pixmap = Logo_->pixmap();
    if (pixmap.isNull()) {
        Logo_->setGeometry(IdentPanel_->width() - 5, 6, 0, kLogoHeight);
        return;
    }
    const int width = std::min<int>(
        kLogoSlot,
        static_cast<int>(RoundHalfEven(static_cast<Real>(pixmap.width()) * kLogoHeight / pixmap.height())));
    const int left = IdentPanel_->width() - width - (kLogoSlot - width) / 2 - 5;
    Logo_->setGeometry(left, 6, width, kLogoHeight);
}

// --- Placement ---

void TfrmPMMain::LoadWindowPlacement()
{
    IPlatform& platform = Platform();
    QRect placed = geometry();
    std::optional<int> state;
    for (const char* key : kPlacementKeys) {
        const QString path = QString("WinPos/") + key;
        if (!platform.HasSetting(path))
            continue;
        const int value = platform.ReadSetting(path).toInt();
        const QString k = key;
        if (k == "Left")
            placed.moveLeft(value);
        else if (k == "Top")
            placed.moveTop(value);
        else if (k == "Width")
            placed.setWidth(value);
        else if (k == "Height")
            placed.setHeight(value);
        else
            state = value;
    }
    // A placement stored on a larger screen, or at another scale, stays on the screen it opens on.
    const QScreen* screen = QGuiApplication::screenAt(placed.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        placed = FitToScreen(placed, screen->availableGeometry());
    resize(placed.size());
    move(placed.topLeft());
    if (state)
        setWindowState(*state == 1   ? Qt::WindowMinimized
                       : *state == 2 ? Qt::WindowMaximized
                                     : Qt::WindowNoState);
}

QRect FitToScreen(const QRect& window, const QRect& available)
{
    const QSize size = window.size().boundedTo(available.size());
    const int left = std::clamp(window.left(), available.left(), available.right() + 1 - size.width());
    const int top = std::clamp(window.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

void TfrmPMMain::SaveWindowPlacement()
{
    IPlatform& platform = Platform();
    const Qt::WindowStates state = windowState();
    const int winState = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
    platform.WriteSetting("WinPos/WinState", winState);
    if (winState == 0) {
        platform.WriteSetting("WinPos/Left", x());
        platform.WriteSetting("WinPos/Top", y());
        platform.WriteSetting("WinPos/Width", width());
        platform.WriteSetting("WinPos/Height", height());
    }
}

// --- Layout, wheel and keys ---

void TfrmPMMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ArrangeColumns();
}

void TfrmPMMain::ArrangeColumns()
{
    if (!Images_[0])
        return;
    const int limit = Results_->x() + Results_->FittingWidth() +
                      static_cast<int>(RoundHalfEven(0.9L * Images_[0]->height()));
    const bool narrow = Columns_->width() < limit;
    const bool continuous = Session_ && Data().Shape == shContinuous;
    TPageControl* pages = Results_->Pages();
    const QSignalBlocker blockResults(pages);
    const QSignalBlocker blockDiagrams(Diagrams_->Pages());
    if (narrow) {
        Diagrams_->hide();
        pages->setMinimumWidth(Results_->FittingWidth());
        pages->setMaximumWidth(QWIDGETSIZE_MAX);
        static_cast<QHBoxLayout*>(Columns_->layout())->setStretchFactor(Results_, 1);
        pages->setTabVisible(TResultColumn::pgDiagram, true);
        pages->setTabVisible(TResultColumn::pgBearing, !continuous);
        pages->setTabVisible(TResultColumn::pgLoading, true);
        pages->setTabVisible(TResultColumn::pgContinuous,
                             Session_ && Data().Continuous.UseContinuousReinforcement);
        for (int i = 0; i < 4; ++i)
            if (Images_[i]->parentWidget() != Results_->Page(i + 1)) {
                Images_[i]->setParent(Results_->Page(i + 1));
                Results_->Page(i + 1)->layout()->addWidget(Images_[i]);
                Images_[i]->show();
            }
    } else {
        for (int page = TResultColumn::pgDiagram; page <= TResultColumn::pgContinuous; ++page)
            pages->setTabVisible(page, false);
        pages->setCurrentIndex(TResultColumn::pgNumeric);
        static_cast<QHBoxLayout*>(Columns_->layout())->setStretchFactor(Results_, 0);
        pages->setFixedWidth(Results_->FittingWidth());
        for (int i = 0; i < 4; ++i)
            if (Images_[i]->parentWidget() != Diagrams_->Page(i)) {
                Images_[i]->setParent(Diagrams_->Page(i));
                Diagrams_->Page(i)->layout()->addWidget(Images_[i]);
                Images_[i]->show();
            }
        Diagrams_->Pages()->setTabVisible(TDiagramColumn::pgBearing, !continuous);
        Diagrams_->Pages()->setTabVisible(TDiagramColumn::pgContinuous,
                                          Session_ && Data().Continuous.UseContinuousReinforcement);
        Diagrams_->show();
        Inputs_->setFixedWidth(Inputs_->FittingWidth());
    }
    NarrowLayout_ = narrow;
    Columns_->layout()->activate();
    if (Session_)
        DrawDiagrams();
}

bool TfrmPMMain::WheelOverColumn(QWheelEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    TScrollBox* target = nullptr;
    if (Inputs_->isVisible() && Inputs_->rect().contains(Inputs_->mapFromGlobal(global)))
        target = Inputs_->ScrollBox();
    else if (Results_->isVisible() && Results_->rect().contains(Results_->mapFromGlobal(global)))
        target = Results_->ScrollBox();
    if (!target)
        return false;
    target->ScrollOneIncrement(event->angleDelta().y() > 0);
    return true;
}

bool TfrmPMMain::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool mine = widget && widget->window() == this;
    switch (event->type()) {
    case QEvent::Wheel:
        if (mine && widget->isWidgetType() && WheelOverColumn(static_cast<QWheelEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (mine && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
             qobject_cast<QDateEdit*>(widget))) {
            focusNextChild();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride:
        // An edit takes Ctrl+Z and Ctrl+Y for its own typing; with nothing of its own to undo or
        // redo, they go to the window's Undo and Redo.
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && mine) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool undo = key->matches(QKeySequence::Undo);
            const bool redo = key->matches(QKeySequence::Redo) ||
                              key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
            if ((undo && !edit->isUndoAvailable()) || (redo && !edit->isRedoAvailable()))
                return true;
        }
        break;
    case QEvent::FocusOut:
        if (watched == findChild<QDateEdit*>("DateTimePicker1"))
            Guarded([&] { CommitInput(watched); });
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (mine && HandleFileDrag(event))
            return true;
        break;
    case QEvent::Resize:
        if (watched == IdentPanel_)
            LayoutLogo();  // the logo keeps its slot at the panel's right edge
        // The columns take their size from the layout, also when the window is first shown at a
        // restored size without a resize of its own: the layout is decided on the columns' size.
        if (watched == Columns_)
            ArrangeColumns();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Logo_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Guarded([this] { ChooseLogo(); });
            return true;
        }
        if (watched == Results_->BearingLink()) {
            Guarded([this] { ShowBearingListing(); });
            return true;
        }
        if (watched == Results_->StabilityLink()) {
            Guarded([this] { ShowStabilityListing(); });
            return true;
        }
        if (watched == Results_->SquareLink()) {
            Guarded([this] { ShowListing(&TfrmPMMain::BuildSquareFootingListing); });
            return true;
        }
        if (watched == Results_->ContinuousLink()) {
            Guarded([this] { ShowListing(&TfrmPMMain::BuildContinuousListing); });
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
