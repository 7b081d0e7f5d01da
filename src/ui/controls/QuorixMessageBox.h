#pragma once

// The modal Yes / No / Cancel question (the save question). Closing it with the window frame or Esc
// answers Cancel.

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class TKioSvgPicture;

enum class TMessageBoxAction { mbaYes, mbaNo, mbaCancel };

class TMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit TMessageBox(QWidget* owner = nullptr);

    // Shows `msg` and waits for the answer.
    TMessageBoxAction ShowModal(const QString& msg);
    TMessageBoxAction GetAction() const { return FMessageBoxAction; }

    void TranslateButtons();

    // Tests: every following ShowModal returns `answer` at once instead of waiting (nullopt restores
    // the dialog); the message it was asked with is kept.
    static void SetAnswerForTesting(std::optional<TMessageBoxAction> answer);
    static QString LastMessageForTesting();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TKioSvgPicture* ImgIcon;
    QLabel* LblMessage;
    QPushButton* BtYes;
    QPushButton* BtNo;
    QPushButton* BtCancel;
    TMessageBoxAction FMessageBoxAction = TMessageBoxAction::mbaCancel;
};
