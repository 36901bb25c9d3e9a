// Reading the controls into the record, and the handlers of the input column.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "core/InputCatalogue.h"
#include "core/InputRules.h"
#include "core/Units.h"
#include "design/CombinationSwitches.h"
#include "design/RebarTables.h"
#include "display/DisplayModel.h"
#include "report/ProjectDate.h"
#include "ui/Combinations.h"
#include "ui/InputColumn.h"
#include "ui/MainWindow.h"
#include "ui/NumericEdit.h"
#include "ui/PageControl.h"
#include "ui/Pedestals.h"
#include "ui/Platform.h"
#include "ui/ResultColumn.h"

namespace {

std::vector<std::string> ItemsOf(const QComboBox* list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->itemText(i).toStdString());
    return items;
}

// A list emptied by this read (a new family or unit system) has nothing to read: the record keeps
// its designation, and the next display selects it in the refilled list (or the first bar when the
// new table has no such bar). Taking the first bar instead would change the bars of every project
// opened in another unit system.
std::int32_t ReadRebarList(const QComboBox* list, std::int32_t current, const TRebarTable& table)
{
    if (list->count() == 0)
        return current;
    return ReadRebarSizeList(ItemsOf(list), list->currentIndex(), table);
}

// The coupled input a control edits.
TEditedInput EditedInputOf(const QObject* control)
{
    const QString name = control->objectName();
    if (name == "ComboBox1" || name == "ComboBox3")
        return TEditedInput::UnitsOrFamily;
    if (name == "Edit59" || name == "Edit60")
        return TEditedInput::SquarePlan;
    if (name == "Edit90" || name == "Edit87")
        return TEditedInput::StabilityPlan;
    return TEditedInput::Other;
}

}  // namespace

QList<QComboBox*> TfrmPMMain::RebarLists() const
{
    return {Control<QComboBox>("ComboBox4"), Control<QComboBox>("ComboBox7"), Control<QComboBox>("ComboBox9"),
            Control<QComboBox>("ComboBox10"), Control<QComboBox>("ComboBox11")};
}

