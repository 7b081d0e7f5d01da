#pragma once

// The fastener panel: special screw or dowel, stainless or galvanised steel, with the detail pictures.

#include "InputPanel.h"

class QToolButton;
class TKioRadioButton;

namespace kio::ui {

class TFixturesPanel : public TInputPanel {
    Q_OBJECT
public:
    explicit TFixturesPanel(const TPanelContext& context);

    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    QList<QWidget*> FocusChain() const override;

signals:
    void SpecialScrewDetailRequested();
    void DowelDetailRequested();

private:
    TKioRadioButton *RadioBtFixturesSpecialScrew = nullptr, *RadioBtFixturesDowel = nullptr,
                    *RadioBtFixturesStainlessSteel = nullptr, *RadioBtFixturesGalvanizedSteel = nullptr;
    QToolButton *BtDetailInfoSpecialScrew = nullptr, *BtDetailInfoDowel = nullptr;
};

// A radio button made at run time: name, text key, size and place as the window gives them; the
// panel's layout then takes the place of the fixed position.
TKioRadioButton* NewRadioButton(QWidget* owner, const char* name, const char* key, int width, int height,
                                QPoint position, bool checked);

} // namespace kio::ui
