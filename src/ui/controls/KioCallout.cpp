/*
 * Shows hints and short notes in one shared callout widget. AttachHint stores the text on the
 * control and makes the callout its event filter; when the mouse enters, the callout is placed
 * while hidden and the timer shows it after the delay. ShowNote uses the same placement but shows
 * at once and follows the scroll bars around the control. Both ways share label, geometry and
 * timer, so the later one replaces the earlier, and a timer tick shows or hides depending only on
 * whether the callout is visible.
 */
#include "KioCallout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>

namespace {

// Text and mark are dynamic properties of the control itself, so they vanish with it and need no
// list here.
constexpr char HintProperty[] = "kioHint";
constexpr char HintAttachedProperty[] = "kioHintAttached";
constexpr int PointerHeight = 8;
constexpr int PointerHalfWidth = 7;

} // namespace

namespace kio::ui {

void AttachHint(QObject* control, const QString& text) { TKioCallout::Instance()->AttachHint(control, text); }

QString DisplayText(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    // Single CRs must come last: replaced first, they would turn each CR LF into two line feeds.
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace kio::ui

// Do not keep the returned pointer beyond the life of a form; ask for it again at each use.
TKioCallout* TKioCallout::Instance() {
    // The callout may be destroyed with a form it is shown on; it is then created anew.
    static QPointer<TKioCallout> instance;
    if (!instance)
        instance = new TKioCallout();
    return instance;
}

TKioCallout::TKioCallout() : QWidget(nullptr), FLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("TooltipCallout"));
    // The callout can lie over the mouse position; if it took mouse events, the control below
    // would get a Leave and the callout would hide itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(DefaultWidth, DefaultHeight);
    FLabel->setObjectName(QStringLiteral("LblCallout"));
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setWordWrap(true);
    FLabel->setStyleSheet(QStringLiteral("color: #202020; background: transparent;"));
    FGeometry.Rect = QRect(0, 0, DefaultWidth, DefaultHeight);
    FGeometry.LabelMargins = QMargins(5, 10, 5, 0);
    FLabel->setGeometry(rect().marginsRemoved(FGeometry.LabelMargins));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setOffset(1, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
    FTimer.setSingleShot(false);
    connect(&FTimer, &QTimer::timeout, this, &TKioCallout::OnTimer);
    hide();
}

TCalloutGeometry TKioCallout::ComputeGeometry(const QRect& controlRect, const QSize& clientSize,
                                              int textWidth, int textHeight) {
    TCalloutGeometry g;
    int x = controlRect.left();
    int y = controlRect.top() + controlRect.height() + 2;
    int w = std::max(textWidth + 20, 100);
    int h = DefaultHeight;
    // A text 180 pixels wide gives 200 and keeps the standard height; from 181 on the width stays
    // at 200 and the text wraps, so the height starts at 48.
    if (w > 200) {
        w = 200;
        h = 48;
    }
    // A longer text than two lines of 24 pixels (or one with its own line breaks) gets room for it.
    h = std::max(h, textHeight + 12);
    // The callout is moved left to end 5 pixels before the form's right edge, and the pointer goes
    // to its right part. For a control at x = 350 in a form 400 wide and a text of 150: w = 170, x
    // = 225, PointerX = 130, so the tip is at 355.
    if (x + w > clientSize.width()) {
        x = clientSize.width() - w - 5;
        g.PointerX = w - 40;
    } else {
        g.PointerX = 8;
    }
    if (y + h > clientSize.height()) {
        // y already includes the control's height. For a control at top 270, 24 high, in a form
        // 300 high, y = 296 becomes 296 - 35 - 25 = 236, and the callout ends at 271, about the
        // control's top.
        y = y - h - 25;
        g.PointerOnBottom = true;
        g.LabelMargins = QMargins(5, 0, 5, 10);
    } else {
        g.PointerOnBottom = false;
        g.LabelMargins = QMargins(5, 10, 5, 0);
    }
    g.Rect = QRect(x, y, w, h);
    return g;
}

QString TKioCallout::HintOf(const QObject* control) {
    return control ? control->property(HintProperty).toString() : QString();
}

void TKioCallout::AttachHint(QObject* control, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setProperty(HintProperty, text);
        // Only the widgets that hold the action at this moment are reached, so add the action to
        // them before attaching the hint.
        for (QObject* o : action->associatedObjects())
            if (auto* w = qobject_cast<QWidget*>(o)) {
                w->setProperty(HintProperty, text);
                AttachToWidget(w);
            }
        return;
    }
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return;
    // Pictures are recognised by a property, which TKioSvgPicture sets on itself, so this class
    // need not know their type.
    const bool takesHint = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget) ||
                           widget->property("kioImage").toBool();
    if (!takesHint)
        return;
    widget->setProperty(HintProperty, text);
    AttachToWidget(widget);
}

void TKioCallout::AttachToWidget(QWidget* control) {
    if (control->property(HintAttachedProperty).toBool())
        return;
    control->setProperty(HintAttachedProperty, true);
    control->installEventFilter(this);
}

