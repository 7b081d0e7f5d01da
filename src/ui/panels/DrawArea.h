#pragma once

// The drawing area: project, member and position of the picture, and the picture tabs (side and plan
// view of the element, Normal or Attika, with the geometry or with the loads) with the button that
// saves the picture. It also takes a project file dropped on it.

#include <QWidget>

#include "KioScaleDrawing.h"

class QLabel;
class QLineEdit;
class QMimeData;
class QTabWidget;
class QSplitter;
class QToolButton;
class TKioSvgPicture;

namespace kio::ui {

class TDrawArea : public QWidget {
    Q_OBJECT
public:
    explicit TDrawArea(QWidget* parent = nullptr);

    // na "N" or "A" (Normal, Attika), gl "G" or "L" (geometry, loads): shows that side view and the
    // plan view and makes the side view current.
    void SetViewMode(const QString& na, const QString& gl);
    QString ViewVersion() const { return FViewNa; }
    QString ViewKind() const { return FViewGl; }
    void ShowPlanView();
    void ShowInfo(const QString& project, const QString& member, const QString& position);
    // The to-scale side and plan views beside the pictures, which stay as the legend.
    void ShowScaleDrawing(const drawing::TScaleDrawingInput& input);
    class TScaleView* ScaleView(drawing::TScaleView view) const;

    // The picture of the current tab and the tab's caption.
    const TKioSvgPicture* CurrentPicture() const;
    QString CurrentCaption() const;

    void ApplyLanguage();
    QList<QWidget*> FocusChain() const;
    QTabWidget* Tabs() const { return TabControlDrawArea; }

    // Accepts a drag of exactly one file whose name ends with ".kio".
    static bool IsAcceptableDrop(const QMimeData* data);

signals:
    void SaveImageRequested();
    void ProjectFileDropped(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyScaleTitles();

    QWidget* PanelDrawArea = nullptr;
    QTabWidget* TabControlDrawArea = nullptr;
    QWidget *TabSideViewAtticaLoads = nullptr, *TabSideViewAtticaGeo = nullptr,
            *TabSideViewNormalGeo = nullptr, *TabPlanViewGeo = nullptr, *TabSideViewNormalLoads = nullptr,
            *TabPlanViewLoads = nullptr;
    QToolButton* BtGToolsSaveImage = nullptr;
    QSplitter* SplitterDrawArea = nullptr;
    QTabWidget* TabControlScaleDrawing = nullptr;
    class TScaleView *ScaleViewSide = nullptr, *ScaleViewPlan = nullptr;
    bool FScaleAttika = false;
    bool FSplitterSized = false; // the user moved the divider between pictures and to-scale views
    QLineEdit *EditDrawAreaProject = nullptr, *EditDrawAreaComponent = nullptr,
              *EditDrawAreaPosition = nullptr;
    QString FViewNa = QStringLiteral("N");
    QString FViewGl = QStringLiteral("G");
};

} // namespace kio::ui
