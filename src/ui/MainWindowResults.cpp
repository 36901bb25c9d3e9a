// Showing the record: inputs back into their controls, the compute-all cycle, every result, the
// checks, the sections that apply, and the diagrams.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <optional>

#include "analysis/ComputeAll.h"
#include "core/InputCatalogue.h"
#include "core/InputRules.h"
#include "core/NumberFormat.h"
#include "core/Today.h"
#include "core/Units.h"
#include "design/RebarTables.h"
#include "diagrams/DiagramDraw.h"
#include "display/DisplayModel.h"
#include "listings/ComputationListing.h"
#include "report/ProjectDate.h"
#include "ui/Combinations.h"
#include "ui/Computations.h"
#include "ui/DiagramImage.h"
#include "ui/IconSet.h"
#include "ui/InputColumn.h"
#include "ui/MainWindow.h"
#include "ui/ModalRunner.h"
#include "ui/NumericEdit.h"
#include "ui/PageControl.h"
#include "ui/ResultColumn.h"

void TfrmPMMain::SetUnits()
{
    // From the record, not the lists: after an undo the lists still show the state undone.
    const std::uint8_t units = Data().Units == usSI ? usSI : usEnglish;
    UnitLabels_.Apply(units);
    // The allowable load is per unit length for a continuous footing.
    const bool continuous = Data().Shape == shContinuous;
    // Its section may not be built yet: it takes the text when it is.
    if (auto* label = qobject_cast<QLabel*>(Controls_.value("Label64Unit")))
        label->setText(UnitText(continuous ? TUnitKind::LineLoadKip : TUnitKind::ForceKip, units));
}

void TfrmPMMain::FillRebarLists()
{
    for (QComboBox* list : RebarLists()) {
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->itemText(i).toStdString());
        const TRebarListFill fill = FillRebarSizeItems(items, list->currentText().toStdString(),
                                                       Data().Square.RebarFamily, Data().Units);
        if (!fill.Refilled)
            continue;
        const QSignalBlocker blocker(list);
        list->clear();
        for (const std::string& item : fill.Items)
            list->addItem(QString::fromStdString(item));
        list->setCurrentIndex(fill.Selected);
    }
}

void TfrmPMMain::ShowInputs(TInputSection section)
{
    TPMData& d = Data();
    for (TInputTarget& input : InputEdits_)
        if (input.Field->Section == section)
            ShowInputValue(input, input.Field->Field(d), InputLimitsOf(d.Units));
}

void TfrmPMMain::ShowInputValue(TInputTarget& target, Real value, const TInputLimitsTable& limits)
{
    if (target.Edit)
        ShowInput(target.Edit, value, limits);
    else
        target.Text = QString::fromStdString(FormatInput(value, target.Field->Tag, limits));
}

QString TfrmPMMain::ShownText(const TInputTarget& target)
{
    return target.Edit ? target.Edit->text() : target.Text;
}

void TfrmPMMain::Recalculate()
{
    ShowRecord(true);
}

