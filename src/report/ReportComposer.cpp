#include "report/ReportComposer.h"

#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/NumberFormat.h"
#include "core/PMClasses.h"
#include "core/Today.h"
#include "core/Version.h"
#include "design/SquareFootingChecks.h"
#include "diagrams/DiagramDraw.h"
#include "display/PedestalRows.h"
#include "listings/ComputationListing.h"
#include "report/PrintChoice.h"
#include "report/ProjectDate.h"
#include "report/ReportEngine.h"
#include "report/ReportSummary.h"

namespace {

constexpr double kDiagramPixelsPerInch = 100;
constexpr double kLogoHeight = 1.1;  // inches at the most: the height of the title block
constexpr double kLogoWidth = 2.2;
constexpr double kLogoGap = 0.2;  // between the texts and the logo
constexpr int kListingRowsPerColumn = 18;
constexpr double kPairGap = 0.1;     // inch between a caption and its value at the least
constexpr double kSmallestSize = 7;  // points

constexpr TJustify L = TJustify::Left, C = TJustify::Center, R = TJustify::Right;

struct TTab {
    double Position;
    double Width;
    TJustify Justify;
};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

class TComposer {
  public:
    TComposer(TReportEngine& engine, const TDisplayModel& model, const TPMData& record)
        : E(engine), Model(model), Record(record)
    {
    }

    void Compose(int choice);

  private:
    // --- The display model, by the keys of its cells and sections ---
    QString Caption(std::string_view key) const;
    QString Text(std::string_view key) const;
    QString Unit(std::string_view key) const;
    QString WithUnit(std::string_view key) const;
    bool Fails(std::string_view key) const;
    QString Title(std::string_view section, const char* fallback) const;

    // --- Printing helpers ---
    void Tabs(std::initializer_list<TTab> tabs);
    void Head(const QString& text);
    void Body() { E.SetFont("Arial", 10); }
    void Lines(int count);
    // A value in the next tab, red and bold when its check fails.
    void Value(const QString& text, bool fails);
    void ValueOf(std::string_view key, bool withUnit);
    // A caption and its value with unit, or two empty tabs for a null key.
    void Pair(const char* key);
    void Pair(const QString& caption, std::string_view key);
    void BoldRow(std::initializer_list<QString> texts);

    // --- Sections ---
    void Title();
    void Bearing();
    void Stability(bool afterBearing, bool reinforcementFollows);
    void Pedestals();
    // Listing rows in two column pairs, the right pair from the row `split` on, beside the left;
    // the cursor ends below the right pair, and the left pair's bottom is returned.
    double ListingColumns(const std::vector<TListingRow>& rows, std::size_t split);
    void Square();
    // The column loads by type and Sds, when any is set beyond the axial dead and live loads.
    void SquareColumnLoads();
    void SquareLoadCombinations();
    void SquareResults();
    void ContinuousInputs();
    void ContinuousResults();
    void StemWallInputs();
    void StemWallResults();
    void Diagram(bool bearingPlan, bool stemWall, double keepFree);
    void References();

