// Events of the main window: showing with the splash and the start-up project, activation, the focus
// order by tab number, the pictures that follow the field being edited, and closing.
#include "Main.h"

#include "ClassKioRadioButton.h"
#include "KioExpander.h"
#include "NumEditBinding.h"
#include "Settings.h"
#include "SplashScreen.h"
#include "TabHandling.h"
#include "panels/DrawArea.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <utility>

using namespace kio::ui;

void TMainForm::setVisible(bool visible) {
    if (!visible || isVisible()) {
        QMainWindow::setVisible(visible);
        return;
    }
    ++FOnShowCount;
    FPresenter->NewProject();
    ApplyLanguage();
    if (FOnShowCount == 1 && FSplashScreen) {
        // The splash shows the window again when its time is over.
        FSplashScreen->ShowSplash(this);
        return;
    }
    QMainWindow::setVisible(true);
    // A project named on the command line replaces the new project once the window is up.
    if (!FStartupProjectFile.isEmpty())
        QTimer::singleShot(
            0, this, [this] { FPresenter->OpenProject(std::exchange(FStartupProjectFile, QString())); });
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        OnActivateForm();
    QMainWindow::changeEvent(event);
}

void TMainForm::OnActivateForm() {
    if (FSettingsForm) {
        const TKIOSettings settings = FSettingsForm->GetSetttings();
        if (settings.IsInit && settings.IsExpander != FIsExpanderExpanded) {
            VertScrollBoxPSM->verticalScrollBar()->setValue(0);
            FIsExpanderExpanded = settings.IsExpander;
            SetAllExpanded(FIsExpanderExpanded);
            VertScrollBoxPSM->verticalScrollBar()->setValue(0);
        }
    }
    FPresenter->RefreshProjectInfo();
    MItemHeadPrintFull->setEnabled(true);
    UpdateNonStandardSizeItem();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FPresenter->AskSaveChanges()) {
        event->ignore();
        return;
    }
    // The settings dialog is not modal: it would keep the program running.
    if (FSettingsForm)
        FSettingsForm->hide();
    event->accept();
    QMainWindow::closeEvent(event);
}

namespace {

// The tab number of the control that holds the focus: the control itself or the numbered control it
// belongs to (a tab bar stands for its current page).
int FocusTabNumber() {
    QWidget* w = QApplication::focusWidget();
    if (auto* bar = qobject_cast<QTabBar*>(w))
        if (auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget()))
            if (tabs->currentWidget() && TabNumber(tabs->currentWidget()) > 0)
                return TabNumber(tabs->currentWidget());
    for (; w; w = w->parentWidget())
        if (const int n = TabNumber(w); n > 0)
            return n;
    return 0;
}

} // namespace

void TMainForm::DoTabHandlingXE(QWidget* comp, int tabOrder, int maxTabOrder) {
    // The field being left is checked while it still holds the focus: a message box of its check
    // would otherwise take the focus that the routine hands on, and the routine would skip a field.
    // After a message the focus stays in the field the message is about.
    if (auto* edit = qobject_cast<QLineEdit*>(comp))
        if (TNumEditBinding* binding = TNumEditBinding::Of(edit); binding && binding->IsEdited())
            if (binding->RunEndOfEdit())
                return;
    QWidget* target = DoTabHandling(this, tabOrder, maxTabOrder);
    if (target && VertScrollBoxPSM->widget()->isAncestorOf(target))
        VertScrollBoxPSM->ensureWidgetVisible(target, 10, 40);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        DoTabHandlingXE(QApplication::focusWidget(), FocusTabNumber(), MaxTabOrder);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TMainForm::focusNextPrevChild(bool next) {
    if (!next)
        return QMainWindow::focusNextPrevChild(next);
    DoTabHandlingXE(QApplication::focusWidget(), FocusTabNumber(), MaxTabOrder);
    return true;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->parent() == static_cast<QObject*>(MBarHead)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            if (QWidget* next =
                    NextToolButton(static_cast<QWidget*>(watched), key == Qt::Key_Right ? 1 : -1)) {
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
    }
    if (event->type() == QEvent::FocusIn) {
        const QString picture = watched->property("kioPicture").toString();
        if (qobject_cast<TKioRadioButton*>(watched)) {
            FPresenter->OnInputChanged();
        } else if (picture == QLatin1String("loads")) {
            SetViewModeLoads();
        } else if (picture == QLatin1String("geometry")) {
            SetViewModeGeo();
        } else if (picture == QLatin1String("plan")) {
            // Length and anchor distance are seen in the plan view.
            SetViewModeGeo();
            FDrawArea->ShowPlanView();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