void TfrmPMMain::ShowRecord(bool results)
{
    const QScopedValueRollback<bool> busy(Busy_, true);
    TPMData& d = Data();

    // Units and the bar-size lists that were emptied.
    SetUnits();
    FillRebarLists();

    // The couplings of the inputs, the stability footing's defaults among them.
    ApplyInputRules(d);
    UpdateInputTips();

    // Project texts, logo, units and shape.
    SetTextSilently(Control<QLineEdit>("Edit28"), QString::fromStdString(d.Organization));
    if (LogoBytes_ != d.Logo)
        ShowLogoFromRecord();
    LayoutLogo();
    SetTextSilently(Control<QLineEdit>("Edit33"), QString::fromStdString(d.ProjectName));
    SetTextSilently(Control<QLineEdit>("Edit27"), QString::fromStdString(d.JobNumber));
    SetTextSilently(Control<QLineEdit>("Edit29"), QString::fromStdString(d.DesignBy));
    {
        auto* date = Control<QDateEdit>("DateTimePicker1");
        const QSignalBlocker blocker(date);
        // A date no project can carry shows as the first day of the count.
        date->setDate(kDayZero.addDays(DateDayCount(d.Date).value_or(0)));
    }
    SelectSilently(Control<QComboBox>("ComboBox1"), d.Units == usSI ? 1 : 0);
    SelectSilently(Control<QComboBox>("ComboBox2"), d.Shape);

    // The bearing inputs.
    ShowInputs(TInputSection::GeneralData);

    // The compute-all cycle; an error leaves the results of the previous run on show.
    ComputeAll(d);

    // Every result, its verdict and what is visible, from the display model; the
    // inputs are shown in their documented steps around it.
    std::optional<TDisplayModel> model;
    if (results) {
        model = BuildDisplayModel(d);
        if (InputTargets_.empty())
            BindDisplay(*model);
        ShowDisplayModel(*model);
        if (Combinations_)
            Combinations_->Show(model->Combinations);
    }

    // The stability inputs.
    ShowInputs(TInputSection::StabilityAnalysis);

    // The design switches.
    for (auto [name, value] :
         {std::pair{"chkUseReinforcement", d.Square.UseSquareReinforcement},
          std::pair{"chkUseContReinforcement", d.Continuous.UseContinuousReinforcement}}) {
        auto* box = Control<QCheckBox>(name);
        const QSignalBlocker blocker(box);
        box->setChecked(value != 0);
        box->setEnabled(true);
    }

    // The square footing: inputs, results and checks.
    {
        auto* list = Control<QComboBox>("ComboBox4");
        SelectSilently(list, RebarItemIndex(
                                 [&] {
                                     std::vector<std::string> items;
                                     for (int i = 0; i < list->count(); ++i)
                                         items.push_back(list->itemText(i).toStdString());
                                     return items;
                                 }(),
                                 d.Square.FootingBarSize));
    }
    SelectSilently(Control<QComboBox>("ComboBox3"), d.Square.RebarFamily);
    ShowInputs(TInputSection::SquareReinforcement);
    ShowInputs(TInputSection::Loading);

    // What applies to the shape and the switches, in design order.
    if (results) {
        SetResultVisibility(*model);
        StackPanels(Inputs_->ScrollBox(), InputPanels_);
        StackPanels(Results_->ScrollBox(), ResultPanels_);
    }

    // The continuous footing.
    ShowInputs(TInputSection::ContinuousReinforcement);
    ShowInputs(TInputSection::LoadCombinations);
    ShowInputs(TInputSection::GeotechnicalProperties);
    ShowInputs(TInputSection::StemWallAndFooting);
    SelectSilently(Control<QComboBox>("ComboBox8"), std::clamp(d.Continuous.StemWall.Layers - 1, 0, 1));
    for (auto [name, designation] : {std::pair{"ComboBox7", d.Continuous.StemWall.VertBarSize},
                                     std::pair{"ComboBox9", d.Continuous.StemWall.HorBarSize},
                                     std::pair{"ComboBox10", d.Continuous.Footing.FootBarSize},
                                     std::pair{"ComboBox11", d.Continuous.Footing.StBarSize}}) {
        auto* list = Control<QComboBox>(name);
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->itemText(i).toStdString());
        SelectSilently(list, RebarItemIndex(items, designation));
    }

    // Header icons, diagrams, alignment.
    if (!results)
        return;
    SetSectionHeaderIcons(*model);
    DrawDiagrams();
    Inputs_->ScrollBox()->Realign();
    Results_->ScrollBox()->Realign();
}

void TfrmPMMain::ShowDisplayModel(const TDisplayModel& model)
{
    const auto show = [](const std::vector<TDisplaySection>& sections,
                         const std::vector<TSectionTarget>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const TDisplaySection& section = sections[i];
            for (const TCellTarget& target : targets[i].Cells) {
                if (!target.Edit)
                    continue;  // its section is not built yet
                const TDisplayRow& row = section.Rows[target.Row];
                const TDisplayCell& cell = row.Cells[target.Cell];
                ShowWholeText(target.Edit, QString::fromStdString(cell.Text));
                if (target.Icon)
                    target.Icon->SetPass(cell.Verdict != TVerdict::Fail);
                else
                    target.Edit->SetFailing(cell.Verdict == TVerdict::Fail);
                if (target.Edit->Hint().toStdString() != row.Hint)
                    target.Edit->SetHint(QString::fromStdString(row.Hint));
            }
            for (const TLabelTarget& label : targets[i].Labels)
                label.Label->setVisible(section.Rows[label.Row].Visible);
        }
    };
    if (ShownModel_.get() != &model)
        ShownModel_ = std::make_unique<TDisplayModel>(model);
    show(model.Inputs, InputTargets_);
    show(model.Results, ResultTargets_);
    // Captions that follow the record: the allowable load's the shape, a governing value's its combination.
    for (const TResultColumn::TFollowingCaption& caption : Results_->FollowingCaptions())
        if (const TDisplayRow* row = model.FindRow(caption.Key)) {
            // A caption wider than its column ends in an ellipsis, so that the cut shows; the tooltip
            // and the check summary give it whole.
            const QString text = QString::fromStdString(row->Caption);
            caption.Label->setText(
                caption.Label->fontMetrics().elidedText(text, Qt::ElideRight, caption.Label->width()));
            caption.Label->setToolTip(text);
        }
}