    TReportEngine& E;
    const TDisplayModel& Model;
    const TPMData& Record;
};

QString TComposer::Caption(std::string_view key) const
{
    const TDisplayRow* row = Model.FindRow(key);
    return row ? Q(row->Caption) : QString();
}

QString TComposer::Text(std::string_view key) const
{
    const TDisplayCell* cell = Model.FindCell(key);
    return cell ? Q(cell->Text) : QString();
}

QString TComposer::Unit(std::string_view key) const
{
    const TDisplayRow* row = Model.FindRow(key);
    if (!row)
        return {};
    // A row of inputs labels each column with its own unit.
    for (std::size_t c = 0; c < row->Cells.size() && c < row->ColumnUnits.size(); ++c)
        if (row->Cells[c].Key == key)
            return Q(row->ColumnUnits[c]);
    return Q(row->Unit);
}

QString TComposer::WithUnit(std::string_view key) const
{
    const QString unit = Unit(key);
    return unit.isEmpty() ? Text(key) : Text(key) + " " + unit;
}

bool TComposer::Fails(std::string_view key) const
{
    const TDisplayCell* cell = Model.FindCell(key);
    return cell && cell->Verdict == TVerdict::Fail;
}

QString TComposer::Title(std::string_view section, const char* fallback) const
{
    const TDisplaySection* found = Model.FindSection(section);
    return (found ? Q(found->Title) : QString(fallback)).trimmed();
}

void TComposer::Tabs(std::initializer_list<TTab> tabs)
{
    for (const TTab& tab : tabs)
        E.SetTab(tab.Position, tab.Justify, tab.Width);
}

void TComposer::Head(const QString& text)
{
    // A heading never ends a page: with less room than for itself and two lines under it, it
    // starts the next one.
    if (E.YPos() + 3 * E.LineHeight() > E.PageHeight() - E.MarginBottom)
        E.NewPage();
    E.SetFont("Arial", 12);
    E.Bold(true);
    E.Print(text);
    E.SetFont("Arial", 10);
    E.Bold(false);
}

void TComposer::Lines(int count)
{
    for (int i = 0; i < count; ++i)
        E.NewLine();
}

void TComposer::Value(const QString& text, bool fails)
{
    // A failure cannot be missed: red and bold.
    if (fails) {
        E.FontColor(kReportRed);
        E.Bold(true);
    }
    E.PrintTab(text);
    if (fails) {
        E.Bold(false);
        E.FontColor(kReportBlack);
    }
}

void TComposer::ValueOf(std::string_view key, bool withUnit)
{
    Value(withUnit ? WithUnit(key) : Text(key), Fails(key));
}

void TComposer::Pair(const char* key)
{
    if (!key) {
        E.PrintTab("");
        E.PrintTab("");
        return;
    }
    Pair(Caption(key), key);
}

void TComposer::Pair(const QString& caption, std::string_view key)
{
    // A caption and value that would run into each other are set smaller, never overlapped.
    const int first = E.CurrentTab() + 1;
    const double room = E.TabEnd(first + 1) - E.TabStart(first) - kPairGap;
    const QString value = WithUnit(key);
    const double need = E.TextWidth(caption) + E.TextWidth(value);
    const double size = E.Font().Size;
    const bool shrink = need > room && room > 0;
    if (shrink)
        E.SetFont(E.Font().Name, std::max(kSmallestSize, std::floor(2 * size * room / need) / 2));
    E.PrintTab(caption);
    Value(value, Fails(key));
    if (shrink)
        E.SetFont(E.Font().Name, size);
}

void TComposer::BoldRow(std::initializer_list<QString> texts)
{
    E.Bold(true);
    for (const QString& text : texts)
        E.PrintTab(text);
    E.Bold(false);
}

void TComposer::Compose(int choice)
{
    TReportSections sections = ReportSectionsFor(Record, choice);
    // Only what the window shows: a section it hides (the stability of a continuous footing) is
    // not printed.
    const auto shown = [this](const char* key) {
        const TDisplaySection* section = Model.FindSection(key);
        return section && section->Visible;
    };
    sections.Stability = sections.Stability && shown("Stability");
    sections.Square = sections.Square && shown("Square");
    sections.Continuous = sections.Continuous && shown("Continuous");
    Title();
    // The summary has the first page to itself: the signer reads the verdicts before the details.
    PrintCheckSummary(E, Model);
    E.NewPage();
    if (sections.Bearing)
        Bearing();
    if (sections.Stability)
        Stability(sections.Bearing, sections.Reinforcement());
    if (sections.Square)
        Square();
    if (sections.Continuous) {
        ContinuousInputs();
        ContinuousResults();
        StemWallInputs();
        StemWallResults();
        Diagram(false, true, 0);
    }
    References();
}

void TComposer::Title()
{
    E.MarginLeft = E.MarginRight = E.MarginTop = E.MarginBottom = 1.0;
    E.GotoXY(E.MarginLeft, E.MarginTop + 0.8 * E.LineHeight());
    E.SetFont("Arial", 16);
    E.Bold(true);
    E.PrintCenter("Pelmark Analysis", E.PageWidth() / 2);
    E.Bold(false);
    E.NewLine();
    const double top = E.YPos();
    E.NewLine();
    Body();
    // The logo stands at the right margin in its own proportions; the texts wrap left of it.
    double textRight = E.PageWidth() - E.MarginRight;
    double logoBottom = 0;
    if (!Record.Logo.empty()) {
        const QByteArray logo(reinterpret_cast<const char*>(Record.Logo.data()),
                              qsizetype(Record.Logo.size()));
        const QImage image = QImage::fromData(logo, "JPEG");
        if (!image.isNull() && image.height() > 0) {
            const double aspect = double(image.width()) / image.height();
            double height = kLogoHeight, width = height * aspect;
            if (width > kLogoWidth) {
                width = kLogoWidth;
                height = width / aspect;
            }
            const double right = E.PageWidth() - E.MarginRight;
            E.PrintImageRect(right - width, top, right, top + height, logo, "JPG");
            textRight = right - width - kLogoGap;
            logoBottom = top + height;
        }
    }
    const std::optional<long long> days = DateDayCount(Record.Date);
    const QString date =
        days ? QLocale::system().toString(kDayZero.addDays(*days), QLocale::ShortFormat) : QString("N.A.");
    const std::pair<QString, QString> rows[] = {{"Organization:", Q(Record.Organization)},
                                                {"Project Name:", Q(Record.ProjectName)},
                                                {"Job #:", Q(Record.JobNumber)},
                                                {"Designed by:", Q(Record.DesignBy)},
                                                {"Checked by:", QString()},
                                                {"Date:", date}};
    constexpr double kValueLeft = 2.2;
    for (const auto& [caption, value] : rows) {
        E.GotoXY(E.MarginLeft, E.YPos());
        E.Print(caption);
        E.Bold(true);
        const QStringList lines = E.WrapText(value, textRight - kValueLeft);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                E.NewLine();
            E.GotoXY(kValueLeft, E.YPos());
            E.Print(lines[i]);
        }
        E.Bold(false);
        if (value.isEmpty()) {
            // A line to sign on.
            const double y = E.YPos() + 0.03;
            E.MoveTo(kValueLeft, y);
            E.LineTo(std::min(kValueLeft + 2.5, textRight), y);
        }
        E.NewLine();
    }
    if (E.YPos() < logoBottom + E.LineHeight())
        E.SetYPos(logoBottom + E.LineHeight());
    E.NewLine();
    E.ClearTabs();
}

