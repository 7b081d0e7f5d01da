/*
 * Asks a Yes / No / Cancel question and hands the answer back through FMessageBoxAction, not
 * through the dialog's result code. ShowModal presets Cancel, runs the dialog and then reads the
 * field, which a button's handler may have changed by then. The answer preset for tests and the
 * last message live in function statics shared by all boxes, so a test can reach them without
 * holding the dialog.
 */
#include "QuorixMessageBox.h"

#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioSvgPicture.h"
#include "KioTr.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::optional<TMessageBoxAction>& TestAnswer() {
    static std::optional<TMessageBoxAction> answer;
    return answer;
}

QString& LastMessage() {
    static QString message;
    return message;
}

using kio::ui::Tr;

} // namespace

TMessageBox::TMessageBox(QWidget* owner)
    : QDialog(owner), ImgIcon(new TKioSvgPicture(QString::fromLatin1(kio::artwork::kIconQuestion), this)),
      LblMessage(new QLabel(this)), BtYes(new QPushButton(this)), BtNo(new QPushButton(this)),
      BtCancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("MessageBox"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    ImgIcon->setObjectName(QStringLiteral("ImgIcon"));
    ImgIcon->setFixedSize(48, 48);
    LblMessage->setObjectName(QStringLiteral("LblMessage"));
    LblMessage->setWordWrap(true);
    QFont f = LblMessage->font();
    f.setPointSizeF(10);
    LblMessage->setFont(f);
    LblMessage->setMinimumWidth(240);
    BtYes->setObjectName(QStringLiteral("BtYes"));
    BtNo->setObjectName(QStringLiteral("BtNo"));
    BtCancel->setObjectName(QStringLiteral("BtCancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(ImgIcon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(LblMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtYes);
    buttons->addWidget(BtNo);
    buttons->addWidget(BtCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top, 1);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Yes and No both end in accept(), so result() cannot tell them apart. The action is stored
    // before the dialog closes, because ShowModal returns it as soon as exec() ends.
    connect(BtYes, &QPushButton::clicked, this, [this] {
        FMessageBoxAction = TMessageBoxAction::mbaYes;
        accept();
    });
    connect(BtNo, &QPushButton::clicked, this, [this] {
        FMessageBoxAction = TMessageBoxAction::mbaNo;
        accept();
    });
    connect(BtCancel, &QPushButton::clicked, this, [this] {
        FMessageBoxAction = TMessageBoxAction::mbaCancel;
        reject();
    });
    TranslateButtons();
}

void TMessageBox::TranslateButtons() {
    setWindowTitle(Tr("LblConfirmation"));
    BtYes->setText(Tr("BtYes"));
    BtNo->setText(Tr("BtNo"));
    BtCancel->setText(Tr("BtCancel"));
}

TMessageBoxAction TMessageBox::ShowModal(const QString& msg) {
    LblMessage->setText(kio::ui::DisplayText(msg));
    // Esc rejects the dialog without passing a button handler, so this preset is what makes it
    // answer Cancel. It also clears a Yes or No left from an earlier call.
    FMessageBoxAction = TMessageBoxAction::mbaCancel;
    // Kept as passed in, before DisplayText, and also when the dialog is really shown.
    LastMessage() = msg;
    if (TestAnswer()) {
        FMessageBoxAction = *TestAnswer();
        return FMessageBoxAction;
    }
    exec();
    return FMessageBoxAction;
}

void TMessageBox::SetAnswerForTesting(std::optional<TMessageBoxAction> answer) { TestAnswer() = answer; }

QString TMessageBox::LastMessageForTesting() { return LastMessage(); }

void TMessageBox::showEvent(QShowEvent* event) {
    TranslateButtons();
    if (parentWidget()) {
        // The size has to fit the new message before the centre is taken. With the owner's frame
        // centred at (500, 400) and a box of 300 x 150, rect().center() is (149, 74) and the box
        // moves to (351, 326).
        adjustSize();
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TMessageBox::closeEvent(QCloseEvent* event) {
    // The frame's close button answers like Cancel.
    if (result() != QDialog::Accepted)
        FMessageBoxAction = TMessageBoxAction::mbaCancel;
    QDialog::closeEvent(event);
}
