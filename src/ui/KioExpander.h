#pragma once

// A collapsible panel of the side menu: a header bar with the caption and an arrow, and the content
// below it. Focusing the panel focuses its header; Space or a click on the header opens or closes it.

#include <QWidget>

class QToolButton;
class QVBoxLayout;

class TExpander : public QWidget {
    Q_OBJECT
public:
    explicit TExpander(const QString& objectName, QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetExpanded(bool expanded);
    bool IsExpanded() const;
    QWidget* Content() const { return FContent; }
    QToolButton* Header() const { return FHeader; }

signals:
    void ExpandedChanged(bool expanded);

private:
    QToolButton* FHeader;
    QWidget* FContent;
};

#include <QTabWidget>

// A tab control as tall as its current page (Qt's own takes the tallest page, hidden ones included).
class TFitTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TFitTabWidget(QWidget* parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int PageHeight(int width) const;
    int Chrome() const;
};