void TComposer::Bearing()
{
    E.NewLine();
    E.SetFont("Arial", 12);
    E.Bold(true);
    E.Print(Title("Bearing", "Bearing Capacity"));
    Lines(2);
    Body();
    Tabs({{1.0, 1.0, L}, {2.0, 1.0, L}});
    E.PrintTab(Caption("Shape") + ": ");
    E.Bold(true);
    E.PrintTab(Text("Shape"));
    E.Bold(false);
    Lines(2);
    E.ClearTabs();

    Tabs({{1.0, 1.5, L}, {2.5, 1.0, R}, {4.0, 1.5, L}, {5.5, 1.0, R}});
    BoldRow({"Variable", "Value", "Variable", "Value"});
    for (auto [left, right] :
         {std::pair{"B", "Phi"}, std::pair{"L", "Gamma"}, std::pair{"Df", "Dw"}, std::pair{"C", "FS"}}) {
        E.NewLine();
        Pair(left);
        Pair(right);
    }
    Lines(3);
    E.ClearTabs();
    Head("Results");
    E.NewLine();

    // One line a result: its caption, its unit and the five methods' values.
    Tabs({{1.0, 2.3, L},
          {3.3, 0.4, L},
          {3.7, 0.75, C},
          {4.45, 0.75, C},
          {5.2, 0.75, C},
          {5.95, 0.75, C},
          {6.7, 0.75, C}});
    BoldRow({"", "", "Terzaghi", "Meyerhof", "Hansen", "Vesic", "EC7"});
    Lines(2);
    for (const std::string row :
         {"Bearing.Nc", "Bearing.Nq", "Bearing.Ngamma", "Bearing.UltimateCapacity",
          "Bearing.AllowableCapacity", "Bearing.AllowableLoad", "Bearing.CombinationRatio"}) {
        E.PrintTab(Caption(row + ".Terzaghi"));
        E.PrintTab(Unit(row + ".Terzaghi"));
        for (const char* method : {".Terzaghi", ".Meyerhof", ".Hansen", ".Vesic", ".EC7"})
            ValueOf(row + method, false);
        E.NewLine();
    }
    E.NewLine();
    E.ClearTabs();
    // The intermediate values (factors and stresses) beside each other: Terzaghi's on the left,
    // Vesic's on the right; the block stays on one page.
    // The other methods' equations are the computation listing's alone.
    const std::vector<TListingRow> listing = BuildTerzaghiVesicListing(Record).Rows();
    std::size_t vesic = listing.size();
    for (std::size_t i = 0; i < listing.size(); ++i)
        if (listing[i].Heading && listing[i].Caption.find("Vesic") != std::string::npos)
            vesic = i;
    const std::size_t lines = std::max(vesic, listing.size() - vesic) + 2;
    if (E.YPos() + double(lines) * E.LineHeight() > E.PageHeight() - E.MarginBottom)
        E.NewPage();
    Head("Intermediate Values");
    Lines(2);
    const double bottom = ListingColumns(listing, vesic);
    if (E.YPos() < bottom)
        E.SetYPos(bottom);
    E.ClearTabs();
    E.NewLine();
    Diagram(false, false, 0);
}

void TComposer::Stability(bool afterBearing, bool reinforcementFollows)
{
    if (afterBearing)
        E.NewPage();
    Head(Title("Stability", "Stability Analysis"));
    Lines(2);
    Tabs({{1.0, 1.8, L}, {2.8, 0.9, R}, {4.2, 1.8, L}, {6.0, 0.9, R}});
    for (auto [left, right] :
         {std::pair{"Stability.StabL", "Stability.GammaS"}, std::pair{"Stability.StabB", "Stability.Kp"},
          std::pair{"Stability.StabT", "Stability.SlidingFriction"},
          std::pair{"Stability.GammaC", "Stability.Surcharge"},
          std::pair{"Stability.SoilCover", "Stability.QAllowStab"}}) {
        Pair(left);
        Pair(right);
        E.NewLine();
    }
    E.NewLine();
    E.ClearTabs();
    Pedestals();
    Tabs({{1.0, 1.5, L}, {2.5, 0.7, C}, {3.2, 0.7, C}, {3.9, 0.3, L}, {4.2, 2.0, L}, {6.2, 0.7, R}});
    E.NewLine();
    Head("Results");
    Lines(2);
    BoldRow({"Checks", "x", "y"});
    E.NewLine();
    // Factors of safety as computed: the window caps what it shows, the signer reads the value.
    const TStabilityData& st = Record.Stability;
    const auto factor = [this](std::string_view key, Real value) {
        Value(Q(FormatFixed(value, 2)), Fails(key));
    };
    E.PrintTab(Caption("Stability.OverturningFS.X"));
    factor("Stability.OverturningFS.X", st.FSOverturningX);
    factor("Stability.OverturningFS.Y", st.FSOverturningY);
    E.PrintTab("");
    E.PrintTab(Caption("Stability.UpliftFS"));
    factor("Stability.UpliftFS", st.FSUplift);
    E.NewLine();
    E.PrintTab(Caption("Stability.SlidingFS.X"));
    factor("Stability.SlidingFS.X", st.FSSlidingX);
    factor("Stability.SlidingFS.Y", st.FSSlidingY);
    E.PrintTab("");
    Pair("Stability.BearingArea");
    E.NewLine();
    BoldRow({"", "Gross", "Net"});
    E.NewLine();
    E.PrintTab(Caption("Stability.MaxSoilPressure.Gross"));
    ValueOf("Stability.MaxSoilPressure.Gross", false);
    ValueOf("Stability.MaxSoilPressure.Net", false);
    E.PrintTab(Unit("Stability.MaxSoilPressure.Gross"));
    E.ClearTabs();
    Lines(2);

    // The listing in two column pairs: from its 19th row on, the right pair from the top again.
    const double bottom = ListingColumns(BuildStabilityListing(Record).Rows(), kListingRowsPerColumn);
    // The plan goes below the longer column pair.
    if (E.YPos() < bottom)
        E.SetYPos(bottom);
    E.ClearTabs();
    Diagram(true, false, reinforcementFollows ? 6 * E.LineHeight() : 0);
}

