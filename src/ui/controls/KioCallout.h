#pragma once

// The tooltip callout shared by the whole program: a white rectangle with a pointer on its top or
// bottom edge and a drop shadow, placed under (or, near the bottom edge, above) the control the mouse
// rests on. It appears one second after the mouse enters the control, stays at most a minute and
// disappears at once when the mouse leaves. While hidden it has no parent.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QAction;
class QLabel;

struct TCalloutGeometry {
    QRect Rect;       // in the client area of the form
    int PointerX = 8; // from the left end of the callout
    bool PointerOnBottom = false;
    QMargins LabelMargins; // left, top, right, bottom
};

class TKioCallout : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShowDelay = 1000;    // ms
    static constexpr int DisplayTime = 60000; // ms
    static constexpr int DefaultWidth = 200;
    static constexpr int DefaultHeight = 35;

    // The one callout; created on first use.
    static TKioCallout* Instance();

    // Placement of a callout for a control at `controlRect` (form client coordinates) in a form with
    // `clientSize`, for a hint whose widest line is `textWidth` pixels. `textHeight` is the height the
    // wrapped text needs; a taller text makes the callout taller than its standard height.
    static TCalloutGeometry ComputeGeometry(const QRect& controlRect, const QSize& clientSize, int textWidth,
                                            int textHeight = 0);

    // The hint text of a button, label, picture or action; `text` replaces an earlier one. Any
    // other control is left as it is.
    void AttachHint(QObject* control, const QString& text);
    static QString HintOf(const QObject* control);

    // Shows `text` under the control at once for a few seconds (a refused key says what the field
    // takes); the mouse leaving or the timer hides it.
    void ShowNote(QWidget* control, const QString& text);
    static constexpr int NoteTime = 4000; // ms

    // What the mouse does, also for tests.
    void OnMouseEnter(QWidget* control);
    void OnMouseLeave();
    void OnTimer();

    QLabel* Label() const { return FLabel; }
    QTimer* Timer() { return &FTimer; }
    const TCalloutGeometry& Geometry() const { return FGeometry; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TKioCallout();
    void AttachToWidget(QWidget* control);
    // Text and geometry for a callout under (or above) the control.
    void Place(QWidget* control, const QString& text);
    // A note stays at its control while the panels around it scroll, and goes when it is scrolled away.
    void FollowNote();
    void StopFollowing();

    QLabel* FLabel;
    QTimer FTimer;
    TCalloutGeometry FGeometry;
    QPointer<QWidget> FNoteControl;
    QString FNoteText;
    QList<QMetaObject::Connection> FScrollConnections;
};

namespace kio::ui {

// Shorthand for TKioCallout::Instance()->AttachHint.
void AttachHint(QObject* control, const QString& text);
// Line breaks of the dictionaries (CR LF or LF CR) as single line feeds, for display.
QString DisplayText(const QString& text);

} // namespace kio::ui