void TfrmPMMain::SetSectionHeaderIcons(const TDisplayModel& model)
{
    for (std::size_t i = 0; i < ResultTargets_.size(); ++i) {
        const TSectionTarget& target = ResultTargets_[i];
        bool allPass = true;
        for (const TCellTarget& cell : target.Cells)
            allPass = allPass && model.Results[i].Rows[cell.Row].Cells[cell.Cell].Verdict != TVerdict::Fail;
        // A section of icons always shows its summary; any other shows the fail mark when a check in
        // it fails, so that a collapsed section cannot hide a failure.
        const bool shown = target.HasIcons || !allPass;
        target.Panel->HeaderIcon()->setVisible(shown);
        if (shown)
            target.Panel->HeaderIcon()->setPixmap(CheckIconPixmap(allPass ? ciPass : ciFail));
    }
}

void TfrmPMMain::SetResultVisibility(const TDisplayModel& model)
{
    for (const auto& [sections, targets] :
         {std::pair{&model.Inputs, &InputTargets_}, std::pair{&model.Results, &ResultTargets_}})
        for (std::size_t i = 0; i < targets->size(); ++i)
            (*targets)[i].Panel->setVisible((*sections)[i].Visible);
    TPageControl* pages = Results_->Pages();
    pages->setTabVisible(TResultColumn::pgBearing,
                         pages->isTabVisible(TResultColumn::pgDiagram) && model.BearingDiagramVisible);
    Diagrams_->Pages()->setTabVisible(TDiagramColumn::pgBearing, model.BearingDiagramVisible);
    // The stem wall section has its own tab while the continuous design is on.
    Diagrams_->Pages()->setTabVisible(TDiagramColumn::pgContinuous, model.StemWallDiagramVisible);
    pages->setTabVisible(TResultColumn::pgContinuous,
                         pages->isTabVisible(TResultColumn::pgDiagram) && model.StemWallDiagramVisible);
}

void TfrmPMMain::DrawDiagrams()
{
    // Each is drawn from the record and the size it has now, when it is painted or read.
    for (int i : {0, 1, 3}) {
        TDiagramImage* image = Images_[i];
        image->SetImageSource([record = Data(), size = image->size().expandedTo(QSize(1, 1)),
                               kind = DiagramKindOf(i)] { return DrawDiagramToBitmap(size, record, kind); });
    }
}

void TfrmPMMain::RedrawAfterPageChange()
{
    DrawDiagrams();
}

TfrmComputations* TfrmPMMain::BuildBearingListing()
{
    auto* window = new TfrmComputations(this);
    window->setWindowTitle("Bearing Capacity Computations");
    window->AddRows(::BuildBearingListing(Data()));
    return window;
}

TfrmComputations* TfrmPMMain::BuildStabilityListing()
{
    auto* window = new TfrmComputations(this);
    window->setWindowTitle("Stability Analysis Computations");
    window->AddRows(::BuildStabilityListing(Data()));
    return window;
}

TfrmComputations* TfrmPMMain::BuildSquareFootingListing()
{
    auto* window = new TfrmComputations(this);
    window->setWindowTitle("Square Reinforcement Computations");
    window->AddRows(::BuildSquareFootingListing(Data()));
    return window;
}

TfrmComputations* TfrmPMMain::BuildContinuousListing()
{
    auto* window = new TfrmComputations(this);
    window->setWindowTitle("Continuous Reinforcement Computations");
    window->AddRows(::BuildContinuousListing(Data()));
    return window;
}

void TfrmPMMain::ShowListing(TfrmComputations* (TfrmPMMain::*build)())
{
    std::unique_ptr<TfrmComputations> window((this->*build)());
    RunModal(*window);
}

void TfrmPMMain::ShowBearingListing()
{
    ShowListing(&TfrmPMMain::BuildBearingListing);
}

void TfrmPMMain::ShowStabilityListing()
{
    ShowListing(&TfrmPMMain::BuildStabilityListing);
}