double TComposer::ListingColumns(const std::vector<TListingRow>& rows, std::size_t split)
{
    const double top = E.YPos();
    Tabs({{1.0, 1.5, L}, {2.5, 1.5, L}});
    double bottom = top;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == split) {
            bottom = E.YPos();
            E.ClearTabs();
            E.SetYPos(top);
            Tabs({{4.0, 1.5, L}, {5.5, 2.0, L}});
        }
        const TListingRow& row = rows[i];
        if (row.Heading)
            E.Bold(true);
        E.GotoXY(E.TabStart(1), E.YPos());
        E.Print(Q(row.Caption));
        E.PrintTab("");
        E.Bold(false);
        if (row.Value)
            E.PrintTab(Q(*row.Value));
        E.NewLine();
    }
    return bottom;
}

void TComposer::Pedestals()
{
    const std::vector<TPedestalRow> rows = PedestalRows(Record);
    if (rows.empty())
        return;
    // Two halves side by side, each input a line and each pedestal a column; the table stays whole
    // (its heading, the column titles, ten lines and the note).
    const std::size_t half = (rows.size() + 1) / 2;
    if (E.YPos() + double(half + 5) * E.LineHeight() > E.PageHeight() - E.MarginBottom)
        E.NewPage();
    E.Bold(true);
    E.GotoXY(E.MarginLeft, E.YPos());
    E.Print("Pedestals");
    E.Bold(false);
    E.NewLine();
    const std::size_t count = rows.front().Texts.size();
    constexpr double kCaption = 0.5, kUnit = 0.4, kGap = 0.3;
    const double width = E.PageWidth() - E.MarginRight - E.MarginLeft;
    const double column =
        std::min(0.8, ((width - kGap) / 2 - kCaption - kUnit) / double(std::max<std::size_t>(count, 1)));
    const double halfWidth = kCaption + kUnit + column * double(count);
    E.ClearTabs();
    for (const double left : {E.MarginLeft, E.MarginLeft + halfWidth + kGap}) {
        E.SetTab(left, L, kCaption);
        E.SetTab(kNextTab, L, kUnit);
        for (std::size_t p = 0; p < count; ++p)
            E.SetTab(kNextTab, R, column);
    }
    E.Bold(true);
    for (int side = 0; side < 2; ++side) {
        E.PrintTab("");
        E.PrintTab("");
        for (std::size_t p = 0; p < count; ++p)
            E.PrintTab("Ped. " + QString::number(p + 1));
    }
    E.Bold(false);
    E.NewLine();
    for (std::size_t line = 0; line < half; ++line) {
        for (const std::size_t r : {line, line + half}) {
            if (r >= rows.size())
                continue;
            E.PrintTab(Q(rows[r].Caption));
            E.PrintTab(Q(rows[r].Unit));
            for (const std::string& text : rows[r].Texts)
                E.PrintTab(Q(text));
        }
        E.NewLine();
    }
    E.GotoXY(E.MarginLeft, E.YPos());
    E.Print(kPedestalLoadNote);
    E.NewLine();
    E.ClearTabs();
}

void TComposer::Square()
{
    E.NewPage();
    Head(Title("SquareReinforcement", "Square Reinforcement"));
    Lines(2);
    E.ClearTabs();
    Tabs({{1.0, 1.8, L}, {2.8, 1.0, R}, {4.2, 1.8, L}, {6.0, 1.0, R}});
    // The numbers of bars stand indented under their title.
    struct TLine {
        const char* Left;
        const char* Right;
        bool Bars;
    };
    const TLine rows[] = {{"Square.FootingBarSize", "Square.AxialDeadLoad", false},
                          {"Square.Fc", "Square.AxialLiveLoad", false},
                          {"Square.Fy", "Square.ClearCover", false},
                          {"Square.FootingDim1", "AllowNetBearing", false},
                          {"Square.FootingDim2", nullptr, false},
                          {"Square.ColumnDim1", nullptr, true},
                          {"Square.ColumnDim2", "Square.NumBars1", true},
                          {"Square.FootingThickness", "Square.NumBars2", true}};
    for (const TLine& row : rows) {
        Pair(row.Left);
        if (row.Right && row.Bars)
            Pair("     " + Caption(row.Right), row.Right);
        else if (row.Bars)
            E.PrintTab(Caption("Loading.NumberOfBars"));
        else if (row.Right && row.Right == std::string_view("Square.AxialDeadLoad"))
            Pair("Axial Dead Load", row.Right);
        else if (row.Right && row.Right == std::string_view("Square.AxialLiveLoad"))
            Pair("Axial Live Load", row.Right);
        else
            Pair(row.Right);
        E.NewLine();
    }
    E.NewLine();
    E.ClearTabs();
    if (!Record.Square.HasOnlyAxialLoads()) {
        SquareColumnLoads();
        E.NewLine();
    }
    SquareLoadCombinations();
    Lines(2);
    // The results stay on one page: they start a new one when the rest of this one cannot hold them
    // (the heading, the soil pressures and the result rows with their notes).
    std::size_t resultRows = 0;
    if (const TDisplaySection* section = Model.FindSection("Square"))
        for (const TDisplayRow& row : section->Rows)
            resultRows += row.Visible ? 1 : 0;
    const double resultsHeight = static_cast<double>(resultRows + 10) * E.LineHeight();
    if (E.YPos() + resultsHeight > E.PageHeight() - E.MarginBottom)
        E.NewPage();
    Head("Results");
    Lines(2);
    E.ClearTabs();
    Tabs({{1.0, 1.8, L}, {2.8, 1.0, R}, {4.2, 1.8, L}, {6.0, 1.0, R}});
    E.PrintTab("Induced Soil Pressure");
    E.NewLine();
    Pair("    " + Caption("Loading.ServicePressure"), "Loading.ServicePressure");
    E.NewLine();
    Pair("    " + Caption("Loading.FactoredPressure"), "Loading.FactoredPressure");
    Lines(2);
    E.ClearTabs();
    SquareResults();
}

