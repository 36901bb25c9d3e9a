// A numeric edit of the window: it carries the limits tag of its value, filters the keys it takes,
// knows its hint, and tells the window when it is entered and left. Result edits are read-only.
// Typing, pasting (keyboard, menu, middle button) all pass the same key filter.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class QComboBox;
class QMenu;

#include "core/Globals.h"
#include "core/Units.h"

class TNumericEdit : public QLineEdit {
    Q_OBJECT
  public:
    TNumericEdit(const QString& name, int tag, bool result, QWidget* parent);

    int Tag() const { return Tag_; }
    bool IsResult() const { return Result_; }
    void SetHint(const QString& hint);
    QString Hint() const { return Hint_; }

    // The key filter: backspace, "-", digits, thousands separators and one decimal separator. The
    // text is judged as a whole when it is read (ReadInput).
    static bool AcceptsKey(QChar key, const QString& text);
    // The characters of a text that the key filter takes, typed in turn over the selection.
    QString FilteredInsertion(const QString& text) const;
    // Pastes the clipboard (or the mouse selection) through the key filter; a text with characters
    // the filter does not take is refused whole (Refused), never pasted in part.
    void PasteFiltered(QClipboard::Mode mode);
    // Whether a pasted text goes in whole: every character is one the key filter takes.
    bool AcceptsPaste(const QString& text) const;
    // The context menu: only the commands that work here, enabled when they would do something.
    QMenu* CreateEditMenu();

    // The text colour of a pass (normal) or a fail (red).
    void SetFailing(bool failing);
    bool IsFailing() const { return Failing_; }

  signals:
    void Entered(TNumericEdit* edit);
    void Left(TNumericEdit* edit);
    // A key or a paste the edit did not take, and why.
    void Refused(TNumericEdit* edit, const QString& reason);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int Tag_;
    bool Result_;
    bool Failing_ = false;
    QString Hint_;
};

// Shows a value in an edit with FormatInput of its tag, without change notification.
void ShowInput(TNumericEdit* edit, Real value, const TInputLimitsTable& limits);
// What reading an edit gave.
struct TTypedInput {
    bool Refused = false;  // the text is not a number (ReadTypedNumber): nothing is read
    bool Clamped = false;  // the number lies outside the limits: the nearest limit is taken
    Real Typed = 0;        // the number as typed
    Real Value = 0;        // the value taken
};
// Reads an edit with ParseInput (its tag, the explicit bounds; 0 = none); a clamped value is
// written back into the edit, a refused text is left for the caller to restore.
TTypedInput ReadInput(TNumericEdit* edit, const TInputLimitsTable& limits, double minimum = 0,
                      double maximum = 0);
// What ReadInput gives for an edit of the tag showing the text, without the edit.
TTypedInput ReadInputText(const QString& text, int tag, const TInputLimitsTable& limits, double minimum = 0,
                          double maximum = 0);
// What the user is told of a read that did not take the text as typed, named by the input's
// caption: "Soil Cohesion (c): 9000 is above the limit; 4200.0 psf used", or "...: \"1,5\" is not
// a number; 4.00 ft kept". `shown` is the edit's text after the read; empty when the text was taken.
QString InputNote(const QString& caption, const QString& typedText, const TTypedInput& typed,
                  const QString& shown, const QString& unit);
// Shows a result's text whole: the text is set smaller when it is wider than the edit, and the
// edit grows when even that is not enough. No change notification.
void ShowWholeText(TNumericEdit* edit, const QString& text);
// An input edit that cannot grow (one of a row of inputs) carries this property; ShowInput then sets
// its text smaller where it is too wide (FitTextInPlace).
inline constexpr const char* kFitsTextProperty = "fitsText";
void FitTextInPlace(TNumericEdit* edit);
// Sets a control's text without change notification.
void SetTextSilently(QLineEdit* edit, const QString& text);
// Selects a list's item without change notification.
void SelectSilently(QComboBox* list, int index);