bool TKioCallout::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::Enter: OnMouseEnter(control); return false;
    case QEvent::Leave:
    // A control that is hidden or pressed counts as left, even while the mouse stays where it is.
    case QEvent::Hide:
    case QEvent::MouseButtonPress: OnMouseLeave(); return false;
    case QEvent::ToolTip:
        // The callout replaces the platform's tooltip.
        return true;
    default: return false;
    }
}

void TKioCallout::ShowNote(QWidget* control, const QString& text) {
    StopFollowing();
    Place(control, text);
    show();
    raise();
    // The callout is visible by now, so the next tick hides it. start() also replaces a hint delay
    // that is still running.
    FTimer.start(NoteTime);
    FNoteControl = control;
    FNoteText = text;
    // Scroll areas can be nested and each of them can move the control, so all of them up to the
    // window are watched.
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                FScrollConnections << connect(bar, &QScrollBar::valueChanged, this, &TKioCallout::FollowNote);
}

void TKioCallout::FollowNote() {
    QWidget* control = FNoteControl;
    // The timer hides a note without ending the connections; the next scroll ends them here. The
    // pointer is null once the control has been destroyed.
    if (!control || !isVisible()) {
        StopFollowing();
        return;
    }
    if (control->visibleRegion().isEmpty()) {
        OnMouseLeave();
        return;
    }
    Place(control, FNoteText);
    show();
    raise();
}

void TKioCallout::StopFollowing() {
    for (const QMetaObject::Connection& c : std::as_const(FScrollConnections))
        disconnect(c);
    FScrollConnections.clear();
    FNoteControl = nullptr;
}

void TKioCallout::OnMouseEnter(QWidget* control) {
    StopFollowing();
    Place(control, kio::ui::DisplayText(HintOf(control)));
    FTimer.start(ShowDelay);
}

void TKioCallout::Place(QWidget* control, const QString& text) {
    QWidget* form = control->window();
    hide();
    // setParent hides the widget, so a caller that wants it visible must call show() afterwards.
    // With the window as parent, the geometry below is in its client coordinates.
    setParent(form);
    FLabel->setText(text);
    const QFontMetrics fm(FLabel->font());
    int textWidth = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        textWidth = std::max(textWidth, fm.horizontalAdvance(line));
    // This is the width rule of ComputeGeometry less the label margins of 5 on each side; keep the
    // two in step, or the height is measured for a different wrapping.
    const int labelWidth = std::min(std::max(textWidth + 20, 100), 200) - 10;
    const int textHeight = fm.boundingRect(QRect(0, 0, labelWidth, 10000), Qt::TextWordWrap, text).height();
    const QRect controlRect(control->mapTo(form, QPoint(0, 0)), control->size());
    FGeometry = ComputeGeometry(controlRect, form->size(), textWidth, textHeight);
    setGeometry(FGeometry.Rect);
    FLabel->setGeometry(rect().marginsRemoved(FGeometry.LabelMargins));
}

void TKioCallout::OnMouseLeave() {
    StopFollowing();
    // A delay still running must not show the callout after the mouse has gone.
    FTimer.stop();
    hide();
    // Without a parent the callout is not deleted along with the form.
    setParent(nullptr);
}

void TKioCallout::OnTimer() {
    // The timer repeats, so each tick stops it first; only the step that shows the callout starts
    // it again.
    FTimer.stop();
    if (isVisible()) {
        hide();
        setParent(nullptr);
        return;
    }
    // Showing the callout without a parent would open it as a window of its own.
    if (!parentWidget())
        return;
    show();
    raise();
    FTimer.start(DisplayTime);
}

void TKioCallout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QRectF body = r;
    if (FGeometry.PointerOnBottom)
        body.setBottom(r.bottom() - PointerHeight);
    else
        body.setTop(r.top() + PointerHeight);
    QPainterPath path;
    path.addRoundedRect(body, 4, 4);
    // The clamp keeps the pointer's base off the rounded corners: PointerX 8 is raised to 9, so
    // the base runs from 2 to 16.
    const qreal px =
        std::clamp<qreal>(FGeometry.PointerX, PointerHalfWidth + 2, width() - PointerHalfWidth - 2);
    QPainterPath pointer;
    if (FGeometry.PointerOnBottom) {
        // The base reaches one pixel into the body, so that united() yields a single outline with
        // no line between body and pointer.
        pointer.moveTo(px - PointerHalfWidth, body.bottom() - 1);
        pointer.lineTo(px, r.bottom());
        pointer.lineTo(px + PointerHalfWidth, body.bottom() - 1);
    } else {
        pointer.moveTo(px - PointerHalfWidth, body.top() + 1);
        pointer.lineTo(px, r.top());
        pointer.lineTo(px + PointerHalfWidth, body.top() + 1);
    }
    pointer.closeSubpath();
    path = path.united(pointer);
    p.setPen(QPen(QColor(0xB8, 0xC2, 0xCC), 1));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(path);
}