void TComposer::SquareColumnLoads()
{
    const TDisplaySection* section = Model.FindSection("Loading");
    if (!section)
        return;
    std::vector<const TDisplayRow*> rows;
    for (const TDisplayRow& row : section->Rows)
        if (!row.ColumnUnits.empty())
            rows.push_back(&row);
    if (rows.empty())
        return;
    // The table stays whole: its heading, two lines of titles, a line a load type and Sds.
    if (E.YPos() + double(rows.size() + 5) * E.LineHeight() > E.PageHeight() - E.MarginBottom)
        E.NewPage();
    E.Bold(true);
    E.GotoXY(1.0, E.YPos());
    E.Print(Caption("Loading.ColumnLoads"));
    E.Bold(false);
    E.NewLine();
    E.ClearTabs();
    E.SetTab(1.0, L, 0.6);
    for (std::size_t c = 0; c < rows.front()->ColumnTitles.size(); ++c)
        E.SetTab(kNextTab, R, 1.0);
    E.Bold(true);
    E.PrintTab("");
    for (const std::string& title : rows.front()->ColumnTitles)
        E.PrintTab(Q(title));
    E.NewLine();
    E.Bold(false);
    E.PrintTab("");
    for (const std::string& unit : rows.front()->ColumnUnits)
        E.PrintTab(Q(unit));
    E.NewLine();
    for (const TDisplayRow* row : rows) {
        E.PrintTab(Q(row->Caption));
        for (const TDisplayCell& cell : row->Cells)
            E.PrintTab(Q(cell.Text));
        E.NewLine();
    }
    E.ClearTabs();
    Tabs({{1.0, 1.8, L}, {2.8, 1.0, R}});
    Pair("Square.Sds");
    E.NewLine();
    E.ClearTabs();
}

void TComposer::SquareLoadCombinations()
{
    struct TCombination {
        const char* Equation;
        const char* Number;
        const char* Primary;
        double RuleOffset;
    };
    static const TCombination kRows[] = {
        {"U = 1.4`/D", "(5.3.1a)", "D", 0.05},
        {"U = 1.2`/D`\\ + 1.6`/L`\\ + 0.5(`/L`_r`-`\\ or `/S`\\ or `/R`\\)", "(5.3.1b)", "L", 0.07},
        {"U = 1.2`/D`\\ + 1.6(`/L`_r`-`\\ or `/S`\\ or `/R`\\) + (1.0`/L`\\ or 0.5`/W`\\)", "(5.3.1c)",
         "`/L`_r`-`\\ or `/S`\\ or `/R`\\", 0.07},
        {"U = 1.2`/D`\\ + 1.0`/W`\\ + 1.0`/L`\\ + 0.5(`/L`_r`-`\\ or `/S`\\ or `/R`\\)", "(5.3.1d)", "W",
         0.07},
        {"U = 1.2`/D`\\ + 1.0`/E`\\ + 1.0`/L`\\ + 0.2`/S`\\", "(5.3.1e)", "E", 0.07},
        {"U = 0.9`/D`\\ + 1.0`/W", "(5.3.1f)", "W", 0.05},
        {"U = 0.9`/D`\\ + 1.0`/E", "(5.3.1g)", "E", 0.05},
    };
    const double left = (E.PageWidth() - 5) / 2;
    Tabs({{left, 3.0, L}, {kNextTab, 1.0, C}, {kNextTab, 1.0, C}});
    auto rule = [this](double y) {
        E.MoveTo(E.TabStart(1), y);
        E.LineTo(E.TabEnd(3), y);
    };
    rule(E.YPos() + 0.02 - E.LineHeight());
    BoldRow({"", "", "Primary"});
    E.NewLine();
    BoldRow({"Load combination", "Equation", "load"});
    rule(E.YPos() + 0.05);
    E.SetLineHeight(1.4 * E.LineHeight());
    for (const TCombination& row : kRows) {
        E.NewLine();
        PrintMarkup(E, row.Equation);
        E.PrintTab(row.Number);
        if (std::string_view(row.Number) == "(5.3.1c)") {
            E.TabJustify = C;
            PrintMarkup(E, row.Primary);
            E.TabJustify = TJustify::None;
        } else {
            E.Italic(true);
            E.PrintTab(row.Primary);
            E.Italic(false);
        }
        rule(E.YPos() + row.RuleOffset);
    }
}

