// The input column: heading "  INPUTS" over a scroll box of collapsible input sections, built from
// the row tables and the input catalogue. A section builds its rows when first opened
// (TSectionPanel::SetBuilder); its lists and check boxes stand from the start.
#pragma once

#include <QWidget>

#include "display/PanelRows.h"
#include "ui/SectionPanel.h"
#include "ui/UnitLabels.h"

class QComboBox;
class TNumericEdit;
class TPageControl;

// The caption and unit widths of the input rows, measured from the widest text each must hold in
// the column's font.
struct TInputGrid {
    int CaptionWidth = 0;
    int UnitWidth = 0;
    int ContentWidth = 0;
    int RowCaptionWidth = 0;  // rows of inputs side by side: their caption and each edit
    int RowEditWidth = 0;

    static TInputGrid Measure(const QFont& font);
};

class TInputColumn : public QWidget {
    Q_OBJECT
  public:
    // The design width; the column is wider where its texts need it.
    static constexpr int kWidth = 299;

    TInputColumn(TUnitLabelSet& units, QWidget* parent);

    TScrollBox* ScrollBox() const { return Box_; }
    TSectionPanel* Section(const QString& name) const;
    // Whether the input tables place a control of this name in a section not built yet.
    bool IsPlannedControl(const QString& name) const;
    // The width at which every row shows whole beside the scroll bar.
    int FittingWidth() const;
    // The load combination's list and pages; nullptr until their section is built.
    QComboBox* CombinationList() const { return CombinationList_; }
    TPageControl* CombinationPages() const { return CombinationPages_; }
    // Sizes the combination pages to the current page and reopens their section so that it fits.
    void FitCombinationPage();

  private:
    void BuildSection(const TSectionSpec& spec);
    void BuildLoadCombinations();
    void BuildLoadCombinationRows(TSectionPanel* section);
    // Places one row at the given top inside a parent; returns the next row's top.
    int PlaceRow(const TRowSpec& row, QWidget* parent, int top, int captionWidth);
    // A list or check box row's control, unless it stands already.
    void PlaceListOrBox(const TRowSpec& row, QWidget* parent, int top, int captionWidth);
    // A row of inputs side by side, under its group's column titles.
    int PlaceInputRow(const TRowSpec& row, QWidget* parent, int top);

    TUnitLabelSet& Units_;
    TScrollBox* Box_;
    TInputGrid Grid_;
    QComboBox* CombinationList_ = nullptr;
    TPageControl* CombinationPages_ = nullptr;
};