void TfrmPMMain::EmptyRebarLists()
{
    for (QComboBox* list : RebarLists()) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

void TfrmPMMain::ReadInputs(TEditedInput edited)
{
    const QScopedValueRollback<bool> busy(Busy_, true);

    TPMData& d = Data();
    // A text that is not a number keeps the value before it; a number outside the limits takes
    // the limit. Either is noted for the status bar.
    auto read = [&](const char* control) {
        const TInputField* input = FindInput(control);
        // One target a catalogue input, in the catalogue's order.
        TInputTarget& target = InputEdits_[static_cast<std::size_t>(input - InputCatalogue().data())];
        const TBounds bounds = ExplicitBounds(*input, d);
        const TInputLimitsTable& limits = InputLimitsOf(d.Units);
        const QString text = ShownText(target);
        const TTypedInput typed = ReadInputText(text, input->Tag, limits, bounds.Minimum, bounds.Maximum);
        if (typed.Refused)
            ShowInputValue(target, input->Field(d), limits);
        else
            input->Field(d) = typed.Value;
        if (typed.Clamped)
            ShowInputValue(target, typed.Value, limits);
        const QString unit =
            input->Unit ? QString::fromStdString(UnitText(*input->Unit, d.Units)) : QString();
        const QString note = InputNote(InputCaptions_.value(QString::fromStdString(input->Control)), text,
                                       typed, ShownText(target), unit);
        if (!note.isEmpty() && !ReadNotes_.contains(note))
            ReadNotes_ << note;
    };
    auto readSection = [&](TInputSection section, std::initializer_list<const char*> except = {}) {
        for (const TInputField& input : InputCatalogue()) {
            if (input.Section != section)
                continue;
            bool skip = false;
            for (const char* e : except)
                skip = skip || input.Control == e;
            if (!skip)
                read(input.Control.c_str());
        }
    };

    // Identification, logo and date.
    d.Organization = Control<QLineEdit>("Edit28")->text().toStdString();
    d.ProjectName = Control<QLineEdit>("Edit33")->text().toStdString();
    d.JobNumber = Control<QLineEdit>("Edit27")->text().toStdString();
    d.DesignBy = Control<QLineEdit>("Edit29")->text().toStdString();
    if (LogoBytes_ != d.Logo)
        d.SetLogo(LogoBytes_);
    d.Date = kDayZero.daysTo(Control<QDateEdit>("DateTimePicker1")->date());

    // The unit system; a switch redisplays every input clamped to the new limits before reading.
    const std::uint8_t units = Control<QComboBox>("ComboBox1")->currentIndex() == 1 ? usSI : usEnglish;
    d.SetUnitSystem(units);
    if (units != LastUnits_)
        Recalculate();

    // Shape and the footing plan.
    d.Shape = static_cast<std::uint8_t>(std::max(0, Control<QComboBox>("ComboBox2")->currentIndex()));
    TNumericEdit* lengthEdit = Edit("Edit2");
    lengthEdit->setEnabled(d.Shape == shRectangle);
    read("Edit1");
    if (!lengthEdit->isEnabled())
        SetTextSilently(lengthEdit, Edit("Edit1")->text());
    else
        read("Edit2");
    read("Edit3");
    // The soil.
    for (const char* control : {"Edit4", "Edit5", "Edit6", "Edit7", "Edit8"})
        read(control);

    // The stability footing; the plan it shares with the square footing is read where it was edited.
    if (edited == TEditedInput::StabilityPlan) {
        read("Edit90");
        read("Edit87");
    }
    readSection(TInputSection::StabilityAnalysis, {"Edit90", "Edit87"});

    // A new family or unit system empties the bar-size lists; the next display refills them.
    auto* family = Control<QComboBox>("ComboBox3");
    if (family->currentIndex() != d.Square.RebarFamily || units != LastUnits_) {
        EmptyRebarLists();
    }
    LastUnits_ = units;

    // The square footing.
    d.Square.FootingBarSize =
        ReadRebarList(Control<QComboBox>("ComboBox4"), d.Square.FootingBarSize, RebarTableOf(d));
    read("Edit61");
    read("Edit58");
    if (edited == TEditedInput::SquarePlan) {
        read("Edit59");
        read("Edit60");
    }
    for (const char* control : {"Edit62", "Edit63", "Edit64"})
        read(control);
    readSection(TInputSection::Loading);

    // The continuous footing, its load combinations and the soil.
    readSection(TInputSection::ContinuousReinforcement);
    readSection(TInputSection::LoadCombinations);
    readSection(TInputSection::GeotechnicalProperties);

    // Stem wall.
    TContinuousData& c = d.Continuous;
    c.StemWall.VertBarSize =
        ReadRebarList(Control<QComboBox>("ComboBox7"), c.StemWall.VertBarSize, RebarTableOf(d));
    c.StemWall.Layers = Control<QComboBox>("ComboBox8")->currentIndex() + 1;
    read("Edit_CR18");
    read("Edit_CR19");
    c.StemWall.HorBarSize =
        ReadRebarList(Control<QComboBox>("ComboBox9"), c.StemWall.HorBarSize, RebarTableOf(d));
    read("Edit_CR20");
    // Footing bars; the shrinkage spacing is bounded by the cover and the footing width.
    c.Footing.FootBarSize =
        ReadRebarList(Control<QComboBox>("ComboBox10"), c.Footing.FootBarSize, RebarTableOf(d));
    read("Edit_CR21");
    read("Edit_CR22");
    c.Footing.StBarSize =
        ReadRebarList(Control<QComboBox>("ComboBox11"), c.Footing.StBarSize, RebarTableOf(d));
    read("Edit_CR23");
    read("Edit_CR24");

    ApplyInputRules(d, edited);
    Recalculate();
}

void TfrmPMMain::FootingLengthFollowsShape()
{
    const int shape = Control<QComboBox>("ComboBox2")->currentIndex();
    TNumericEdit* length = Edit("Edit2");
    if (shape == shContinuous)
        ShowInput(length, 1.0, InputLimitsOf(Data().Units));
    else
        SetTextSilently(length, Edit("Edit1")->text());
    length->setEnabled(shape == shRectangle);
}

void TfrmPMMain::MarkInputChanged(QObject* control)
{
    if (Busy_)
        return;
    SetModified(true);
    if (control->objectName() == "ComboBox2")
        FootingLengthFollowsShape();
    if (qobject_cast<QComboBox*>(control))
        CommitInput(control);
}

void TfrmPMMain::CommitInput(QObject* control)
{
    if (Busy_)
        return;
    ShowHintBelow(nullptr, {});
    ReadNotes_.clear();
    // Shown once the read is over, whatever way it ends.
    struct TShowNotes {
        TfrmPMMain* Window;
        ~TShowNotes()
        {
            if (!Window->ReadNotes_.isEmpty())
                Window->ShowStatus(Window->ReadNotes_.join("; "));
        }
    } showNotes{this};
    if (control->objectName() == "ComboBox1" && !KeepOrConvertUnits())
        return;
    const int chosenFamily = Control<QComboBox>("ComboBox3")->currentIndex();
    const TEditedInput edited = EditedInputOf(control);
    if (edited != TEditedInput::UnitsOrFamily) {
        ReadInputs(edited);
        return;
    }
    // The display of the read shows the record's family; the family chosen is applied after it.
    ReadInputs();
    Data().Square.RebarFamily = chosenFamily;
    ApplyInputRules(Data(), edited);
    // The read above refilled the bar-size lists from the table before the family rule; the
    // display that follows refills them from the family now chosen.
    EmptyRebarLists();
    Recalculate();
    ReadInputs();
}

// A change of the Units list asks whether the project is converted (the same footing in the other
// units) or its numbers kept as typed and read in the other units. False when the list's change is
// taken care of (converted, or cancelled) and nothing more is to be read.
bool TfrmPMMain::KeepOrConvertUnits()
{
    auto* list = Control<QComboBox>("ComboBox1");
    const std::uint8_t chosen = list->currentIndex() == 1 ? usSI : usEnglish;
    if (chosen == Data().Units)
        return true;
    const QString system = chosen == usSI ? "SI" : "English";
    const int answer = Platform().MessageBox(
        this, TMsgKind::Confirmation,
        QString("Convert the project's values to %1 units?\n\nYes converts every value (the same footing in "
                "%1 units). No keeps the numbers as typed and reads them in %1 units.")
            .arg(system),
        mbYes | mbNo | mbCancel);
    if (answer == mbNo) {
        ReadNotes_ << QString("The numbers were kept as typed and are now read in %1 units").arg(system);
        return true;
    }
    SelectSilently(list, Data().Units == usSI ? 1 : 0);
    if (answer == mbYes) {
        ConvertUnits(chosen);
        ShowStatus(QString("The project was converted to %1 units").arg(system));
    }
    return false;
}

void TfrmPMMain::ToggleDesign(QCheckBox* box)
{
    SetModified(true);
    const std::uint8_t checked = box->isChecked() ? 1 : 0;
    if (box->objectName() == "chkUseReinforcement")
        Data().Square.UseSquareReinforcement = checked;
    else
        Data().Continuous.UseContinuousReinforcement = checked;
    Recalculate();
}

void TfrmPMMain::EditPedestalTable()
{
    if (EditPedestals(Data(), this)) {
        Session_->NameNextStep("Pedestals");
        SetModified(true);
        Recalculate();
    }
}

void TfrmPMMain::ShowCombinationSwitches()
{
    if (!Combinations_) {
        Combinations_ = new TfrmCombinations(this);
        connect(Combinations_, &TfrmCombinations::Switched, this, [this](bool strength, int row, bool on) {
            Guarded([&] { SwitchCombination(strength, row, on); });
        });
    }
    Combinations_->Show(BuildDisplayModel(Data()).Combinations);
    Combinations_->show();
    Combinations_->raise();
    Combinations_->activateWindow();
}

void TfrmPMMain::SwitchCombination(bool strength, int row, bool on)
{
    TSquareFootingData& square = Data().Square;
    const TCombinationKind kind = strength ? TCombinationKind::Strength : TCombinationKind::Service;
    for (const TCombinationSwitch& c : CombinationSwitches(square))
        if (c.Kind == kind && c.Row == row) {
            SetCombinationSwitch(square, c, on);
            Session_->NameNextStep("Combination " + c.Name);
            SetModified(true);
            break;
        }
    Recalculate();
}

void TfrmPMMain::ShowChosenCombination()
{
    Inputs_->CombinationPages()->setCurrentIndex(Inputs_->CombinationList()->currentIndex());
}

void TfrmPMMain::ShowCombinationPage(int index)
{
    if (index < 0)
        return;
    Inputs_->CombinationPages()->setCurrentIndex(index);
    Inputs_->CombinationList()->setCurrentIndex(index);
    Inputs_->FitCombinationPage();
}

void TfrmPMMain::ToggleSection(TSectionPanel* section)
{
    section->Toggle();
}