void TComposer::SquareResults()
{
    // Captions as long as "Column Bearing Strength" stay clear of the values.
    Tabs({{1.0, 1.9, L}, {2.9, 0.7, C}, {3.6, 0.7, C}, {4.35, 0.4, L}, {4.9, 1.3, L}, {6.2, 0.9, L}});
    BoldRow({"Parallel to", "Dim 1", "Dim 2"});
    Lines(2);
    // The shear of each direction is printed in the right-hand column; every other row of the
    // section in the left-hand table, in the section's order.
    const TSquareFootingChecks checks = SquareFootingChecks(Record);
    const TDisplayRow* shear = Model.FindRow("Square.UltimateShear.Dim1");
    const auto isShear = [shear](const TDisplayRow& row) { return &row == shear; };
    std::vector<const TDisplayRow*> left;
    if (const TDisplaySection* section = Model.FindSection("Square"))
        for (const TDisplayRow& row : section->Rows)
            if (row.Visible && !row.Cells.empty() &&
                !isShear(row))  // the shear notes print beside their shear
                left.push_back(&row);
    const std::size_t count = std::max<std::size_t>(left.size(), 6);
    for (std::size_t i = 0; i < count; ++i) {
        if (i < left.size()) {
            const TDisplayRow& row = *left[i];
            E.PrintTab(Q(row.Caption));
            for (std::size_t c = 0; c < 2; ++c) {
                if (c < row.Cells.size())
                    Value(Q(row.Cells[c].Text), row.Cells[c].Verdict == TVerdict::Fail);
                else
                    E.PrintTab("");
            }
            E.PrintTab(Q(row.Unit));
        } else {
            for (int c = 0; c < 4; ++c)
                E.PrintTab("");
        }
        switch (i) {
        case 0:
            E.PrintTab(Caption("Square.UltimateShear.Dim1"));
            break;
        case 1:
            E.PrintTab("Dimension 1");
            ValueOf("Square.UltimateShear.Dim1", true);
            break;
        case 2:
        case 4:
            if (i == 2 ? checks.ShearBeyondEdge1 : checks.ShearBeyondEdge2) {
                E.GotoXY(4.9, E.YPos());
                E.Print(kShearPlaneBeyondEdgeText);
            }
            break;
        case 3:
            E.PrintTab("Dimension 2");
            ValueOf("Square.UltimateShear.Dim2", true);
            break;
        default:
            break;
        }
        E.NewLine();
    }
    if (checks.PunchBeyondEdge) {
        E.GotoXY(1.0, E.YPos());
        E.Print(kPunchingBeyondEdgeText);
        E.NewLine();
    }
    E.NewLine();
}

void TComposer::ContinuousInputs()
{
    E.NewPage();
    Head(Title("ContinuousReinforcement", "Continuous Reinforcement"));
    Lines(2);
    E.ClearTabs();
    Tabs({{1.0, 1.8, L}, {2.8, 1.0, R}, {4.2, 1.8, L}, {6.0, 1.0, R}});
    Pair("Continuous.Fc");
    E.Bold(true);
    E.PrintTab(Title("Geotechnical", "Geotechnical Properties"));
    E.Bold(false);
    E.NewLine();
    const std::pair<const char*, const char*> rows[] = {
        {"Continuous.Fy", nullptr},         {"Continuous.Gc", "Continuous.Gamma"},
        {"Continuous.H", "Continuous.Pa"},  {"Continuous.Tw", "Continuous.Pp"},
        {"Continuous.W", "Continuous.Ign"}, {"Continuous.Tf", "Continuous.Phi"},
        {"Continuous.GrH", "Continuous.C"}, {"Continuous.GrL", "Continuous.QAll"},
        {"Continuous.K", nullptr}};
    for (const auto& [left, right] : rows) {
        Pair(left);
        Pair(right);
        E.NewLine();
    }
    E.NewLine();
    E.ClearTabs();
    Tabs({{1.0, 2.0, L}, {3.25, 2.0, L}, {5.5, 2.0, L}});
    E.NewLine();
    E.Bold(true);
    E.Print("Loading (input service level)");
    Lines(2);
    for (const char* header :
         {"Wind (1.2`/D`\\ + 1.0`/W`\\ + `/L`\\)", "Seismic (1.2`/D`\\ + 1.0`/E`\\ + `/L`\\)",
          "General (1.2`/D`\\ + 1.6`/L`\\)"}) {
        E.Bold(true);
        PrintMarkup(E, header);
    }
    E.Bold(false);
    E.NewLine();
    E.ClearTabs();

    // Three caption and value pairs that end at the right margin (7.5 in).
    Tabs({{1.0, 1.45, L}, {2.45, 0.75, R}, {3.25, 1.45, L}, {4.7, 0.75, R}, {5.5, 1.3, L}, {6.8, 0.7, R}});
    // The rows of each combination's page side by side, as far as each page reaches.
    std::vector<const TDisplayRow*> pages[3];
    if (const TDisplaySection* section = Model.FindSection("LoadCombinations"))
        for (const TDisplayRow& row : section->Rows)
            if (row.Page >= 1 && row.Page <= 3 && !row.Cells.empty())
                pages[row.Page - 1].push_back(&row);
    const std::size_t lines = std::max({pages[0].size(), pages[1].size(), pages[2].size()});
    for (std::size_t line = 0; line < lines; ++line) {
        for (const auto& page : pages)
            if (line < page.size())
                Pair(Caption(page[line]->Cells[0].Key), page[line]->Cells[0].Key);
        E.NewLine();
    }
    E.NewLine();
}

