// Reading typed values, the unit switch, the rebar family, the linked footing plan and the sections.
#include <QCheckBox>
#include <QStatusBar>
#include <algorithm>

#include "ControlStates.h"
#include "WindowFixture.h"
#include "display/PanelRows.h"
#include "ui/SectionPanel.h"

namespace {

// The window's controls (ControlStates) and what its edits show beyond their text, one line each, in
// the order of their names: windows that built their sections in another order compare alike.
std::vector<std::string> ShownStates(TfrmPMMain& window)
{
    std::vector<std::string> states;
    std::string line;
    for (const char c : ControlStates(window) + "\n")
        if (c == '\n')
            states.push_back(std::exchange(line, {}));
        else
            line += c;
    for (TNumericEdit* edit : window.findChildren<TNumericEdit*>())
        states.push_back(QString("%1 tip %2 size %3 aligned %4")
                             .arg(edit->objectName(), edit->toolTip())
                             .arg(edit->font().pointSizeF())
                             .arg(edit->alignment())
                             .toStdString());
    std::sort(states.begin(), states.end());
    return states;
}

struct TTypedCase {
    const char* Name;
    int Units;
    int Shape;
    const char* Control;
    const char* Typed;
    const char* Shown;
    Real Stored;
};

// B: minimum UnitValue(0.3, 1.0), maximum 150 for a square, else 50; F.S.: 3 to 5, one decimal.
const TTypedCase kTypedCases[] = {
    {"WidthBelowEnglishMinimum", 0, 1, "Edit1", "0.2", "1.00", 1.0L},
    {"WidthBelowSIMinimum", 1, 1, "Edit1", "0.2", "0.30", 0.3L},
    {"SquareKeepsSixty", 0, 1, "Edit1", "60", "60.00", 60},
    {"CircleCapsAtFifty", 0, 2, "Edit1", "60", "50.00", 50},
    {"SafetyFactorAboveFive", 0, 1, "Edit8", "8", "5.0", 5},
    {"EmptySafetyFactor", 0, 1, "Edit8", "", "3.0", 3},
};

class TTypedValueTest : public TWindowTest, public ::testing::WithParamInterface<TTypedCase> {};

TEST_P(TTypedValueTest, IsClampedRoundedAndStored)
{
    const TTypedCase& c = GetParam();
    Choose("ComboBox1", c.Units);
    Choose("ComboBox2", c.Shape);
    Type(c.Control, c.Typed);
    EXPECT_EQ(Edit(c.Control)->text().toStdString(), c.Shown);
    const Real stored = std::string(c.Control) == "Edit1"   ? D().B
                        : std::string(c.Control) == "Edit8" ? D().FS
                                                            : D().Dw;
    EXPECT_NEAR(static_cast<double>(stored), static_cast<double>(c.Stored), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Edges, TTypedValueTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NumericKeyFilter, TakesDigitsMinusBackspaceAndOneSeparator)
{
    struct {
        QChar Key;
        const char* Text;
        bool Accepted;
    } cases[] = {
        {'7', "12", true},   {'-', "12", true},  {'\b', "12", true}, {'.', "12", true},
        {'.', "1.2", false}, {'a', "12", false}, {',', "12", true},  {QChar(0x16), "12", false},  // Ctrl+V
    };
    for (const auto& c : cases)
        EXPECT_EQ(TNumericEdit::AcceptsKey(c.Key, c.Text), c.Accepted)
            << int(c.Key.unicode()) << " in " << c.Text;
}

TEST_F(TWindowTest, TypedKeysPassTheFilter)
{
    TNumericEdit* edit = Edit("Edit5");
    edit->clear();
    QTest::keyClicks(edit, "1a2.3.4-");
    EXPECT_EQ(edit->text(), "12.34-");
}

TEST_F(TWindowTest, UnitSwitchClampsAndDoesNotConvert)
{
    Type("Edit6", "115");
    ASSERT_EQ(Edit("Edit6")->text(), "115.0");
    Choose("ComboBox1", 1);  // SI: 12 to 25 kN/m^3
    EXPECT_EQ(Edit("Edit6")->text(), "25.0");
    EXPECT_EQ(D().Gamma, 25);
    EXPECT_EQ(D().Units, 1);
    Choose("ComboBox1", 0);  // English: 76 to 160 pcf
    EXPECT_EQ(Edit("Edit6")->text(), "76.0");
    EXPECT_EQ(D().Gamma, 76);
}

TEST_F(TWindowTest, RebarFamilyFollowsTheUnits)
{
    ASSERT_EQ(List("ComboBox3")->currentText(), "US");
    ASSERT_EQ(List("ComboBox4")->itemText(0), "#3");
    Choose("ComboBox1", 1);
    EXPECT_EQ(List("ComboBox3")->currentText(), "European");
    EXPECT_EQ(D().Square.RebarFamily, 1);
    EXPECT_EQ(List("ComboBox4")->itemText(0), "6M");
    EXPECT_EQ(List("ComboBox11")->count(), 12);  // 6M to 50M
    Choose("ComboBox3", 2);                      // SI keeps Canadian
    EXPECT_EQ(List("ComboBox3")->currentText(), "Canadian");
    EXPECT_EQ(List("ComboBox7")->count(), 8);  // 10M to 55M
    Choose("ComboBox1", 0);
    EXPECT_EQ(List("ComboBox3")->currentText(), "US");
    EXPECT_EQ(List("ComboBox10")->itemText(10), "#18");
}

TEST_F(TWindowTest, LinkedFootingPlanFollowsTheOpenSection)
{
    Choose("ComboBox2", 1);
    W().Control<QCheckBox>("chkUseReinforcement")->click();
    // Stability open, English: 10 ft is 120 in.
    OpenSection("pnlStabilityAnalysis");
    Type("Edit90", "10");
    EXPECT_EQ(Edit("Edit59")->text(), "120.00");
    EXPECT_EQ(D().Square.FootingDim1, 120);
    // Square open, SI: 3000 mm is 3 m.
    Choose("ComboBox1", 1);
    OpenSection("pnlSquareReinforcement");
    Type("Edit59", "3000");
    EXPECT_EQ(D().Stability.StabL, 3);
    EXPECT_EQ(Edit("Edit90")->text(), "3.00");
}

TEST_F(TWindowTest, ContinuousLengthIsOneAndRectangleCopiesWidth)
{
    Choose("ComboBox2", 0);
    EXPECT_EQ(D().L, 1.0L);
    EXPECT_FALSE(Edit("Edit2")->isEnabled());
    Type("Edit1", "7");
    Choose("ComboBox2", 3);
    EXPECT_TRUE(Edit("Edit2")->isEnabled());
    EXPECT_EQ(Edit("Edit2")->text(), "7.00");
    EXPECT_EQ(D().L, 7);
    Type("Edit2", "9");
    Choose("ComboBox2", 1);
    EXPECT_FALSE(Edit("Edit2")->isEnabled());
    EXPECT_EQ(D().L, 7);  // the width again
}

TEST_F(TWindowTest, SectionsOpenCloseAndRestack)
{
    TSectionPanel* general = W().InputSection("pnlGeneralData");
    TSectionPanel* stability = W().InputSection("pnlStabilityAnalysis");
    Choose("ComboBox2", 1);
    ASSERT_TRUE(general->IsOpen());
    stability->Expand(true);
    EXPECT_FALSE(general->IsOpen());
    EXPECT_EQ(general->height(), TSectionPanel::kHeaderHeight + 8);
    EXPECT_EQ(stability->height(), stability->LastControlBottom() + 8);
    stability->Toggle();
    EXPECT_FALSE(stability->IsOpen());
    for (TSectionPanel* s : stability->ScrollBox()->Sections())
        EXPECT_FALSE(s->IsOpen()) << s->objectName().toStdString();

    // Square sections appear below the stability section, in design order and without gaps.
    QCheckBox* square = W().Control<QCheckBox>("chkUseReinforcement");
    if (square->isChecked())
        square->click();
    ASSERT_TRUE(W().InputSection("pnlSquareReinforcement")->isHidden());
    square->click();
    TSectionPanel* squareSection = W().InputSection("pnlSquareReinforcement");
    TSectionPanel* loading = W().InputSection("pnlLoading");
    ASSERT_FALSE(squareSection->isHidden());
    EXPECT_EQ(squareSection->y(), stability->y() + stability->height());
    EXPECT_EQ(loading->y(), squareSection->y() + squareSection->height());
    EXPECT_TRUE(W().Modified());
}

TEST_F(TWindowTest, HintShowsBelowTheFocusedEdit)
{
    W().Control<QCheckBox>("chkUseContReinforcement")->setChecked(false);
    W().Control<QCheckBox>("chkUseContReinforcement")->click();
    TNumericEdit* height = Edit("Edit_CR4");
    EXPECT_TRUE(height->toolTip().startsWith("Above t/footing\n")) << height->toolTip().toStdString();
    emit height->Entered(height);
    EXPECT_TRUE(W().HintWindow()->isVisible());
    EXPECT_EQ(W().HintWindow()->text(), "Above t/footing");
    Type("Edit_CR4", "6");
    EXPECT_FALSE(W().HintWindow()->isVisible());
}

TEST_F(TWindowTest, IdentificationTextsTakeAtMost255Characters)
{
    for (const char* name : {"Edit28", "Edit33", "Edit29", "Edit27"})
        EXPECT_EQ(W().Control<QLineEdit>(name)->maxLength(), 255) << name;
}

}  // namespace

// A section of edits only builds them when first opened; until then the window keeps the texts they
// would show. A window that builds them late must show, read and note every input as one that built
// them all at the start. Switching to SI units with the numbers kept as typed reads every input in the
// other units and clamps many of them, in the sections not built as well.
TEST_F(TWindowTest, InputSectionsOpenedLateShowAndReadAsOnesBuiltAtTheStart)
{
    TfrmPMMain early;
    early.BuildAllSections();
    early.show();
    const auto work = [&](TfrmPMMain& window) {
        window.Control<QComboBox>("ComboBox2")->setCurrentIndex(1);  // square
        Platform_.MessageAnswers.enqueue(mbNo);                      // the numbers kept as typed
        window.Control<QComboBox>("ComboBox1")->setCurrentIndex(1);
        window.Control<QCheckBox>("chkUseContReinforcement")->click();
    };
    work(early);
    work(W());
    for (const char* name : {"pnlStabilityAnalysis", "pnlLoading", "pnlContinuousReinforcement",
                             "pnlLoadCombinations", "pnlGeotechnical"})
        EXPECT_FALSE(W().InputSection(name)->IsBuilt()) << name;
    EXPECT_EQ(W().statusBar()->currentMessage().toStdString(),
              early.statusBar()->currentMessage().toStdString());
    EXPECT_EQ(D().SaveProjectToBytes(), early.Data().SaveProjectToBytes());

    W().BuildAllSections();
    EXPECT_EQ(ShownStates(W()), ShownStates(early));
}

// The controls Tab goes through, in order, by name (a control without one by its class).
QStringList TabChain(TfrmPMMain& window)
{
    QStringList chain;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    return chain;
}

// Tab goes through the inputs in the order of the column's tables, whatever order their sections were
// opened in: a section built late takes its place after the sections above it, and the lists and boxes
// that stand before the rest of their section keep their rows' places.
TEST_F(TWindowTest, TabFollowsTheColumnWhateverOrderSectionsOpenIn)
{
    TfrmPMMain early;
    early.BuildAllSections();
    OpenSection("pnlGeotechnical");
    OpenSection("pnlLoading");
    OpenSection("pnlLoadCombinations");
    W().BuildAllSections();
    const QStringList chain = TabChain(W());
    EXPECT_EQ(chain.join(' ').toStdString(), TabChain(early).join(' ').toStdString());
    // The inputs in the order of the column's tables: section by section, row by row, left to right.
    QStringList tables;
    const auto add = [&](const std::vector<TRowSpec>& rows) {
        for (const TRowSpec& row : rows)
            if (row.Kind == TRowKind::Inputs)
                for (const TInputCellSpec& cell : row.Cells)
                    tables << QString::fromStdString(cell.Control);
            else if (row.Kind != TRowKind::Result && row.Kind != TRowKind::Note)
                tables << row.Control;
    };
    for (const TSectionSpec& spec : InputSections()) {
        add(spec.Rows);
        if (QString(spec.Name) == "pnlContinuousReinforcement")
            for (int n = 1; n <= 3; ++n)
                add(LoadCombinationRows(n));
    }
    QStringList inputs = chain;
    inputs.removeIf([&](const QString& name) { return !tables.contains(name); });
    EXPECT_EQ(inputs.join(' ').toStdString(), tables.join(' ').toStdString());
}
