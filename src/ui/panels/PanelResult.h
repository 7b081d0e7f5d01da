#pragma once

// The result panel: the chosen anchor of the selected member on white (nothing chosen or calculated),
// green (suitable) or red, and the button that shows the result overview.

#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;
class TKio;

namespace kio::ui {

class TResultPanel : public QWidget {
    Q_OBJECT
public:
    explicit TResultPanel(QWidget* parent = nullptr);

    // The pick of `kio` when it belongs to its inputs; otherwise whether it is calculated.
    void ShowResult(const TKio* kio);
    void ApplyLanguage();
    QToolButton* ResultButton() const { return BtKioResult; }
    QString Text() const;

signals:
    void ResultRequested();

private:
    QLabel* LblResultAnchor = nullptr;
    QFrame* PanelResult = nullptr;
    QLabel* LblResult = nullptr;
    QToolButton* BtKioResult = nullptr;
};

} // namespace kio::ui