void TComposer::ContinuousResults()
{
    Head("Results");
    Lines(2);
    E.ClearTabs();
    Tabs({{1.0, 1.5, L}, {kNextTab, 1.0, C}, {kNextTab, 1.0, C}, {kNextTab, 1.0, C}, {5.6, 1.0, L}});
    const QString names[3] = {"LC1: Wind", "LC2: Seismic", "LC3: General"};
    auto row = [&](const std::string& quantity, bool unit) {
        E.PrintTab(Caption(quantity + ".LC1"));
        for (const char* combination : {".LC1", ".LC2", ".LC3"})
            ValueOf(quantity + combination, false);
        if (unit)
            E.PrintTab(Unit(quantity + ".LC1"));
        E.NewLine();
    };
    BoldRow({"Sliding Check", names[0], names[1], names[2]});
    E.NewLine();
    row("Continuous.ResistingForces", true);
    row("Continuous.DrivingForces", true);
    row("Continuous.SlidingCheck", false);
    E.NewLine();
    BoldRow({"Overturning Check", names[0], names[1], names[2]});
    E.NewLine();
    row("Continuous.StabilizingWeight", true);
    row("Continuous.StabilizingMoment", true);
    row("Continuous.OverturningMoment", true);
    row("Continuous.OverturningSF", false);
    row("Continuous.Eccentricity", true);
}

void TComposer::StemWallInputs()
{
    E.NewPage();
    Head(Title("StemWallAndFooting", "Stem Wall and Footing Design"));
    Lines(2);
    E.ClearTabs();
    Tabs({{1.0, 2.2, L}, {kNextTab, 1.2, C}, {kNextTab, 1.2, C}, {kNextTab, 1.2, C}});
    BoldRow({"", "Rebar Size", "Clear Cover, " + Unit("Continuous.StemWall.VertCover"),
             "Bar Spacing, " + Unit("Continuous.StemWall.VertSpacing")});
    E.NewLine();
    QString shrinkage = "Shrinkage and Temperature Steel";
    if (const TDisplayRow* title = Model.FindRow("StemWallAndFooting.ShrinkageSteel"))
        shrinkage = Q(title->Caption).replace("&&", "&");
    const std::array<const char*, 4> rows[] = {
        {nullptr, "Continuous.StemWall.VertBarSize", "Continuous.StemWall.VertCover",
         "Continuous.StemWall.VertSpacing"},
        {"Horizontal", "Continuous.StemWall.HorBarSize", nullptr, "Continuous.StemWall.HorSpacing"},
        {"Footing", "Continuous.Footing.FootBarSize", "Continuous.Footing.FootCover",
         "Continuous.Footing.FootSpacing"},
        {nullptr, "Continuous.Footing.StBarSize", "Continuous.Footing.StCover",
         "Continuous.Footing.StSpacing"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& row = rows[i];
        E.PrintTab(i == 0   ? "Vertical (x" + Text("Continuous.StemWall.Layers") + ")"
                   : i == 3 ? shrinkage
                            : QString(row[0]));
        for (std::size_t c = 1; c < 4; ++c)
            E.PrintTab(row[c] ? Text(row[c]) : QString());
        E.NewLine();
    }
    E.NewLine();
}

void TComposer::StemWallResults()
{
    Head("Results");
    Lines(2);
    E.ClearTabs();
    // The right-hand values end at the right margin, so that long values (the moments of
    // inertia in mm^4) stay clear of their captions and on the page.
    Tabs({{1.0, 2.3, L}, {3.2, 0.8, R}, {4.2, 2.3, L}, {6.5, 1.0, R}});
    const QString names[3] = {"LC1: Wind", "LC2: Seismic", "LC3: General"};
    auto bold = [this](const QString& text) {
        E.Bold(true);
        E.PrintTab(text);
        E.Bold(false);
        E.NewLine();
    };
    auto pairs = [this](std::initializer_list<std::pair<const char*, const char*>> rows) {
        for (const auto& [left, right] : rows) {
            Pair(left);
            if (right)
                Pair(right);
            E.NewLine();
        }
    };
    bold("Vertical");
    pairs({{"StemWall.SteelArea", "StemWall.MomentStrength"},
           {"StemWall.VerticalRatio", "StemWall.ShearStrength"},
           {"StemWall.MaxAxialStrength", nullptr}});
    E.NewLine();
    E.SaveTabs(1);

    E.ClearTabs();
    Tabs({{1.0, 1.5, L}, {kNextTab, 1.0, C}, {kNextTab, 1.0, C}, {kNextTab, 1.0, C}, {5.6, 1.0, L}});
    auto combinations = [this](const std::string& quantity) {
        E.PrintTab(Caption(quantity + ".LC1"));
        for (const char* combination : {".LC1", ".LC2", ".LC3"})
            ValueOf(quantity + combination, false);
        E.PrintTab(Unit(quantity + ".LC1"));
        E.NewLine();
    };
    BoldRow({"", names[0], names[1], names[2]});
    E.NewLine();
    combinations("StemWall.Mu");
    combinations("StemWall.Pu");
    combinations("StemWall.Vu");
    E.NewLine();
    E.SaveTabs(2);

    // The governing combination's utilisations belong to no combination's column: their captions
    // name the combination.
    E.RestoreTabs(1);
    pairs({{"StemWall.MomentUtilization", "StemWall.ShearUtilization"}});
    E.NewLine();
    bold("Horizontal");
    pairs({{"StemWall.HorizontalRatio", "StemWall.GrossInertia"},
           {"StemWall.ElasticModulus", "StemWall.EffectiveInertia"}});
    E.NewLine();

    E.RestoreTabs(2);
    BoldRow({"", names[0], names[1], names[2]});
    E.NewLine();
    combinations("StemWall.Deflection");
    E.NewLine();

    E.RestoreTabs(1);
    bold(Title("Footing", "Footing Design"));
    pairs({{"Footing.SteelArea", "Footing.MomentCapacity"},
           {"Footing.ReinforcementRatio", "Footing.UltimateMoment"},
           {"Footing.HeelTopStrength", nullptr}});
    E.NewLine();

    E.RestoreTabs(2);
    BoldRow({"Bearing Check", names[0], names[1], names[2]});
    E.NewLine();
    combinations("Footing.ToePressure");
    combinations("Footing.HeelPressure");
    // A bearing pressure is undefined when the resultant leaves the base: say so, as "N.A." would
    // read as a check that does not apply.
    bool outside = false;
    for (const char* quantity : {"Footing.ToePressure", "Footing.HeelPressure"})
        for (const char* combination : {".LC1", ".LC2", ".LC3"})
            outside = outside || Text(std::string(quantity) + combination) == "N.A.";
    if (outside) {
        E.GotoXY(E.MarginLeft, E.YPos());
        E.Print("N.A.: resultant outside the base, the pressure is undefined (fails)");
        E.NewLine();
    }
    E.NewLine();
    BoldRow({"Heel Top Face", names[0], names[1], names[2]});
    E.NewLine();
    combinations("Footing.HeelTopMoment");
    E.NewLine();
    E.ClearTabs();
}

void TComposer::Diagram(bool bearingPlan, bool stemWall, double keepFree)
{
    // Below a section drawing 7 lines stay free; below the stem wall section the references.
    const double reserve = bearingPlan ? 0 : (stemWall ? 9 : 7) * E.LineHeight();
    const double widthInches = E.PageWidth() - E.MarginLeft - E.MarginRight;
    double heightInches = E.PageHeight() - E.YPos() - E.MarginBottom - reserve;
    // Too little room for a legible drawing: it goes to the top of the next page.
    if (heightInches < 2.5) {
        E.NewPage();
        heightInches = E.PageHeight() - E.YPos() - E.MarginBottom - reserve;
    }
    const QSize size(int(std::lround(widthInches * kDiagramPixelsPerInch)),
                     int(std::lround(heightInches * kDiagramPixelsPerInch)));
    if (size.width() < 1 || size.height() < 1)
        return;
    TDiagramDraw draw(Record);
    QPicture drawing;
    draw.Vector = &drawing;
    if (bearingPlan) {
        draw.Draw(size, TDiagramKind::BearingPlan);
    } else {
        draw.Bitmap = QImage(size, QImage::Format_RGB32);
        if (!(stemWall && draw.DrawStemWallSection()))
            draw.DrawFootingSection();
        draw.End();
    }
    const QImage& bitmap = draw.Bitmap;

    double left = E.MarginLeft, right = E.PageWidth() - E.MarginRight;
    const double top = E.YPos() + 0.2;
    double bottom = top + double(bitmap.height()) / bitmap.width() * (right - left);
    if (bearingPlan) {
        const double limit = E.PageHeight() - E.MarginBottom - keepFree;
        if (bottom > limit) {
            bottom = limit;
            const double width = double(bitmap.width()) / bitmap.height() * (bottom - top);
            left = (E.MarginLeft + E.PageWidth() - E.MarginRight - width) / 2;
            right = left + width;
        }
    }
    E.PrintDrawing(left, top, right, bottom, drawing, bitmap.size());
    if (bearingPlan)
        E.Rectangle(left, top, right, bottom);
    E.GotoXY(left, bottom);
}

void TComposer::References()
{
    E.ClearTabs();
    Lines(2);
    // The references stay together: their heading and five lines.
    if (E.YPos() + 7 * E.LineHeight() > E.PageHeight() - E.MarginBottom)
        E.NewPage();
    E.GotoXY(E.MarginLeft, E.YPos());
    Head("References:");
    E.NewLine();
    const QString lines[] = {
        "1. \"Principles of Foundation Engineering\", 3rd Edition, 2015",
        "2. 2021 International Building Code",
        "3. \"Building Code Requirements for Structural Concrete\", ACI 318-19",
        "4. \"Structural Foundation Designers' Manual\", 2nd Edition, 2006",
        QString("5. Pelmark Software v") + VersionText + ", Korvane (www.korvane.com)",
    };
    for (const QString& line : lines) {
        if (&line != &lines[0])
            E.NewLine();  // no line feed after the last, so it never opens an empty page
        E.Print(line);
    }
}

}  // namespace

void PrintMarkup(TReportEngine& engine, const QString& text)
{
    constexpr QChar kMarker = u'`';
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == kMarker)
            ++i;
        else
            plain += text[i];
    }
    const double width = engine.TextWidth(plain);
    engine.PrintTab("");
    const double offset = engine.TabJustify == TJustify::Center ? (engine.TabWidth(0) - width) / 2 : 0;
    engine.GotoXY(engine.TabStart(0) + offset, engine.YPos());
    // Runs of one style are printed together.
    QString run;
    auto flush = [&] {
        if (!run.isEmpty())
            engine.Print(run);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != kMarker) {
            run += text[i];
            continue;
        }
        if (++i >= text.size())
            break;
        flush();
        switch (text[i].unicode()) {
        case u'/':
            engine.Italic(true);
            break;
        case u'\\':
            engine.Italic(false);
            break;
        case u'[':
            engine.Bold(true);
            break;
        case u']':
            engine.Bold(false);
            break;
        case u'_':
            engine.Subscript(true);
            break;
        case u'-':
            engine.Subscript(false);
            engine.Superscript(false);
            break;
        default:
            break;
        }
    }
    flush();
    engine.Italic(false);
    engine.Bold(false);
    engine.Superscript(false);
    engine.Subscript(false);
}

void ComposeReport(TReportEngine& engine, const TDisplayModel& model, const TPMData& record, int choice)
{
    TComposer(engine, model, record).Compose(choice);
}
